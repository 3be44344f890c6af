/*
 * Checks the conversions between text and numbers against the C library's behaviour. Parsing has
 * to accept leading blanks and trailing junk, clip what does not fit and ignore the process
 * locale. Formatting is compared with printf over hand-picked edge values and a large set of
 * generated ones, so that a faster or different algorithm still has to give the same bytes.
 */
#include "Numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include <clocale>
#include <cmath>

using namespace peakeval;

TEST(PeakevalNumbers, IntegersAsAtoiReadsThem)
{
  // A blank after the sign ends the number, hence 0 for "- 3". The smallest value is written as a
  // subtraction because 2147483648 does not fit an int literal.
  const struct {
    const char* text;
    int32_t value;
  } cases[] = {
      {"42", 42},          {"  -17xyz", -17}, {"+5", 5},   {"", 0},
      {"abc", 0},          {"4.9", 4},        {"- 3", 0},  {"99999999999", 2147483647},
      {"-99999999999", -2147483647 - 1},      {"\t\v 8", 8},
  };
  for (const auto& c : cases)
    EXPECT_EQ(parseInt(c.text), c.value) << c.text;
  // Cutting to the field width is two's complement.
  EXPECT_EQ(static_cast<uint16_t>(parseInt("70000")), 4464);
  // -1 + 2^32 = 4294967295.
  EXPECT_EQ(static_cast<uint32_t>(parseInt("-1")), 4294967295u);
}

TEST(PeakevalNumbers, FloatsIgnoreTheProcessLocale)
{
  // A locale with a decimal comma, when the machine has one; the C locale otherwise.
  const char* old = std::setlocale(LC_ALL, nullptr);
  // Copied because a later setlocale call may overwrite the string the pointer refers to.
  const std::string saved = old ? old : "C";
  std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
  EXPECT_DOUBLE_EQ(parseFloat("1.25"), 1.25);
  EXPECT_DOUBLE_EQ(parseFloat("  -3.5e2x"), -350);
  EXPECT_EQ(parseFloat("x"), 0.0);
  EXPECT_EQ(formatFloat(0.1), "0.1");
  EXPECT_EQ(formatFloat(1.0 / 3), "0.333333333333333");
  EXPECT_EQ(formatFloat(1e20), "1e+20");
  EXPECT_EQ(formatFloat(123456.5), "123456.5");
  // The locale belongs to the whole process, so it is put back for the tests that follow.
  std::setlocale(LC_ALL, saved.c_str());
}

TEST(PeakevalNumbers, TruncationSaturates)
{
  // A plain cast of NaN or of a value outside the int32 range is undefined in C++, so those inputs
  // need defined results: 0 and the nearest limit.
  EXPECT_EQ(truncToInt32(1.239 * 100), 123);
  EXPECT_EQ(truncToInt32(-2.7), -2);
  EXPECT_EQ(truncToInt32(1e300), 2147483647);
  EXPECT_EQ(truncToInt32(-1e300), -2147483647 - 1);
  EXPECT_EQ(truncToInt32(std::nan("")), 0);
}

// The data block's numbers are written as printf's %.15g writes them, byte for byte.
TEST(PeakevalNumbers, FloatsAsPrintfWritesThem)
{
  auto printfG15 = [](double v) {
    char text[64];
    std::snprintf(text, sizeof text, "%.15g", v);
    return std::string(text);
  };
  // Many values sit where %.15g changes notation: 1e-4 stays fixed and 1e-5 takes an exponent,
  // 1e14 stays fixed and 1e15 does not, and 999999999999999.9 only gets there by rounding up.
  std::vector<double> values = {
      0.0, -0.0, 1.0, -1.0, 0.5, 0.1, 0.2 + 0.1, 1.0 / 3, 2.0 / 3, -2.0 / 3, 1e-4, 1e-5,
      0.00012345, 0.000099999999999999995, 1e14, 1e15, 1e15 - 1, 1e15 + 2, 1e16, 1e21, 1e-300,
      123456789012345.0, 123456789012345.6, 99999999999999.99, 999999999999999.9,
      9.999999999999995e14, 0.30000000000000004, 1.0000000000000002, 2.5e-5, 1.5, 2.5,
      1.000000000000005, 1.0000000000000051, 0.1234567890123455, 5e-324, 2.2250738585072014e-308,
      1.7976931348623157e308, -1.7976931348623157e308, 4503599627370495.5, 12345.678901234567,
      std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
      std::numeric_limits<double>::quiet_NaN()};
  // Halves at the 16th digit, moving averages, angles and random bit patterns.
  std::mt19937_64 random(42);
  // The seed is fixed, so every run checks the same values and a failure can be repeated.
  for (int i = 0; i < 20000; ++i) {
    values.push_back(static_cast<double>(random() % 100000000) / 3.0 / 7.0);
    values.push_back(std::atan(static_cast<double>(random() % 20001) / 1000.0 - 10) * 57.29577951308232);
    values.push_back(static_cast<double>(random() % 10000000000000000ull) / 1e15 * (i % 2 ? 1 : -1));
    // Appending a 5 as the 16th decimal puts the value next to a rounding tie, where the exact
    // binary value decides the 15th digit.
    values.push_back((static_cast<double>(random() % 1000000000000000ull) * 10 + 5) / 1e16);
    values.push_back(std::pow(10.0, static_cast<double>(random() % 2100000) / 100000.0 - 5.5));
    double bits;
    const uint64_t pattern = random();
    // Copying the bits reaches subnormals, infinities and extreme exponents. NaN patterns are left
    // out, as printf's text for them can depend on the sign bit.
    std::memcpy(&bits, &pattern, sizeof bits);
    if (!std::isnan(bits))
      values.push_back(bits);
  }
  size_t wrong = 0;
  for (double v : values) {
    const std::string ours = formatFloat(v);
    // The counter goes up only on a mismatch; the first 19 are printed, the rest just counted.
    if (ours != printfG15(v) && ++wrong < 20)
      ADD_FAILURE() << std::hexfloat << v << ": " << ours << " instead of " << printfG15(v);
  }
  EXPECT_EQ(wrong, 0u);
}
