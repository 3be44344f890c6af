#pragma once
// The string table of the archive module.
#include "framework/ustrings.h"

#include <cstddef>

namespace archiv {

extern const fw::TStringEintrag StringsEnglisch[];
extern const std::size_t StringsEnglischAnzahl;

} // namespace archiv
