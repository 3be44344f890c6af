/*
 * Declares the items of the converter record and builds it for an edition. kMerkmalItems ties four
 * features to the items they bring, and an edition without a feature loses those items. MUItems
 * gives out the full table without this selection.
 */
#include "plugins/convmod/u_po_mu.h"

#include "plugins/convmod/edition.h"
#include "plugins/convmod/u_items.h"

namespace convmod {
namespace {

using namespace items;

constexpr TItemDef kItems[] = {
    F("PNorm", 0.5L, 2, 5),
    F("TNorm", 0, 400, 2),
    W("KTyp", 0, 65535),
    F("KKonst", 0.1L, 2, 5),
    F("KKonst2", 0.1L, 2, 5),
    F("KErsatzwert", 0.1L, 2, 5),
    F("UntererHinweis", 0, 9999999, 1),
    F("ObererHinweis", 0, 9999999, 1),
    F("Hysterese", 0.5L, 100, 1),
    F("HonUFaktor", 0.1L, 10),
    F("RhonUFaktor", 0.1L, 10),
    F("HonEFaktor", 0.1L, 10),
    F("RhonMFaktor", 0.1L, 10),
    Ja("FaktorenBerechnen"),
    F("TempVolumenmessung", 0, 20),
    F("TempVerbrennungPGC", 0, 25),
    F("TempVerbrennungE", 0, 25),
    S("DateinameGasart"),
    S("Pruefsumme"),
    B("AnzahlTStuetzstellen"),
    B("AnzahlPStuetzstellen"),
    L("TStuetzstellen_%d", TItemArt::Festpunkt, 1, 20),
    L("PStuetzstellen_%d", TItemArt::Festpunkt, 1, 20),
    // Pressure point i (outer), temperature point j (inner).
    L2("kZahlTabelle_%d_%d", TItemArt::Festpunkt, 1, 20, 1, 20),
    F("HonTabelle"),
    F("RhonTabelle"),
};

// What an edition without a feature lacks of the newest record.
constexpr const char* kFaktoren[] = {"FaktorenBerechnen", "TempVolumenmessung", "TempVerbrennungPGC",
                                     "TempVerbrennungE"};
// Without this feature 446 items go: 20 temperature points, 20 pressure points, 20 x 20 = 400
// table values and six single items. KTyp and the constants stay.
constexpr const char* kTabelle[] = {"DateinameGasart", "Pruefsumme", "AnzahlTStuetzstellen", "AnzahlPStuetzstellen",
                                    "TStuetzstellen_%d", "PStuetzstellen_%d", "kZahlTabelle_%d_%d", "HonTabelle",
                                    "RhonTabelle"};
// Kept apart from kFaktoren, so an edition can have these four factors without the switch and the
// temperatures listed there.
constexpr const char* kUmrechnung[] = {"HonUFaktor", "RhonUFaktor", "HonEFaktor", "RhonMFaktor"};
// With one flow direction only the second constant goes; KKonst and KErsatzwert stay.
constexpr const char* kZwei[] = {"KKonst2"};
constexpr TMerkmalItems kMerkmalItems[] = {
    {&TConvmodEdition::ZweiFahrtrichtungen, kZwei},
    {&TConvmodEdition::Umrechnungsfaktoren, kUmrechnung},
    {&TConvmodEdition::FaktorenBerechnen, kFaktoren},
    {&TConvmodEdition::KZahlTabelle, kTabelle},
};

} // namespace

// Edition_ matters only while Items_ is empty.
TPO_MU::TPO_MU(const TConvmodEdition& Edition_, fw::TItemTabelle Items_)
    : fw::TPO_Datensatz("Mengenumwerter", 5,
                        Items_.empty() ? ItemsDerEdition(Edition_, kItems, kMerkmalItems) : Items_) {}

} // namespace convmod

namespace convmod {

fw::TItemTabelle MUItems() { return kItems; }

} // namespace convmod
