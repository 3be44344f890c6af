#pragma once
// Texts of the IEC 60870-5-104 plug-in.

#include "framework/ustrings.h"

#include <string>

namespace iec870 {

inline std::string Text(int Nummer) { return fw::LadeString(Nummer); }
using fw::TextFormatiert;

} // namespace iec870
