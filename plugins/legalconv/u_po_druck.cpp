/*
 * Defines the items of record 2 with their ranges; TPB_Druck binds its rows to them by name.
 */
#include "plugins/legalconv/u_po_druck.h"

#include "plugins/legalconv/u_itemzeilen.h"

namespace legalconv {
namespace {

// Limits and substitute value share the range 0 to 99.999, so the substitute can take any value a
// limit can.
constexpr fw::TItemDef kItems[] = {
    Import("Imp_Messdruck", 1, 3),
    Festpunkt("UntererHinweis", 0, 99.999L, 3),
    Festpunkt("ObererHinweis", 0, 99.999L, 3),
    Festpunkt("Hysterese", 0.5L, 100, 1),
    Festpunkt("UntererAlarm", 0, 99.999L, 3),
    Festpunkt("ObererAlarm", 0, 99.999L, 3),
    Festpunkt("Ersatzwert", 0, 99.999L, 3),
    String("Hersteller"),
    Word("Baujahr", 1900, 2099),
    String("Aufnehmertyp"),
    String("Fabriknr"),
    Ref("PMinRef"),
    Ref("PMaxRef"),
};

} // namespace

TPO_Druck::TPO_Druck() : fw::TPO_Datensatz("Druck", 2, kItems) {}

} // namespace legalconv
