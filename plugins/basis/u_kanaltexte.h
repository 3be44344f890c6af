#pragma once
// Texts of the channel-kind blocks. The family's string table answers first;
// the numbers only these blocks use come from the tables below (same numbers
// in both languages).

#include "plugins/basis/u_texte.h"

#include "framework/ustrings.h"

#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>

namespace basis {

extern const fw::TStringEintrag KanalStringsDeutsch[];
extern const std::size_t KanalStringsDeutschAnzahl;
extern const fw::TStringEintrag KanalStringsEnglisch[];
extern const std::size_t KanalStringsEnglischAnzahl;

std::string KanalText(int Nummer);
std::string KanalTextFormatiert(int Nummer, std::initializer_list<TFormatArg> Argumente);

} // namespace basis
