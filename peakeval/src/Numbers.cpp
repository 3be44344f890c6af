#include "Numbers.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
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
  const int64_t limit = negative ? -static_cast<int64_t>(std::numeric_limits<int32_t>::min())
                                 : std::numeric_limits<int32_t>::max();
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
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
  return strtod_l(text.c_str(), nullptr, cLocale());
}

void appendFloat(std::string& out, double value)
{
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                    std::chars_format::general, 15);
  out.append(buffer, result.ptr);
}

std::string formatFloat(double value)
{
  std::string text;
  appendFloat(text, value);
  return text;
}

int32_t truncToInt32(double value)
{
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
  while (pos < line.size() && isCSpace(line[pos]))
    ++pos;
  return parseSignedDigits(line, pos, value, overflow);
}

} // namespace peakeval
