#pragma once
// The string table of the recording module.
#include "framework/ustrings.h"

#include <cstddef>

namespace registrierung {

extern const fw::TStringEintrag StringsDeutsch[];
extern const std::size_t StringsDeutschAnzahl;

} // namespace registrierung
