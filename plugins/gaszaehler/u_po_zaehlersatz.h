#pragma once
// The record of a meter, sum meter or conversion factor: items from a table,
// defaults from the kind's template section.

#include "plugins/gaszaehler/u_arten.h"

#include "framework/u_itemtabelle.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace gaszaehler {

struct TGaszaehlerEdition;

// An item the editions with the flag Nur set carry (every edition when null).
struct TMerkmalItem {
    fw::TItemDef Def;
    bool TGaszaehlerEdition::*Nur = nullptr;
};
// The rows the edition carries.
std::vector<fw::TItemDef> TabelleDerEdition(std::span<const TMerkmalItem> Zeilen, const TGaszaehlerEdition& Edition);

// "Gaszaehler %d" with the number.
std::string NameMitNummer(std::string_view Format, int Nummer);

class TPO_Zaehlersatz : public fw::TPO_Datensatz {
public:
    TPO_Zaehlersatz(TArt Art, int Nummer, std::span<const TMerkmalItem> Zeilen, const TGaszaehlerEdition& Edition);

    const TArt Art;
    const int Nummer;

    // Every item reads its keys from the kind's template section (defaults mode).
    bool LeseVorgaben(const platform::IniFile& IniFile) override;
};

} // namespace gaszaehler
