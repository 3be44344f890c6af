#pragma once
// The decimal separator of number texts is a process setting (',' by default),
// never the user's locale.

#include <string>
#include <string_view>

namespace platform {

char decimalSeparator();
void setDecimalSeparator(char separator);

// Parses a real number written with '.' or with the process separator; the whole
// text (blanks around it allowed) must be a number.
bool parseReal(std::string_view text, double& out);

// Writes a real number with the process separator, shortest form that reads back.
std::string formatReal(double value);

} // namespace platform
