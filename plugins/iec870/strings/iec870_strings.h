#pragma once
// The German string table of the IEC 60870-5-104 plug-in (all its deliverables
// are German).

#include "framework/ustrings.h"

#include <cstddef>

namespace iec870 {

extern const fw::TStringEintrag StringsDeutsch[];
extern const std::size_t StringsDeutschAnzahl;

} // namespace iec870
