/*
 * Converts between text and numbers in a way that does not depend on the process locale. On the
 * reading side, parseInt and extractInt skip white space and share parseSignedDigits, which
 * saturates at the 32-bit limits. On the writing side, formatFloat and appendFloat lead to
 * writeFloat, which first tries the integer arithmetic of formatG15Fast and falls back to
 * std::to_chars when that returns null. emitG turns the digits and exponent found by the fast path
 * into the final characters.
 */
#include "Numbers.h"

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <locale.h>

namespace peakeval {

namespace {
bool isCSpace(char c)
{
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Parses sign and digits at pos; saturates at the int32 limits.
bool parseSignedDigits(std::string_view text, size_t& pos, int32_t& value, bool& overflow)
{
  // Works on a copy of pos, so on failure pos, value and overflow stay untouched; a lone sign is
  // not consumed.
  size_t i = pos;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  if (i >= text.size() || text[i] < '0' || text[i] > '9')
    return false;
  int64_t magnitude = 0;
  overflow = false;
  // The negative side reaches one further: "-2147483648" fits, while "2147483648" becomes
  // 2147483647 with overflow set.
  const int64_t limit = negative ? -static_cast<int64_t>(std::numeric_limits<int32_t>::min())
                                 : std::numeric_limits<int32_t>::max();
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    // After an overflow the remaining digits are still consumed, so pos ends behind the whole
    // number. Magnitude never exceeds 2^31 before the multiplication, which therefore fits in 64
    // bits.
    if (!overflow) {
      magnitude = magnitude * 10 + (text[i] - '0');
      if (magnitude > limit) {
        magnitude = limit;
        overflow = true;
      }
    }
  }
  value = static_cast<int32_t>(negative ? -magnitude : magnitude);
  pos = i;
  return true;
}

locale_t cLocale()
{
  // Created on the first call and shared from then on; it is kept for the life of the process.
  static locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return locale;
}
} // namespace

int32_t parseInt(std::string_view text)
{
  size_t pos = 0;
  while (pos < text.size() && isCSpace(text[pos]))
    ++pos;
  int32_t value = 0;
  bool overflow = false;
  if (!parseSignedDigits(text, pos, value, overflow))
    return 0;
  return value;
}

double parseFloat(const std::string& text)
{
  // strtod_l needs a terminated string, hence std::string and not a view.
  return strtod_l(text.c_str(), nullptr, cLocale());
}

namespace {
// Writes digit[0..k) with the decimal exponent as %g writes them (k digits, no trailing zero).
char* emitG(char* out, bool negative, const char* digit, int k, int exponent)
{
  if (negative)
    *out++ = '-';
  // These are the limits at which %.15g changes to exponent form.
  if (exponent < -4 || exponent >= 15) {
    *out++ = digit[0];
    if (k > 1) {
      *out++ = '.';
      for (int i = 1; i < k; ++i)
        *out++ = digit[i];
    }
    *out++ = 'e';
    *out++ = exponent < 0 ? '-' : '+';
    const int e = exponent < 0 ? -exponent : exponent;
    // The exponent has at least two digits, as in 1e-05.
    if (e < 10)
      *out++ = '0';
    return std::to_chars(out, out + 8, e).ptr;
  }
  if (exponent >= 0) {
    const int whole = exponent + 1;
    // All digits lie before the point, so zeros fill up the rest: digit 5 with exponent 2 gives
    // 500.
    if (k <= whole) {
      std::memcpy(out, digit, static_cast<size_t>(k));
      std::memset(out + k, '0', static_cast<size_t>(whole - k));
      return out + whole;
    }
    // Digits 12345 with exponent 2 give 123.45, which is k + 1 characters.
    std::memcpy(out, digit, static_cast<size_t>(whole));
    out[whole] = '.';
    std::memcpy(out + whole + 1, digit + whole, static_cast<size_t>(k - whole));
    return out + k + 1;
  }
  *out++ = '0';
  *out++ = '.';
  // Digits 125 with exponent -3 get two zeros after the point: 0.00125.
  std::memset(out, '0', static_cast<size_t>(-exponent - 1));
  out += -exponent - 1;
  std::memcpy(out, digit, static_cast<size_t>(k));
  return out + k;
}

// %.15g of a value from 1e-5 to below 1e15, rounded exactly in integer arithmetic: the
// value is m * 2^e, and m * 5^k * 2^(e+k) is the value times 10^k. Null for values out
// of that range and for exact halves (whose rounding is left to the library).
char* formatG15Fast(char* out, double value)
{
  const double a = std::fabs(value);
  // The negated test also turns away NaN.
  if (!(a >= 1e-5 && a < 1e15))
    return nullptr;
  // A whole number below 1e15 has at most 15 digits, so %.15g prints it in full.
  if (a == std::trunc(a)) {
    if (std::signbit(value))
      *out++ = '-';
    return std::to_chars(out, out + 24, static_cast<uint64_t>(a)).ptr;
  }
  static constexpr double kPow10[] = {1e-5, 1e-4, 1e-3, 1e-2, 1e-1, 1e0, 1e1, 1e2, 1e3, 1e4, 1e5,
                                      1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  static constexpr uint64_t kPow5[] = {1ull, 5ull, 25ull, 125ull, 625ull, 3125ull, 15625ull,
                                       78125ull, 390625ull, 1953125ull, 9765625ull, 48828125ull,
                                       244140625ull, 1220703125ull, 6103515625ull, 30517578125ull,
                                       152587890625ull, 762939453125ull, 3814697265625ull,
                                       19073486328125ull};
  uint64_t bits;
  std::memcpy(&bits, &a, sizeof bits);
  const int biased = static_cast<int>(bits >> 52);
  const uint64_t m = (bits & ((1ull << 52) - 1)) | (1ull << 52);
  const int e = biased - 1075;
  // floor(log10(2) * binary exponent), in integers (exact over this range).
  int x = ((biased - 1023) * 78913) >> 18;
  x = std::clamp(x, -5, 14);
  // kPow10[x + 5] is 10^x. The estimate is moved until 10^x <= a < 10^(x+1), within the clamped
  // range.
  while (x < 14 && a >= kPow10[x + 6])
    ++x;
  while (x > -5 && a < kPow10[x + 5])
    --x;
  // Scaling by 10^k leaves 15 digits before the point. For 2.5, x is 0, k is 14 and q becomes
  // 250000000000000, which prints as 2.5 once the zeros are stripped.
  const int k = 14 - x; // 0 .. 19
  const unsigned __int128 p = static_cast<unsigned __int128>(m) * kPow5[k];
  const int shift = -(e + k);
  if (shift <= 0 || shift >= 127)
    return nullptr;
  const unsigned __int128 half = static_cast<unsigned __int128>(1) << (shift - 1);
  uint64_t q = static_cast<uint64_t>(p >> shift);
  const unsigned __int128 rest = p & ((half << 1) - 1);
  constexpr uint64_t kLow = 100000000000000ull, kHigh = 1000000000000000ull;
  if (rest == half || q >= kHigh)
    return nullptr;
  if (rest > half)
    ++q;
  // Rounding up can add a digit: 999999999999999.875 becomes 10^15, so the digits restart at 1
  // with exponent 15 and print as 1e+15.
  if (q == kHigh) {
    q = kLow;
    ++x;
  }
  if (q < kLow)
    return nullptr;
  char digit[16];
  std::to_chars(digit, digit + sizeof digit, q);
  int n = 15;
  while (n > 1 && digit[n - 1] == '0')
    --n;
  return emitG(out, std::signbit(value), digit, n, x);
}
} // namespace

char* writeFloat(char* out, double value)
{
  char* end = formatG15Fast(out, value);
  // Takes zero, NaN, infinities, exact halves and very small or large values. The caller must
  // provide kFloatChars characters; no terminator is written.
  return end ? end : std::to_chars(out, out + kFloatChars, value, std::chars_format::general, 15).ptr;
}

void appendFloat(std::string& out, double value)
{
  char buffer[kFloatChars];
  out.append(buffer, writeFloat(buffer, value));
}

std::string formatFloat(double value)
{
  std::string text;
  appendFloat(text, value);
  return text;
}

int32_t truncToInt32(double value)
{
  // Must come first: NaN fails both comparisons below, and casting it to an integer is undefined.
  if (std::isnan(value))
    return 0;
  if (value >= 2147483647.0)
    return std::numeric_limits<int32_t>::max();
  if (value <= -2147483648.0)
    return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

bool extractInt(std::string_view line, size_t& pos, int32_t& value, bool& overflow)
{
  // pos moves past the white space even if no number follows.
  while (pos < line.size() && isCSpace(line[pos]))
    ++pos;
  return parseSignedDigits(line, pos, value, overflow);
}

} // namespace peakeval
