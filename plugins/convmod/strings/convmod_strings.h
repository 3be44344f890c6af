#pragma once
// The string tables of the volume-conversion plug-in, by language; both hold
// the same numbers.
#include "framework/ustrings.h"

#include <cstddef>

namespace convmod {

extern const fw::TStringEintrag StringsDeutsch[];
extern const std::size_t StringsDeutschAnzahl;
extern const fw::TStringEintrag StringsEnglisch[];
extern const std::size_t StringsEnglischAnzahl;

} // namespace convmod
