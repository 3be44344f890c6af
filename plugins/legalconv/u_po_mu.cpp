/*
 * Defines the items of record 5, to which TPB_Umwertung binds its rows.
 */
#include "plugins/legalconv/u_po_mu.h"

#include "plugins/legalconv/u_itemzeilen.h"

namespace legalconv {
namespace {

// KTyp has no range here; its values 0, 1 and 2 come from the enumeration in u_pb_umwertung.cpp.
constexpr fw::TItemDef kItems[] = {
    Festpunkt("PNorm", 0.5L, 1.5L, 5),
    Festpunkt("TNorm", 0, 400, 2),
    Word("KTyp"),
    Festpunkt("KKonst", 0.5L, 1.5L, 5),
    Festpunkt("KErsatzwert", 0.5L, 1.5L, 5),
    Festpunkt("UntererHinweis", 0, 9999999, 1),
    Festpunkt("ObererHinweis", 0, 9999999, 1),
    Festpunkt("Hysterese", 0.5L, 100, 1),
};

} // namespace

TPO_MU::TPO_MU() : fw::TPO_Datensatz("Mengenumwerter", 5, kItems) {}

} // namespace legalconv
