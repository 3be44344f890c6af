#pragma once
// Texts of the base system: the edition's string table by number, formatted
// by the framework's formatter.

#include "framework/ustrings.h"

#include <string>
#include <string_view>

namespace basis {

std::string Text(int Nummer);

using fw::Formatieren;
using fw::TextFormatiert;
using fw::TFormatArg;

// The decimal number of a text; 0 when it is none.
int Zahl(const std::string& Text);

} // namespace basis
