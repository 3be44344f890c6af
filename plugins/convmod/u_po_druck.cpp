/*
 * Declares the thirteen items of the pressure record and builds it for an edition, leaving out
 * Umgebungsdruck where the edition lacks that feature.
 */
#include "plugins/convmod/u_po_druck.h"

#include "plugins/convmod/edition.h"
#include "plugins/convmod/u_items.h"

namespace convmod {
namespace {

using namespace items;

constexpr TItemDef kItems[] = {
    FMin("UntererHinweis", 0, 3), FMin("ObererHinweis", 0, 3), FMin("Hysterese", 0.5L, 1),
    FMin("UntererAlarm", 0, 3),   FMin("ObererAlarm", 0, 3),   FMin("Ersatzwert", 0, 3),
    B("ErsatzwertStrategie"),     S("Hersteller"),             W("Baujahr", 1900, 2099),
    S("Aufnehmertyp"),            S("Fabriknr"),               Ein("ImpGruppe", 1, 7),
    F("Umgebungsdruck", 0, 2, 5),
};

constexpr const char* kUmgebung[] = {"Umgebungsdruck"};
constexpr TMerkmalItems kMerkmalItems[] = {{&TConvmodEdition::Umgebungsdruck, kUmgebung}};

} // namespace

// No selection by edition takes place here, so Umgebungsdruck is included.
fw::TItemTabelle DruckItems() { return kItems; }

// A table passed in is used as it is; Edition_ then has no effect.
TPO_Druck::TPO_Druck(const TConvmodEdition& Edition_, fw::TItemTabelle Items_)
    : fw::TPO_Datensatz("Druck", 2, Items_.empty() ? ItemsDerEdition(Edition_, kItems, kMerkmalItems) : Items_) {}

} // namespace convmod
