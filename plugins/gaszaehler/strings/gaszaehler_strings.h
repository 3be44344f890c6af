#pragma once
// The German string table of the gas meter plug-in (all its deliverables are German).

#include "framework/ustrings.h"

#include <cstddef>

namespace gaszaehler {

extern const fw::TStringEintrag StringsDeutsch[];
extern const std::size_t StringsDeutschAnzahl;

} // namespace gaszaehler
