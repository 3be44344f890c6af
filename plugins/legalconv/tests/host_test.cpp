// The sample device KIVO-L in the host core: the base system and
// legalconv_210 opened from their standard, edited, saved and opened again.
#include "host/tests/Mustergeraet.h"

namespace {

using hosttest::P;

class LegalconvImHost : public hosttest::MustergeraetTest {
protected:
    LegalconvImHost() : MustergeraetTest({"KIVO-L", "2.10", {"basis_410", "legalconv_210"}, "L7CV"}) {}
};

TEST_F(LegalconvImHost, TheSampleDeviceOpensEditsSavesAndReopens) {
    host::TDLLModul& m = Oeffnen();
    EXPECT_EQ(m.ModulId, 2);
    EXPECT_NE(host::Datei->ModulMitName("BASIS"), nullptr);
    hosttest::InhalteErwarten(m, {{"UMWERTUNG.KZAHL_TYP", "SGERG-88"},
                                  {"GASZAEHLER.ZAEHLERGROESSE", "G 250"},
                                  {"DRUCKAUFNEHMER.ALARM_OBEN", "5 bar"}});

    EXPECT_FALSE(P(m, {"Umwertung", "Gasbeschaffenheit"}).Uebersprungen());
    // The method switched to a constant k-number, the constant set.
    P(m, {"Umwertung", "k-Zahl-Verfahren"}).SetInhalt("k = konst.");
    // The host is told to rebuild its view, where the gas-quality block is left out.
    EXPECT_TRUE(m.StrukturGeaendert());
    m.StrukturGeaendertPruefen();
    EXPECT_TRUE(P(m, {"Umwertung", "Gasbeschaffenheit"}).Uebersprungen());
    P(m, {"Umwertung", "konstante k-Zahl"}).SetInhalt("0,97");
    P(m, {"Gaszähler", "Fabrik-Nr."}).SetInhalt("T-0001");
    ASSERT_TRUE(hosttest::Speichern());

    hosttest::GespeichertErwarten(Datei_, {{"L7_CV_Mengenumwerter", "KTyp_Inhalt", "1"},
                                           {"L7_CV_Gaszaehler", "Fabriknr_Inhalt", "T-0001"}});

    hosttest::InhalteErwarten(Oeffnen(), {{"UMWERTUNG.KZAHL_TYP", "k = konst."},
                                          {"UMWERTUNG.KZAHL_KONST", "0,97"},
                                          {"GASZAEHLER.FABRIKNR", "T-0001"},
                                          {"UMWERTUNG.PNORM", "1,01325 bar"}});
}

} // namespace
