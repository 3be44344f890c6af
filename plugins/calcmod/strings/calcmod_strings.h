#pragma once
// The string table of the calculation module.
#include "framework/ustrings.h"

#include <cstddef>

namespace calcmod {

extern const fw::TStringEintrag StringsDeutsch[];
extern const std::size_t StringsDeutschAnzahl;

} // namespace calcmod
