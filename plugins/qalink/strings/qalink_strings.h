#pragma once
// The string tables of the gas-quality link plug-in, by language (also the
// gas-quality texts of the monitoring editions that carry these classes).
#include "framework/ustrings.h"

#include <cstddef>

namespace qalink {

extern const fw::TStringEintrag StringsDeutsch[];
extern const std::size_t StringsDeutschAnzahl;
extern const fw::TStringEintrag StringsEnglisch[];
extern const std::size_t StringsEnglischAnzahl;

} // namespace qalink
