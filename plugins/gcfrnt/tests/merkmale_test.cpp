// The features of every deliverable of both gas-quality families as the
// editions' notes give them, written apart from the edition rows.
#include "plugins/gcfrnt/edition.h"
#include "plugins/gcfrnt/u_pb_gcfrnt.h"
#include "plugins/qasim/edition.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

using TNamen = std::set<std::string>;

// Each feature is checked against all five editions, so one switched on where the notes do not
// give it fails just like a missing one.
TEST(GcfrntMerkmale, EveryDeliverableHasTheFeaturesOfItsNotes) {
    using E = gcfrnt::TGcFrntEdition;
    const TNamen alle = {"gcfrnt_106_e", "gcfrnt_105", "gcfrnt_103_e", "gcfrnt_102", "gcfrnt"};
    const struct {
        // A pointer to member lets one loop read every flag. Name repeats it as text for the
        // failure message only.
        bool E::*Merkmal;
        const char* Name;
        TNamen Mit;
    } zeilen[] = {
        {&E::ModbusTcp, "ModbusTcp", {"gcfrnt_106_e", "gcfrnt_105"}},
        {&E::AlteBerechnung, "AlteBerechnung", {"gcfrnt_103_e"}},
        {&E::Meldungen, "Meldungen", {"gcfrnt_106_e", "gcfrnt_105", "gcfrnt_103_e", "gcfrnt_102"}},
        {&E::KommGestoert, "KommGestoert", {"gcfrnt_106_e", "gcfrnt_105", "gcfrnt_103_e", "gcfrnt_102"}},
        {&E::Kalibrierexporte, "Kalibrierexporte", {"gcfrnt_106_e", "gcfrnt_105", "gcfrnt_103_e"}},
        {&E::RevSchalter, "RevSchalter", {"gcfrnt_106_e", "gcfrnt_105", "gcfrnt_103_e", "gcfrnt_102"}},
        {&E::MaxKommErr, "MaxKommErr", {"gcfrnt"}},
        {&E::ZulassungsartSichtbar, "ZulassungsartSichtbar", {"gcfrnt"}},
    };
    for (const auto& z : zeilen)
        for (const std::string& name : alle) {
            const E* e = gcfrnt::Familie().NachDeliverable(name);
            // ASSERT rather than EXPECT, as the next line dereferences the pointer.
            ASSERT_NE(e, nullptr) << name;
            EXPECT_EQ(e->*z.Merkmal, z.Mit.contains(name)) << z.Name << " " << name;
        }
    // Modes, streams and values per stream.
    const struct {
        const char* Name;
        std::size_t Modi, Werte;
        int Stroeme;
        bool Berechnungen;
    } tabellen[] = {
        {"gcfrnt_106_e", 6, 36, 5, true}, {"gcfrnt_105", 4, 36, 5, true}, {"gcfrnt_103_e", 3, 36, 5, true},
        {"gcfrnt_102", 0, 22, 5, false},  {"gcfrnt", 0, 22, 4, false},
    };
    for (const auto& t : tabellen) {
        const E& e = *gcfrnt::Familie().NachDeliverable(t.Name);
        EXPECT_EQ(e.Modi.size(), t.Modi) << t.Name;
        EXPECT_EQ(e.Werte.size(), t.Werte) << t.Name;
        EXPECT_EQ(e.Stroeme, t.Stroeme) << t.Name;
        EXPECT_EQ(e.MitBerechnungen(), t.Berechnungen) << t.Name;
        // The mode flag has no column of its own: it must be set exactly when the edition lists at
        // least one mode.
        EXPECT_EQ(e.Modus, t.Modi > 0) << t.Name;
    }
}

// Every row an edition has is shown: the communication error count of an
// edition with a mode too, the protocol first where there is a mode.
TEST(GcfrntMerkmale, TheSettingsBlockShowsEveryRowItHas) {
    // Returns the names in child order, which the checks by position below rely on.
    const auto namen = [](gcfrnt::TPB_GcFrnt& b) {
        std::vector<std::string> l;
        for (fw::TBasisParam* k : b.GetKinder()) l.push_back(k->Name);
        return l;
    };
    // A copy, so that switching on the error count leaves the family's own edition untouched. By
    // the table above no edition has both a mode and this count, hence the made-up combination.
    gcfrnt::TGcFrntEdition e = *gcfrnt::Familie().NachDeliverable("gcfrnt_106_e");
    e.MaxKommErr = true;
    gcfrnt::TPB_GcFrnt mitModus(e);
    const std::vector<std::string> l = namen(mitModus);
    EXPECT_EQ(l.front(), "GCFRNT.PROTOKOLL");
    EXPECT_NE(std::find(l.begin(), l.end(), "GCFRNT.MAXKOMMERR"), l.end());
    EXPECT_EQ(std::find(l.begin(), l.end(), "GCFRNT.MESS_TIMEOUT"), l.end());
    // The 16 rows include the error count forced on above.
    EXPECT_EQ(l.size(), 16u);

    gcfrnt::TPB_GcFrnt ohneModus(*gcfrnt::Familie().NachDeliverable("gcfrnt"));
    const std::vector<std::string> o = namen(ohneModus);
    // ASSERT, because the fixed positions up to 10 are read next. Without a mode the protocol is
    // not first but follows the telegram delay, at position 6.
    ASSERT_EQ(o.size(), 14u);
    EXPECT_EQ(o[5], "GCFRNT.TELEGRAMM_VERZOEGERUNG");
    EXPECT_EQ(o[6], "GCFRNT.PROTOKOLL");
    EXPECT_EQ(o[10], "GCFRNT.MAXKOMMERR");
}

TEST(QasimMerkmale, OnlyTheBasicEditionHasTheBasicValuesOnly) {
    using qasim::TEdition;
    EXPECT_FALSE(qasim::EditionVon(TEdition::qasim201).NurGrundwerte);
    EXPECT_FALSE(qasim::EditionVon(TEdition::qasim102).NurGrundwerte);
    EXPECT_TRUE(qasim::EditionVon(TEdition::qasim101_e).NurGrundwerte);
    // The instances agree with the QA-SIM sections in the layout test: four for qasim201, one for
    // qasim101_e.
    EXPECT_EQ(qasim::EditionVon(TEdition::qasim201).Instanzen, 4);
    EXPECT_EQ(qasim::EditionVon(TEdition::qasim101_e).Instanzen, 1);
}

} // namespace
