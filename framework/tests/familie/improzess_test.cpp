// The test family's module made in the test's own process, as its library
// makes it, by the family kit's maker.
#include "probe.h"

#include "framework/testing/improzess.h"
#include "framework/umeldung.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using probe::TEdition;

std::span<const fw::TStringEintrag> deutsch() { return {probe::StringsDeutsch, probe::StringsDeutschAnzahl}; }

TEST(ProbeImProzess, TheFamilysListNamesItsDeliverablesAndItsName) {
    EXPECT_STREQ(probe::FamilienName, "probe");
    EXPECT_STREQ(probe::Familie().Name(), "probe");
    ASSERT_NE(probe::Familie().Deliverable(TEdition::probe_200), nullptr);
    EXPECT_STREQ(probe::Familie().Deliverable(TEdition::probe_200)->Name, "probe_200_e");
    EXPECT_EQ(probe::Familie().Deliverable(TEdition::probe_200)->Sprache, fw::TSprache::Englisch);
    // One the list does not hold: the English edition in German.
    const fw::TDeliverable d = probe::Familie().DeliverableAus(TEdition::probe_200, fw::TSprache::Deutsch, 2);
    // The list's own probe_200 entry is English and named probe_200_e; the German one asked for
    // here gets the bare edition name. The 2 passed above comes back as Instanz.
    EXPECT_STREQ(d.Name, "probe_200");
    EXPECT_STREQ(d.EditionName, "probe_200");
    EXPECT_EQ(d.Sprache, fw::TSprache::Deutsch);
    EXPECT_EQ(d.Edition, static_cast<int>(TEdition::probe_200));
    EXPECT_EQ(d.Instanz, 2);
}

TEST(ProbeImProzess, TheModuleIsMadeAsItsLibraryMakesItAndIsCurrent) {
    struct TFall {
        TEdition Edition;
        const char* Bezeichnung;  // the edition's own text wins over the table
        bool MitArchiv;
    };
    for (const TFall f : {TFall{TEdition::probe_100, "Probe alt", false}, TFall{TEdition::probe_200, "Probe", true}}) {
        SCOPED_TRACE(probe::EditionNamen[static_cast<int>(f.Edition)]);
        auto m = fwtest::ModulImProzess(probe::Familie(),
                                        probe::Familie().DeliverableAus(f.Edition, fw::TSprache::Deutsch), deutsch(),
                                        probe::DeliverableErzeugen);
        EXPECT_EQ(fw::AktuellesModul, m.get());
        // Name is a C string, so one side becomes a std::string to compare text instead of
        // addresses.
        EXPECT_EQ(probe::Familie().Aktuell().Name, std::string(probe::EditionNamen[static_cast<int>(f.Edition)]));
        EXPECT_EQ(m->GetModulBezeichnung(), f.Bezeichnung);
        // Comparing two booleans checks absence as well as presence: probe_100 must lack the
        // ExpArchiv record, probe_200 must have it.
        EXPECT_EQ(fwtest::RecordsText(*m).find("ExpArchiv") != std::string::npos, f.MitArchiv);
        // The module is destroyed first, so it is no longer alive when the family's Loesen runs.
        m.reset();
        probe::Familie().Loesen();
    }
}

TEST(ProbeImProzess, MessagesAreAnsweredOkOrLeftToTheCallersDisplay) {
    int gezeigt = 0;
    // Counts each message that reaches this display; the comma operator drops the count and
    // returns MeldungOk.
    fw::MeldungsAnzeigeSetzen([&](const std::string&, bool) { return ++gezeigt, fw::MeldungOk; });
    auto m = fwtest::ModulImProzess(probe::Familie(), *probe::Familie().Deliverable(TEdition::probe_100), deutsch(),
                                    probe::DeliverableErzeugen, fwtest::TMeldungen::Lassen);
    fw::MeldungZeigen("kept");
    EXPECT_EQ(gezeigt, 1);
    // A plain assignment would build the second module while the first still lived, so the first
    // is destroyed beforehand.
    m.reset();
    m = fwtest::ModulImProzess(probe::Familie(), *probe::Familie().Deliverable(TEdition::probe_100), deutsch(),
                               probe::DeliverableErzeugen);
    // Without Lassen the message is answered before it reaches the display above, so the counter
    // stays at 1.
    EXPECT_EQ(fw::MeldungZeigen("answered"), fw::MeldungOk);
    EXPECT_EQ(gezeigt, 1);
    m.reset();
    // The display holds gezeigt by reference, so it is taken out before that local ends.
    fw::MeldungsAnzeigeSetzen({});
    probe::Familie().Loesen();
}

} // namespace
