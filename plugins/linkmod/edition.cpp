#include "plugins/linkmod/edition.h"

namespace linkmod {
namespace {

const TLinkEdition* aktuelleEdition = nullptr;

} // namespace

const TLinkEdition& Edition() { return *aktuelleEdition; }
void EditionSetzen(const TLinkEdition& Edition) { aktuelleEdition = &Edition; }

} // namespace linkmod
