// The sample device KIVO-GZ in the host core: the base system and gaszaehler_105
// opened from the standard of data/, a meter added, saved and opened again.
#include "gz_test.h"

#include "host/tests/Mustergeraet.h"

namespace {

class GaszaehlerImHost : public hosttest::MustergeraetTest {
protected:
    GaszaehlerImHost() : MustergeraetTest({"KIVO-GZ", "1.05", {"basis_410", "gaszaehler_105"}, "GASZAEHLER"}) {}
};

TEST_F(GaszaehlerImHost, TheSampleDeviceOpensTakesAMeterSavesAndReopens) {
    host::TDLLModul& m = Oeffnen();
    EXPECT_EQ(m.ModulId, 26);
    hosttest::InhalteErwarten(m, {{"GASZAEHLER1.BEZEICHNUNG", "Strang 1"},
                                  // Links are shown by the names of the exports they reach.
                                  {"SUMMENZAEHLER3.IMP_GASZAEHLER1", "Einzelzähler Strang 1"},
                                  {"GASZAEHLER2.IMP_GASBESCHAFFENHEIT", "Umrechnungsfaktor Erdgas H"},
                                  {"GASBESCHAFFENHEIT4.KZAHL_KONST", "0,95"}});

    host::TDLLParameter& sammlung = hosttest::P(m, {"Einzelzähler"});
    gztest::NaechstesFensterBeantworten(std::make_shared<gztest::TGesehen>(), "Strang 3");
    ASSERT_TRUE(sammlung.DialogAusfuehren(false));
    // The new meter takes the template of the defaults file.
    hosttest::InhalteErwarten(m, {{"GASZAEHLER5.MAXTIME", "300 Sek."}, {"GASZAEHLER5.STELLEN", "9"}});
    ASSERT_TRUE(hosttest::Speichern());

    hosttest::GespeichertErwarten(Datei_, {{"GASZAEHLER_Gaszaehler 5", "Bezeichnung_Inhalt", "Strang 3"}});

    // Read in file order and numbered afresh: the meters first; the links keep
    // their data points.
    hosttest::InhalteErwarten(Oeffnen(), {{"GASZAEHLER1.BEZEICHNUNG", "Strang 1"},
                                          {"GASZAEHLER3.BEZEICHNUNG", "Strang 3"},
                                          {"SUMMENZAEHLER4.BEZEICHNUNG", "Station"},
                                          {"SUMMENZAEHLER4.IMP_GASZAEHLER2", "Einzelzähler Strang 2"},
                                          {"GASBESCHAFFENHEIT5.BEZEICHNUNG", "Erdgas H"},
                                          {"GASZAEHLER2.IMP_GASBESCHAFFENHEIT", "Umrechnungsfaktor Erdgas H"},
                                          {"GASZAEHLER5.BEZEICHNUNG", "<UNBEKANNTER PARAMETER>"}});
}

} // namespace
