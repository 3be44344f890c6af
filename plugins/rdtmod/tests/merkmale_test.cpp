// The features of every deliverable as the editions' notes give them, written
// here apart from the edition rows: a deliverable dropped from a feature it
// has, or given one it lacks, fails with its name.
#include "plugins/rdtmod/edition_tabellen.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using namespace rdtmod;
using TNamen = std::set<std::string>;

// The editions with four participants; they also share the rules by connection type, as the tests
// below expect.
const TNamen kVier = {"rdtmod_403", "rdtmod_402_e", "rdtmod_401_e"};
// The editions whose watchdog record has a Bedeutung other than 0, the same condition under which
// TDfueModul builds its watchdog block.
const TNamen kWatchdog = {"rdtmod_400", "rdtmod_203", "rdtmodint", "rdtmod_200_e"};

// The lookup result is dereferenced unchecked, so the name has to be one the family knows; the
// callers take it from Deliverables itself.
const TRdtEdition& von(const fw::TDeliverable& d) { return *Familie().NachDeliverable(d.Name); }

TEST(RdtMerkmale, TheDeliverablesAreTheEightOfTheNotes) {
    TNamen namen;
    for (const fw::TDeliverable& d : Deliverables) namen.insert(d.Name);
    // Sets are compared, so the order of Deliverables does not matter.
    EXPECT_EQ(namen, (TNamen{"rdtmod_403", "rdtmod_402_e", "rdtmod_401_e", "rdtmod_400", "rdtmod_203", "rdtmodint",
                             "rdtmod_200_e", "rdtmodold_300"}));
}

TEST(RdtMerkmale, EveryDeliverableHasTheFlagsOfItsNotes) {
    const struct {
        const char* Name;
        // A pointer to member lets one loop read a different flag in each row, through
        // von(d).*z.Merkmal.
        bool TRdtEdition::*Merkmal;
        TNamen Mit;
    } tabelle[] = {
        {"modem list from the defaults file", &TRdtEdition::ModemlisteAusVorgaben,
         {"rdtmod_403", "rdtmod_402_e", "rdtmod_401_e", "rdtmod_400", "rdtmod_203", "rdtmod_200_e", "rdtmodold_300"}},
        {"NULLMODEM not offered", &TRdtEdition::NullmodemAuslassen, kVier},
        {"modem type 7", &TRdtEdition::ModemtypNetzwerk, kVier},
        {"online time by modem type", &TRdtEdition::TimeoutOnlineNachModemtyp, {"rdtmodold_300"}},
        {"entity for the control panel shown", &TRdtEdition::TestInstanzSichtbar, {"rdtmodold_300"}},
    };
    // Every deliverable is compared with every row, and EXPECT lets the loop go on after a
    // mismatch. If rdtmodint had the first flag set, the message would read "rdtmodint has modem
    // list from the defaults file"; for a listed name with the flag missing it says "lacks".
    for (const fw::TDeliverable& d : Deliverables)
        for (const auto& z : tabelle)
            EXPECT_EQ(von(d).*z.Merkmal, z.Mit.count(d.Name) == 1)
                << d.Name << (z.Mit.count(d.Name) ? " lacks " : " has ") << z.Name;
}

TEST(RdtMerkmale, EveryDeliverableHasTheRulesOfItsNotes) {
    for (const fw::TDeliverable& d : Deliverables) {
        const TRdtEdition& e = von(d);
        const std::string n = d.Name;
        const bool vier = kVier.count(n) == 1;
        EXPECT_EQ(e.Teilnehmer, vier ? 4 : 1) << n;
        EXPECT_EQ(e.Watchdog.Bedeutung != 0, kWatchdog.count(n) == 1) << n;
        EXPECT_EQ(e.Exporte.size(), n == "rdtmodold_300" ? 5u : 0u) << n;
        // Immer is left for rdtmod_203, rdtmodint, rdtmod_200_e and rdtmodold_300.
        EXPECT_EQ(e.Aktiv, vier ? TAktivRegel::Anschlusstyp
                           : n == "rdtmod_400" ? TAktivRegel::Verknuepft
                                               : TAktivRegel::Immer)
            << n;
        // NurPin covers the remaining four, rdtmod_400 among them.
        EXPECT_EQ(e.Link, vier ? TLinkRegel::Anschlusstyp
                          : n == "rdtmodold_300" ? TLinkRegel::Betriebsmodus
                                                 : TLinkRegel::NurPin)
            << n;
        // The || binds tighter than the ?:, so rdtmod_400 shares Allgemein with the
        // four-participant editions. Keiner remains for rdtmodint and rdtmod_200_e.
        EXPECT_EQ(e.Import, vier || n == "rdtmod_400"                   ? TImportOrt::Allgemein
                            : n == "rdtmod_203" || n == "rdtmodold_300" ? TImportOrt::Dfue
                                                                        : TImportOrt::Keiner)
            << n;
        // Keiner remains for rdtmodint, rdtmod_200_e and rdtmodold_300, for which
        // DruckbloeckeBauen returns an empty list.
        EXPECT_EQ(e.Druck, vier ? TDruckRegel::WennAktiv
                           : n == "rdtmod_400" ? TDruckRegel::WennAktivAlleTeilnehmer
                           : n == "rdtmod_203" ? TDruckRegel::Immer
                                               : TDruckRegel::Keiner)
            << n;
    }
}

} // namespace
