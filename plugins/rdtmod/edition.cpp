/*
 * Searches a record's unrolled item table for a name, ignoring case.
 */
#include "plugins/rdtmod/edition.h"

namespace rdtmod {

bool HatItem(const fw::TRecordDef& Record, std::string_view Name) {
    for (const fw::TItemZeile& z : fw::ItemsAusrollen(Record.Items))
        if (fw::NameGleich(z.Name, Name)) return true;
    return false;
}

} // namespace rdtmod
