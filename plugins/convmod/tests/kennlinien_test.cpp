// The characteristic curves of the gas meter in the test's own process: which
// curves show, the units they follow and their calibration lines.
#include "plugins/convmod/u_convmod.h"
#include "plugins/convmod/u_improzess.h"
#include "plugins/convmod/u_pb_gaszaehler.h"
#include "plugins/convmod/u_pb_kennlinien.h"

#include "framework/testing/golden.h"
#include "framework/ueinheitparameter.h"
#include "framework/uparameter.h"

#include <gtest/gtest.h>

namespace {

using convmod::TEdition;

class Kennlinien : public ::testing::Test {
protected:
    void SetUp() override {
        m = convmod::ModulImProzess(TEdition::convmod_205, 1);
        m->Aktualisieren();
        k = static_cast<convmod::TLegalconvoffModul*>(m.get())->BlockGaszaehler->Kennlinien.get();
    }
    fw::TParameter& P(const std::string& name) {
        auto* p = dynamic_cast<fw::TParameter*>(m->SucheParameter(name));
        EXPECT_NE(p, nullptr) << name;
        static fw::TParameter leer("", "", 0, "", "", "");
        return p ? *p : leer;
    }
    std::string sichtbar() {
        std::string s;
        for (int n = 1; n <= 4; ++n) s += k->Kurve(n).GetSichtbar() ? '1' : '0';
        return s;
    }
    std::unique_ptr<fw::TModul> m;
    convmod::TPB_GZKennlinien* k = nullptr;
};

TEST_F(Kennlinien, TheCorrectionTypeAndTheFlowDirectionsShowTheCurves) {
    struct Fall {
        const char* Art;
        bool Zwei;
        const char* Sichtbar;
    };
    for (const Fall& f : {Fall{"1", false, "0000"}, Fall{"1", true, "0000"}, Fall{"2", false, "1100"},
                          Fall{"2", true, "1111"}, Fall{"3", true, "1111"}, Fall{"3", false, "1100"}}) {
        k->Korrekturart()->SetInhalt(f.Art);
        P("ALLGEMEIN.ZWEIFAHRTRICHTUNGEN").SetInhalt(f.Zwei ? "1" : "0");
        EXPECT_EQ(sichtbar(), f.Sichtbar) << f.Art << " " << f.Zwei;
        m->Aktualisieren();
        EXPECT_EQ(sichtbar(), f.Sichtbar) << f.Art << " " << f.Zwei;
    }
    EXPECT_EQ(k->Kurve(1).Bezeichnung, "FR1 Kurve 1");
    EXPECT_EQ(k->Kurve(4).Bezeichnung, "FR2 Kurve 2");
    EXPECT_EQ(k->Kurve(1).Partner(), &k->Kurve(3));
    EXPECT_EQ(k->Kurve(3).Partner(), nullptr);
    EXPECT_EQ(k->Kurve(2).GetInhalt(), "(hier bitte einstellen...)");
    EXPECT_EQ(k->Kurve(1).GetDurchfluss(0), nullptr);
    EXPECT_EQ(k->Kurve(1).GetAbweichung(11), nullptr);
    EXPECT_EQ(k->Kurve(4).GetPruefdruck()->Bezeichnung, "Prüfdruck 2");
}

TEST_F(Kennlinien, PressureUnitAndMassMeterReachOnlyTheirParameters) {
    P("DRUCKAUFNEHMER.IMP_GRUPPE").SetInhalt("5.1.2");
    P("ALLGEMEIN.CORIOLISZAEHLER").SetInhalt("1");
    for (int n = 1; n <= 4; ++n) {
        EXPECT_EQ(k->Kurve(n).GetPruefdruck()->Einheit, 2) << n;
        EXPECT_EQ(k->Kurve(n).GetDurchfluss(10)->Einheit, 38) << n;
        EXPECT_EQ(k->Kurve(n).GetAbweichung(1)->Einheit, 12) << n;
    }
    P("ALLGEMEIN.CORIOLISZAEHLER").SetInhalt("0");
    EXPECT_EQ(k->Kurve(3).GetDurchfluss(1)->Einheit, 4);
}

TEST_F(Kennlinien, CalibrationLinesOfACurveWithTwoPoints) {
    k->Korrekturart()->SetInhalt("2");
    convmod::TPB_Zaehlerkorrektur& c = k->Kurve(1);
    fw::TStringListe leer;
    c.EichListeSammeln(leer, 0);
    EXPECT_TRUE(leer.empty());
    c.GetPruefdruck()->SetInhalt("50");
    c.GetDurchfluss(1)->SetInhalt("100");
    c.GetAbweichung(1)->SetInhalt("0,5");
    c.GetDurchfluss(3)->SetInhalt("400.5");
    c.GetAbweichung(3)->SetInhalt("-0.25");
    fw::TStringListe zeilen;
    c.EichListeSammeln(zeilen, 0);
    std::string text;
    for (const std::string& z : zeilen) text += z + "\n";
    fwtest::GoldenVergleichen(KIVO_CONVMOD_GOLDEN, "eichliste_kennlinie_205", text);
    ASSERT_EQ(zeilen.size(), 5u);
    EXPECT_EQ(zeilen[0].substr(0, zeilen[0].find('\t')), "FR1 Kurve 1 Prüfdruck 1");
}

} // namespace
