/*
 * Builds the temperature record from twelve fixed items plus one switch whose key the caller
 * chooses, or from a complete table handed in instead.
 */
#include "plugins/convmod/u_po_temp.h"

#include "plugins/convmod/u_items.h"

namespace convmod {
namespace {

using namespace items;

// Up to the source; the switch follows under the family's key.
constexpr TItemDef kItems[] = {
    F("UntererHinweis", -10, 60, 2), F("ObererHinweis", -10, 60, 2), F("Hysterese", 0.5L, 100, 1),
    F("UntererAlarm", -10, 60, 2),   F("ObererAlarm", -10, 60, 2),   F("Ersatzwert", -10, 60, 2),
    B("Ersatzwertstrategie"),        S("Hersteller"),                W("Baujahr", 1900, 2099),
    S("Aufnehmertyp"),               S("Fabriknr"),                  Ein("ImpGruppe", 3, 7),
};

} // namespace

TPO_Temp::TPO_Temp(const char* Erweiterung, fw::TItemTabelle Aeltere)
    : fw::TPO_Datensatz("Temperatur", 3, Aeltere.empty() ? fw::TItemTabelle(kItems) : Aeltere) {
    // A table passed in is complete, so no switch is added to it even though Erweiterung has a
    // default key.
    if (!Aeltere.empty() || !Erweiterung) return;
    const TItemDef schalter[] = {Ja(Erweiterung)};
    Items.Erzeugen(schalter);
}

} // namespace convmod
