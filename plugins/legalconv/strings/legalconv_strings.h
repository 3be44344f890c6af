#pragma once
// The string tables of the legal-metrology converter, by language.
#include "framework/ustrings.h"

#include <cstddef>

namespace legalconv {

extern const fw::TStringEintrag StringsDeutsch[];
extern const std::size_t StringsDeutschAnzahl;

} // namespace legalconv
