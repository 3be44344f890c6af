// The gas meter folder in the test's own process: the meter types and their
// links, the synchronism proposal from the upper approval limit, the flow
// limit pairs and the volume/mass switch.
#include "plugins/convmod/u_convmod.h"
#include "plugins/convmod/u_improzess.h"
#include "plugins/convmod/u_pb_gaszaehler.h"

#include "framework/ueinheitparameter.h"
#include "framework/uimportpara.h"
#include "framework/uparameter.h"
#include "kit/FmModernDlg.h"

#include <gtest/gtest.h>

namespace {

using convmod::TEdition;

// Runs the module directly, so a test can write one parameter and read the links, units,
// visibility and captions that change on others. Each test gets a newly built module from SetUp.
class Gaszaehler : public ::testing::Test {
protected:
    void SetUp() override {
        m = convmod::ModulImProzess(TEdition::convmod_205, 1);
        m->Aktualisieren();
        // Set after the first refresh. The synchronism question depends on this flag: with it off,
        // the same inputs ask nothing.
        m->SetGeladen(true);
        ea = static_cast<convmod::TLegalconvoffModul*>(m.get())->BlockGaszaehler->EA.get();
    }
    // Looks in the module first, then among the synchronism entries. A name found in neither, or
    // one that is no TParameter, records a failure and yields a shared dummy, so the test runs on
    // instead of dereferencing null.
    fw::TParameter& P(const std::string& name) {
        fw::TBasisParam* b = m->SucheParameter(name);
        if (!b) b = ea->Gleichlauf().SucheNachName(name);
        auto* p = dynamic_cast<fw::TParameter*>(b);
        EXPECT_NE(p, nullptr) << name;
        static fw::TParameter leer("", "", 0, "", "", "");
        return p ? *p : leer;
    }
    // The reference cast throws std::bad_cast when the entry is not an import parameter, the dummy
    // from P included, so a wrong name cannot pass as "not linked".
    bool verbunden(const std::string& name) { return dynamic_cast<fw::TImportParameter&>(P(name)).IstVerknuepft(); }
    int einheit(const std::string& name) { return dynamic_cast<fw::TEinheitParameter&>(P(name)).Einheit; }
    // The four synchronism values in fixed order, each followed by a space; expected strings
    // therefore end with one.
    std::string werte() {
        std::string s;
        for (const char* n : {".SR_KABELBRUCH", ".SR_GLEICHLAUF", ".SR_WARNUNG", ".SR_REUCKSETZEN"})
            s += P(std::string("GASZAEHLER") + n).GetInhalt() + " ";
        return s;
    }
    std::unique_ptr<fw::TModul> m;
    // Points into the module owned by m and is valid only as long as m is.
    convmod::TPB_GZEA* ea = nullptr;
};

TEST_F(Gaszaehler, TheFolderIsFoundByItsNameAndTheMeterKindsAreTheirTexts) {
    EXPECT_EQ(m->SucheParameter("GASZAEHLER"), static_cast<convmod::TLegalconvoffModul*>(m.get())->BlockGaszaehler.get());
    P("GASZAEHLER.AUFNEHMERTYP").SetInhalt("Wirbelgas");
    EXPECT_EQ(P("GASZAEHLER.AUFNEHMERTYP").GetInhalt(), "Wirbelgas");
    // The text of the invalid kind is refused on input, and the last valid kind stays.
    P("GASZAEHLER.AUFNEHMERTYP").SetInhalt("<ungültig>");
    EXPECT_EQ(P("GASZAEHLER.AUFNEHMERTYP").GetInhalt(), "Wirbelgas");
}

TEST_F(Gaszaehler, AProtocolMeterUnlinksThePulseInputs) {
    // Linking both pulse inputs can raise the synchronism question; a No is ready for it, and this
    // test does not count questions.
    kit::ScriptedResponder antworten({kit::mrNo});
    P("GASZAEHLER.IMP_GRUPPE1").SetInhalt("5.1.9");
    P("GASZAEHLER.IMP_GRUPPE2").SetInhalt("5.2.9");
    EXPECT_TRUE(ea->Gleichlauf().GetSichtbar());
    EXPECT_FALSE(P("GASZAEHLER.ABSCHALTDRUCK").GetSichtbar());
    P("GASZAEHLER.GEBERTYP").SetInhalt("2");
    for (const char* n : {"GASZAEHLER.IMP_GRUPPE1", "GASZAEHLER.IMP_GRUPPE2", "GASZAEHLER.IMP_GRPVP"})
        EXPECT_FALSE(verbunden(n)) << n;
    EXPECT_FALSE(ea->Gleichlauf().GetSichtbar());
    EXPECT_TRUE(P("GASZAEHLER.ABSCHALTDRUCK").GetSichtbar());
    EXPECT_FALSE(P("GASZAEHLER.IMP_GRUPPE1").GetSichtbar());
    // The filter for the protocol channel carries the chosen type, so the channels on offer follow
    // it.
    EXPECT_EQ(P("GASZAEHLER.IMP_GRPVP").MoeglicheInhalte.back(), "Gebertyp=2");
    // The same type again unlinks nothing.
    P("GASZAEHLER.IMP_GRPVP").SetInhalt("5.7.9");
    // Writing the current value counts as no change, otherwise the link just made would be lost.
    P("GASZAEHLER.GEBERTYP").SetInhalt("2");
    EXPECT_TRUE(verbunden("GASZAEHLER.IMP_GRPVP"));
    // A type outside the list: stored, the protocol channel unlinked as for
    // any change, the visibility left as it was.
    P("GASZAEHLER.GEBERTYP").SetInhalt("4");
    EXPECT_EQ(P("GASZAEHLER.GEBERTYP").GetInhalt(), "4");
    EXPECT_FALSE(verbunden("GASZAEHLER.IMP_GRPVP"));
    EXPECT_TRUE(P("GASZAEHLER.ABSCHALTDRUCK").GetSichtbar());
    EXPECT_TRUE(P("GASZAEHLER.IMP_GRPVP").GetSichtbar());
}

// With type 1 both options stay hidden until input 1 is linked. NUREZWDIGITS additionally needs
// HF_ABRECHNUNGSRELEVANT at 0.
TEST_F(Gaszaehler, TheEncoderOptionsFollowPulseInput1) {
    P("GASZAEHLER.GEBERTYP").SetInhalt("1");
    EXPECT_FALSE(P("GASZAEHLER.HF_ABRECHNUNGSRELEVANT").GetSichtbar());
    EXPECT_FALSE(P("GASZAEHLER.NUREZWDIGITS").GetSichtbar());
    P("GASZAEHLER.IMP_GRUPPE1").SetInhalt("5.1.9");
    EXPECT_TRUE(P("GASZAEHLER.HF_ABRECHNUNGSRELEVANT").GetSichtbar());
    P("GASZAEHLER.HF_ABRECHNUNGSRELEVANT").SetInhalt("1");
    EXPECT_FALSE(P("GASZAEHLER.NUREZWDIGITS").GetSichtbar());
    P("GASZAEHLER.HF_ABRECHNUNGSRELEVANT").SetInhalt("0");
    EXPECT_TRUE(P("GASZAEHLER.NUREZWDIGITS").GetSichtbar());
}

TEST_F(Gaszaehler, TwoSourcesProposeTheSynchronismValuesFromQbmax) {
    // Answers are used in order: the first question gets No, the second Yes. Records grows by one
    // per question, so an unchanged size proves that nothing was asked.
    kit::ScriptedResponder antworten({kit::mrNo, kit::mrYes});
    P("GASZAEHLER.ALARMGRENZEN.QBMAX").SetInhalt("2500");
    // One linked input is not enough, even with Qbmax set; the question needs both.
    P("GASZAEHLER.IMP_GRUPPE1").SetInhalt("5.1.9");
    EXPECT_TRUE(antworten.Records().empty());
    // No writes nothing; the next trigger asks again.
    P("GASZAEHLER.IMP_GRUPPE2").SetInhalt("5.2.9");
    ASSERT_EQ(antworten.Records().size(), 1u);
    EXPECT_EQ(antworten.Records()[0].Text.toStdString(), "Sollen die Werte der Gleichlaufüberwachung angepasst werden?");
    EXPECT_EQ(werte(), "0 0 0 0 ");
    // The limit is already 2500, yet writing it again triggers the check, unlike the meter type,
    // where an equal value does nothing.
    P("GASZAEHLER.ALARMGRENZEN.QBMAX").SetInhalt("2500");
    ASSERT_EQ(antworten.Records().size(), 2u);
    // From Qbmax 2500: a twentieth is 125, the full value 2500, half 1250 and a hundredfold
    // 250000.
    EXPECT_EQ(werte(), "125 2500 1250 250000 ");
    // Equal to Qbmax: nothing is asked.
    P("GASZAEHLER.IMP_GRUPPE1").SetInhalt("5.3.9");
    EXPECT_EQ(antworten.Records().size(), 2u);
    // A refused Qbmax does not reach the proposal.
    P("GASZAEHLER.ALARMGRENZEN.QBMIN").SetInhalt("100");
    // 50 lies below the lower limit of 100 and is refused. Had it been stored, it would differ
    // from the 2500 in the synchronism value and raise a third question.
    P("GASZAEHLER.ALARMGRENZEN.QBMAX").SetInhalt("50");
    EXPECT_EQ(P("GASZAEHLER.ALARMGRENZEN.QBMAX").GetInhalt(), "2500");
    EXPECT_EQ(antworten.Records().size(), 2u);
}

TEST_F(Gaszaehler, NothingIsAskedWhileTheModuleIsNotLoaded) {
    kit::ScriptedResponder antworten;
    // Undoes the flag from SetUp. The steps that would otherwise lead to the question, and a full
    // refresh after them, must then stay silent and leave the values at 0.
    m->SetGeladen(false);
    P("GASZAEHLER.ALARMGRENZEN.QBMAX").SetInhalt("1000");
    P("GASZAEHLER.IMP_GRUPPE1").SetInhalt("5.1.9");
    P("GASZAEHLER.IMP_GRUPPE2").SetInhalt("5.2.9");
    m->Aktualisieren();
    EXPECT_TRUE(antworten.Records().empty());
    EXPECT_EQ(werte(), "0 0 0 0 ");
}

TEST_F(Gaszaehler, TheLimitPairsAndTheMonitoringRule) {
    const std::string a = "GASZAEHLER.ALARMGRENZEN", h = "GASZAEHLER.HINWEISGRENZEN";
    P(a + ".QBMAX").SetInhalt("100");
    // Equal limits are allowed; only a lower limit above the upper one, such as 101 against 100,
    // is refused and the old value kept.
    P(a + ".QBMIN").SetInhalt("100");
    EXPECT_EQ(P(a + ".QBMIN").GetInhalt(), "100");
    P(a + ".QBMIN").SetInhalt("101");
    EXPECT_EQ(P(a + ".QBMIN").GetInhalt(), "100");
    P(h + ".HINWEIS_OBEN").SetInhalt("50,5");
    // Point and comma are both read as the decimal separator, and the text is stored with a comma.
    // The value equals the upper limit, so it is accepted here too.
    P(h + ".HINWEIS_UNTEN").SetInhalt("50.5");
    EXPECT_EQ(P(h + ".HINWEIS_UNTEN").GetInhalt(), "50,5");
    P(h + ".HINWEIS_OBEN").SetInhalt("abc");
    EXPECT_EQ(P(h + ".HINWEIS_OBEN").GetInhalt(), "50,5");
    EXPECT_FALSE(P(a + ".ANLAUFZEIT").GetSichtbar());
    P(a + ".QBMIN_UEBERWACHEN").SetInhalt("1");
    EXPECT_TRUE(P(a + ".ANLAUFZEIT").GetSichtbar());
    EXPECT_TRUE(P(a + ".AUSLAUFZEIT").GetSichtbar());
}

TEST_F(Gaszaehler, AMassMeterSwitchesUnitsCaptionsAndCriteria) {
    const std::string a = "GASZAEHLER.ALARMGRENZEN.";
    // Reads everything afresh on each call, joined into one string, so a single comparison covers
    // filters, units and captions. The pulse input filters must name the same unit as
    // SR_GLEICHLAUF: 37 for mass, 9 for volume.
    auto stand = [&] {
        return P("GASZAEHLER.IMP_GRUPPE1").MoeglicheInhalte.back() + " " + P("GASZAEHLER.IMP_GRUPPE2").MoeglicheInhalte.back() +
               " " + std::to_string(einheit("GASZAEHLER.SR_GLEICHLAUF")) + " " + std::to_string(einheit(a + "QBMAX")) +
               " " + std::to_string(einheit(a + "ALARMGRENZE")) + " " + std::to_string(einheit(a + "BAGATELLDURCHFLUSS")) +
               " " + std::to_string(einheit("GASZAEHLER.HINWEISGRENZEN.HINWEIS_OBEN")) + " " + P(a + "QBMAX").Bezeichnung +
               " | " + P(a + "QBMIN_UEBERWACHEN").Bezeichnung + " | " + P("GASZAEHLER.HINWEISGRENZEN.HINWEIS_UNTEN").Bezeichnung;
    };
    P("ALLGEMEIN.CORIOLISZAEHLER").SetInhalt("1");
    EXPECT_EQ(stand(), "Einheit=37 Einheit=37 37 38 53 52 38 obere Zulassungsgrenze Qm max | Qm min-Überwachung | "
                       "untere Hinweisgrenze Qm");
    // Switching back must restore every unit and caption, so nothing from the mass setting may
    // stick.
    P("ALLGEMEIN.CORIOLISZAEHLER").SetInhalt("0");
    EXPECT_EQ(stand(), "Einheit=9 Einheit=9 9 4 28 32 4 obere Zulassungsgrenze Qbmax | Qbmin-Überwachung | "
                       "untere Hinweisgrenze Qb");
}

} // namespace
