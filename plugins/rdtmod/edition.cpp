#include "plugins/rdtmod/edition.h"

namespace rdtmod {
namespace {

const TRdtEdition* aktuelleEdition = nullptr;

} // namespace

const TRdtEdition& Edition() { return *aktuelleEdition; }
void EditionSetzen(const TRdtEdition& Edition) { aktuelleEdition = &Edition; }

bool HatItem(const fw::TRecordDef& Record, std::string_view Name) {
    for (const fw::TItemZeile& z : fw::ItemsAusrollen(Record.Items))
        if (fw::NameGleich(z.Name, Name)) return true;
    return false;
}

} // namespace rdtmod
