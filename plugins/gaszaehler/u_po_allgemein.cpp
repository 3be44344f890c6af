/*
 * Adds the record's own two items behind the children of the base class, as addresses of its
 * members.
 */
#include "plugins/gaszaehler/u_po_allgemein.h"

namespace gaszaehler {

TPO_Allgemein::TPO_Allgemein() : fw::TParamObjekt("Allgemein", 1) {}

fw::TParamKinder TPO_Allgemein::GetKinder() {
    fw::TParamKinder kinder = fw::TParamObjekt::GetKinder();
    kinder.emplace_back(&Aktiv);
    kinder.emplace_back(&InstanzRef);
    return kinder;
}

} // namespace gaszaehler
