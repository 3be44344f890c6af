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

// Unlinked by a new unit type, a meter's inputs expect that type's units: the set
// shows, saves and reopens them so, and the inputs take the links offered later.
TEST_F(GaszaehlerImHost, InputsUnlinkedByAUnitTypeKeepItsUnitsThroughSaveAndReopen) {
    host::TDLLModul* m = &Oeffnen();
    auto p = [&](const char* caption) -> host::TDLLParameter& {
        return hosttest::P(*m, {"Einzelzähler", "Strang 1", caption});
    };
    auto setzen = [&](const char* caption, const std::string& text) {
        p(caption).SetInhalt(text);
        if (m->StrukturGeaendert()) m->StrukturGeaendertPruefen();
    };
    auto einheiten = [&] {
        std::vector<int> u;
        for (const char* c : {"Eingang", "optional Nachkommastellen", "Eingang Durchfluss"}) {
            std::uint16_t modul = 0, dp = 0, einheit = 0;
            p(c).VerknuepfterExport(modul, dp, einheit);
            u.push_back(modul == 0 ? einheit : -1);
        }
        return u;
    };
    setzen("Einheiten der Eingänge", "Zähler in l, Durchfluss in l/h");
    EXPECT_EQ(einheiten(), (std::vector<int>{47, 47, 48}));
    ASSERT_TRUE(hosttest::Speichern());
    hosttest::GespeichertErwarten(Datei_, {{"GASZAEHLER_Gaszaehler 1", "Vk_Einheit", "47"},
                                           {"GASZAEHLER_Gaszaehler 1", "Nk_Einheit", "47"},
                                           {"GASZAEHLER_Gaszaehler 1", "Q_Einheit", "48"}});
    m = &Oeffnen();
    EXPECT_EQ(einheiten(), (std::vector<int>{47, 47, 48}));

    // Back to cubic metres, the input takes the base system's counter it is offered.
    setzen("Einheiten der Eingänge", "Zähler in m3, Durchfluss in m3/h");
    EXPECT_EQ(einheiten(), (std::vector<int>{9, 9, 4}));
    std::vector<std::string> angebot;
    p("Eingang").MoeglicheInhalte(angebot);
    ASSERT_GE(angebot.size(), 2u);
    EXPECT_EQ(angebot[0], "0.0.0");
    setzen("Eingang", angebot[1]);
    std::uint16_t modul = 0, dp = 0, einheit = 0;
    p("Eingang").VerknuepfterExport(modul, dp, einheit);
    EXPECT_EQ(std::to_string(modul) + "." + std::to_string(dp) + "." + std::to_string(einheit), angebot[1]);
    EXPECT_EQ(einheit, 9);
}

} // namespace
