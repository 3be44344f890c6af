#pragma once
// The string tables of the orifice plug-in, by language; both hold the same
// numbers.
#include "framework/ustrings.h"

#include <cstddef>

namespace orifmod {

extern const fw::TStringEintrag StringsDeutsch[];
extern const std::size_t StringsDeutschAnzahl;
extern const fw::TStringEintrag StringsEnglisch[];
extern const std::size_t StringsEnglischAnzahl;

} // namespace orifmod
