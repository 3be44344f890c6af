/*
 * Defines the items of record 3, to which TPB_Temp binds its rows.
 */
#include "plugins/legalconv/u_po_temp.h"

#include "plugins/legalconv/u_itemzeilen.h"

namespace legalconv {
namespace {

// Limits and substitute value run from -10 to 60, so negative values are possible, unlike in the
// pressure record.
constexpr fw::TItemDef kItems[] = {
    Import("Imp_Messtemp", 3, 3),
    Festpunkt("UntererHinweis", -10, 60, 2),
    Festpunkt("ObererHinweis", -10, 60, 2),
    Festpunkt("Hysterese", 0.5L, 100, 1),
    Festpunkt("UntererAlarm", -10, 60, 2),
    Festpunkt("ObererAlarm", -10, 60, 2),
    Festpunkt("Ersatzwert", -10, 60, 2),
    String("Hersteller"),
    Word("Baujahr", 1900, 2099),
    String("Aufnehmertyp"),
    String("Fabriknr"),
};

} // namespace

TPO_Temp::TPO_Temp() : fw::TPO_Datensatz("Temperatur", 3, kItems) {}

} // namespace legalconv
