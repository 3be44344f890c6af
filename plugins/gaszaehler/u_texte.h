#pragma once
// Texts of the gas meter plug-in: the string table by number and its formats.

#include "framework/ustrings.h"

#include <string>
#include <string_view>

namespace gaszaehler {

inline std::string Text(int Nummer) { return fw::LadeString(Nummer); }
using fw::TextFormatiert;

// The 1-based position of the last occurrence of Zeichen in Text, 0 when absent.
int LetzteZeichenPosition(char Zeichen, std::string_view Text);

} // namespace gaszaehler
