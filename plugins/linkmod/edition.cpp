/*
 * Searches an edition's channel record for an item by its exact name.
 */
#include "plugins/linkmod/edition.h"

namespace linkmod {

bool KanalHat(const TLinkEdition& Edition, std::string_view Item) {
    for (const fw::TItemDef& d : Edition.Kanal)
        if (Item == d.Name) return true;
    return false;
}

} // namespace linkmod
