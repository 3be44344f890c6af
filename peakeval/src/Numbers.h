#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace peakeval {

// Decimal integer as atoi reads it: optional white space and sign, the digits up to the
// first other character, 0 without digits; values beyond 32 bits become the nearest limit.
int32_t parseInt(std::string_view text);

// Decimal floating point as atof reads it in the C locale, whatever the process locale.
double parseFloat(const std::string& text);

// %.15g, independent of the locale.
std::string formatFloat(double value);
void appendFloat(std::string& out, double value);
// Writes %.15g at out (at most kFloatChars characters) and gives the end.
constexpr size_t kFloatChars = 32;
char* writeFloat(char* out, double value);

// Truncation toward zero that saturates at the int32 limits; NaN gives 0.
int32_t truncToInt32(double value);

// Reads one integer the way stream extraction does (white space, sign, digits) from pos on.
// Returns false when there is no number there; a value beyond 32 bits becomes the nearest
// limit and sets overflow.
bool extractInt(std::string_view line, size_t& pos, int32_t& value, bool& overflow);

} // namespace peakeval
