#include "plugins/linkmod/edition.h"

namespace linkmod {
namespace {

const TLinkEdition* aktuelleEdition = nullptr;

} // namespace

const TLinkEdition& Edition() { return *aktuelleEdition; }
void EditionSetzen(const TLinkEdition& Edition) { aktuelleEdition = &Edition; }

bool KanalHat(std::string_view Item) {
    for (const fw::TItemDef& d : Edition().Kanal)
        if (Item == d.Name) return true;
    return false;
}

} // namespace linkmod
