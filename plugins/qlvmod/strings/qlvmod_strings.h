#pragma once
// The string table of the analyser controller plug-in (German).

#include "framework/ustrings.h"

#include <cstddef>
#include <iterator>

namespace qlvmod {

extern const fw::TStringEintrag StringsDeutsch[];
extern const std::size_t StringsDeutschAnzahl;

} // namespace qlvmod
