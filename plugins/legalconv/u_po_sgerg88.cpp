/*
 * Defines record 4: four fixed-point values with their ranges, bound by name from
 * TPB_Gasbeschaffenheit.
 */
#include "plugins/legalconv/u_po_sgerg88.h"

#include "plugins/legalconv/u_itemzeilen.h"

namespace legalconv {
namespace {

constexpr fw::TItemDef kItems[] = {
    Festpunkt("Ho", 6, 13, 3),
    Festpunkt("Rhon", 0.71L, 1.16L, 4),
    Festpunkt("CO2", 0, 30, 2),
    Festpunkt("H2", 0, 10, 2),
};

} // namespace

TPO_SGerg88::TPO_SGerg88() : fw::TPO_Datensatz("SGerg88", 4, kItems) {}

} // namespace legalconv
