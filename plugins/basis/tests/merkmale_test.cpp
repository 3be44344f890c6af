// The features of every deliverable as the editions' notes give them, written
// here apart from the edition rows: a deliverable dropped from a feature it
// has, or given one it lacks, fails with its name.
#include "plugins/basis/edition_tabellen.h"
#include "plugins/basis/tests/editionsfolge.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace basis;
using namespace basistest;

// One row of expectations for one flag. S is the struct that holds the flag, so the same row type
// serves the channel flags in TKanalMerkmale and the flags that sit directly in TBasisEdition.
template <class S>
struct TSoll {
    const char* Name;
    // The pointer to member names the flag without an object, and pruefen applies it to one
    // edition after another. It fits bool members only, so the counts of entities and channel
    // kinds have a test of their own.
    bool S::*Merkmal;
    TNamen Mit;  // the deliverables that have the feature
};

// Compares each row with each deliverable in both directions. Von picks from an edition the struct
// that the row's pointer applies to. With Mit as {basis_310, basis_311}, basis_310 must have the
// flag because count gives 1, and any other deliverable must lack it because count gives 0. The
// names are looked up first, since a misspelt one would match nothing in the second loop.
template <class S, class F>
void pruefen(const std::vector<TSoll<S>>& Tabelle, F Von) {
    // Every name of the table is a deliverable.
    for (const auto& z : Tabelle)
        for (const std::string& n : z.Mit) EXPECT_NE(Familie().NachDeliverable(n), nullptr) << z.Name << " names " << n;
    for (const fw::TDeliverable& d : Deliverables) {
        const TBasisEdition* e = Familie().NachDeliverable(d.Name);
        // Fatal, because the loop below dereferences e. A failure leaves pruefen at once, so later
        // deliverables are not compared.
        ASSERT_NE(e, nullptr) << d.Name;
        for (const auto& z : Tabelle)
            EXPECT_EQ(Von(*e).*z.Merkmal, z.Mit.count(d.Name) == 1)
                << d.Name << (z.Mit.count(d.Name) ? " lacks " : " has ") << z.Name;
    }
}

TEST(BasisMerkmale, TheDeliverableListIsTheNotesEditionOrder) {
    std::vector<std::string> namen;
    for (const fw::TDeliverable& d : Deliverables) namen.emplace_back(d.Name);
    // Vectors compare by length, content and order, so a missing, added or moved deliverable
    // fails.
    EXPECT_EQ(namen, kFolge);
}

TEST(BasisMerkmale, EveryDeliverableHasTheChannelFeaturesOfItsNotes) {
    const TNamen ab402 = ab("basis_402_e");
    const std::vector<TSoll<TKanalMerkmale>> tabelle = {
        {"output condition", &TKanalMerkmale::AusgangsBedingung, ab402},
        {"Gebertyp of meter groups", &TKanalMerkmale::GruppeMitGebertyp, ab402},
        {"pulse output quantity", &TKanalMerkmale::ImpulsausgangGroesse, ab("basis_302")},
        {"pulse output litres", &TKanalMerkmale::ImpulsausgangLiter, ab("basis_400")},
        {"operating mode on Ostrel", &TKanalMerkmale::SampleAufOstrel, ab("basis_400")},
        {"message input cable break", &TKanalMerkmale::MeldeeingangKabelbruch, ab("basis_400")},
        {"message input group export", &TKanalMerkmale::MeldeeingangGruppe,
         ohne(alle(), {"basis_302", "basis_303", "basis_304_e", "basis_305", "basis_306_e"})},
        {"resistance and encoder groups", &TKanalMerkmale::EingangsGruppen, ab("basissystem_3")},
        {"operating mode in sub lists", &TKanalMerkmale::SubListeBetriebsart, ab("basis_308")},
        {"Plivex diagnosis", &TKanalMerkmale::PlivexDiagnose, ab("basis_407_e")},
        {"Plivex path quality", &TKanalMerkmale::PlivexQualitaet, ab("basis_410")},
        {"FLOWSIC paths", &TKanalMerkmale::SickPfade, ab("basis_410")},
        {"FLOWSIC direction choice", &TKanalMerkmale::SickFRAuswahl, ab("basis_407_e")},
        {"FLOWSIC without disturbance", &TKanalMerkmale::SickOhneStoermengen, ab("basis_405")},
        {"HART input without devices", &TKanalMerkmale::HartEingangOhneGeraete, bis("basissystem_3")},
        {"analog range choice", &TKanalMerkmale::AnalogGrenzwerteAuswahl, bis("basissystem_3")},
        {"analog input sub list", &TKanalMerkmale::AnalogSubListe, ab("basis_302")},
        {"encoder CP reference 104", &TKanalMerkmale::EzwCpRefNr104, bis("basissystem_2")},
        {"encoder caption from name", &TKanalMerkmale::EzwBezeichnungAusName, bis("basissystem_2")},
        {"encoder sub list of its count", &TKanalMerkmale::EzwSubListeZaehlwert, bis("basissystem_2")},
    };
    // The written return type keeps this a reference; a deduced one would copy the struct for each
    // comparison.
    pruefen(tabelle, [](const TBasisEdition& e) -> const TKanalMerkmale& { return e.Kanalmerkmale; });
}

TEST(BasisMerkmale, EveryDeliverableHasTheBlockFeaturesOfItsNotes) {
    // These flags are members of the edition itself, so S is TBasisEdition. The energy unit row
    // lists its two names outright, so all other deliverables must lack that choice.
    const std::vector<TSoll<TBasisEdition>> tabelle = {
        {"board dialog without 64 and 66", &TBasisEdition::KartendialogOhneQA, ab("basis_303")},
        {"DSfG exports", &TBasisEdition::DSfGExporte, ab("basissystem_3")},
        {"CRC per entity", &TBasisEdition::DSfGCrcJeInstanz, ab("basis_310")},
        {"Ts in bit times", &TBasisEdition::DSfGTsBitzeiten, ab("basis_310")},
        {"letter E", &TBasisEdition::InstKennerMitE, ab("basis_409")},
        {"bus switch in the DSfG block", &TBasisEdition::DSfGBusImDSfGBlock, bis("basis_313")},
        {"signature", &TBasisEdition::DSfGSignatur, ab("basis_404")},
        {"connected-to line", &TBasisEdition::KanalEichzeile, ab("basis_307_e")},
        {"summer time by sync mode", &TBasisEdition::SommerzeitNachSyncModus, ab("basis_401")},
        {"energy unit choice", &TBasisEdition::EinheitEnergieAuswahl, {"basis_310", "basis_311"}},
    };
    pruefen(tabelle, [](const TBasisEdition& e) -> const TBasisEdition& { return e; });
}

TEST(BasisMerkmale, EveryDeliverableHasTheEntitiesAndKindsOfItsNotes) {
    for (const fw::TDeliverable& d : Deliverables) {
        const TBasisEdition& e = *Familie().NachDeliverable(d.Name);
        // The deliverables in the set from bis must have 4 entities, the rest 8.
        EXPECT_EQ(e.DSfGInstanzen, bis("basis_303").count(d.Name) ? 4 : 8) << d.Name;
        // Only the number of kinds is compared, not which kinds they are.
        EXPECT_EQ(e.Kanalarten.size(), static_cast<std::size_t>(HoechsteKanalart(d.Name))) << d.Name;
    }
}

} // namespace
