#pragma once
// The string tables of the data-exchange plug-in, one per language, with the
// same numbers. A deliverable links the table of its language only.

#include "framework/ustrings.h"

#include <cstddef>

namespace linkmod {

extern const fw::TStringEintrag StringsDeutsch[];
extern const std::size_t StringsDeutschAnzahl;
extern const fw::TStringEintrag StringsEnglisch[];
extern const std::size_t StringsEnglischAnzahl;

} // namespace linkmod
