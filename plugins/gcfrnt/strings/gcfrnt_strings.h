#pragma once
// The string tables of the chromatograph front end, by language.
#include "framework/ustrings.h"

#include <cstddef>

namespace gcfrnt {

extern const fw::TStringEintrag StringsDeutsch[];
extern const std::size_t StringsDeutschAnzahl;
extern const fw::TStringEintrag StringsEnglisch[];
extern const std::size_t StringsEnglischAnzahl;

} // namespace gcfrnt
