#include "Numbers.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>

using namespace peakeval;

TEST(PeakevalNumbers, IntegersAsAtoiReadsThem)
{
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
  EXPECT_EQ(static_cast<uint32_t>(parseInt("-1")), 4294967295u);
}

TEST(PeakevalNumbers, FloatsIgnoreTheProcessLocale)
{
  // A locale with a decimal comma, when the machine has one; the C locale otherwise.
  const char* old = std::setlocale(LC_ALL, nullptr);
  const std::string saved = old ? old : "C";
  std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
  EXPECT_DOUBLE_EQ(parseFloat("1.25"), 1.25);
  EXPECT_DOUBLE_EQ(parseFloat("  -3.5e2x"), -350);
  EXPECT_EQ(parseFloat("x"), 0.0);
  EXPECT_EQ(formatFloat(0.1), "0.1");
  EXPECT_EQ(formatFloat(1.0 / 3), "0.333333333333333");
  EXPECT_EQ(formatFloat(1e20), "1e+20");
  EXPECT_EQ(formatFloat(123456.5), "123456.5");
  std::setlocale(LC_ALL, saved.c_str());
}

TEST(PeakevalNumbers, TruncationSaturates)
{
  EXPECT_EQ(truncToInt32(1.239 * 100), 123);
  EXPECT_EQ(truncToInt32(-2.7), -2);
  EXPECT_EQ(truncToInt32(1e300), 2147483647);
  EXPECT_EQ(truncToInt32(-1e300), -2147483647 - 1);
  EXPECT_EQ(truncToInt32(std::nan("")), 0);
}
