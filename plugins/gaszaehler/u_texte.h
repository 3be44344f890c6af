#pragma once
// Texts of the gas meter plug-in: the string table by number and its formats.

#include "framework/ustrings.h"

#include <string>

namespace gaszaehler {

inline std::string Text(int Nummer) { return fw::LadeString(Nummer); }
using fw::TextFormatiert;

} // namespace gaszaehler
