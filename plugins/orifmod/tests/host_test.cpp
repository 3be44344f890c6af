// The sample device KIVO-O in the host core: the base system and both
// orifice converters opened from their standard, a zb table imported through
// the gas-name dialog, saved and opened again.
#include "host/tests/Mustergeraet.h"
#include "framework/testing/modal.h"

#include <QFileDialog>

namespace {

using hosttest::Modul;
using hosttest::P;
using hosttest::ParameterNachPfad;

class OrifmodImHost : public hosttest::MustergeraetTest {
protected:
    OrifmodImHost() : MustergeraetTest({"KIVO-O", "2.04", {"basis_410", "orifmod1_204", "orifmod2_204"}, "ORF1"}) {}
};

TEST_F(OrifmodImHost, BothInstancesOpenImportATableSaveAndReopen) {
    Oeffnen();
    host::TDLLModul& eins = Modul("ORF1");
    host::TDLLModul& zwei = Modul("ORF2");
    EXPECT_EQ(eins.ModulId, 16);
    EXPECT_EQ(zwei.ModulId, 17);
    hosttest::InhalteErwarten(eins, {{"ALLGEMEIN.UMWERTUNG_AKTIV", "Ja"},
                                     {"BLENDE.ISOxx91", "ISO 5167-2 2003"},
                                     {"BLENDE.DROHR", "202,7 mm"},
                                     {"UMWERTUNG.DATEINAME_GASART", "Erdgas H Blende Probe"}});
    hosttest::InhalteErwarten(zwei, {{"ALLGEMEIN.UMWERTUNG_AKTIV", "Nein"}, {"BLENDE.ZWEIFAHRTRICHTUNGEN", "Ja"}});

    // The 3 x 4 sample table chosen in the file dialog.
    host::TDLLParameter& gasart = P(eins, {"Umwertung", "Gasart"});
    const std::string tabelle = std::string(KIVO_DATA_DIR) + "/gastables/orifice_3x4.txt";
    fwtest::ModalBeantworten([&](QWidget* w) {
        auto* d = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(d, nullptr);
        d->selectFile(QString::fromStdString(tabelle));
        static_cast<QDialog*>(d)->accept();
    });
    EXPECT_TRUE(gasart.DialogAusfuehren(false));
    EXPECT_EQ(eins.ParamInhaltVonName("UMWERTUNG.KTABELLE.ANZ_T_STUETZ"), "4");
    ASSERT_TRUE(hosttest::Speichern());
    hosttest::GespeichertErwarten(Datei_, {{"O-RF1_Mengenumwerter", "AnzahlPStuetzstellen_Inhalt", "3"},
                                           {"O-RF2_Blende", "zweiFahrtrichtungen_Inhalt", "1"}});

    Oeffnen();
    hosttest::InhalteErwarten(Modul("ORF1"), {{"UMWERTUNG.KTABELLE.KZAHLEN.KZAHL_3_4", "0,8512"},
                                              {"UMWERTUNG.KTABELLE.STUETZSTELLEN_P.STUETZSTELLE_3", "70 bar"},
                                              {"UMWERTUNG.PRUEFSUMME", "A1B2"}});
    EXPECT_EQ(Modul("ORF2").ParamInhaltVonName("BLENDE.DBLENDE"), "50 mm");
}

// A set of an older version (2.00: edition 2.0.0 without zb table; 1.05:
// transmitters inside BLENDE, one flow-direction import, live values one by
// one) opened, edited, saved and converted onto the standard of 2.04: what
// both editions share arrives, the rest keeps the standard's or its start.
struct TAltversion {
    const char* Version;
    const char* Edition;  // the plug-in files' suffix
    const char* Verfahren;
};

class OrifmodKonvertierung : public hosttest::MustergeraetTest, public ::testing::WithParamInterface<TAltversion> {
protected:
    void SetUp() override {
        HostTest::SetUp();
        const std::string e = GetParam().Edition;
        Bereitstellen("KIVO-O", GetParam().Version,
                      {"basis_410", "orifmod1_" + e, "orifmod2_" + e, "orifmod1_204", "orifmod2_204"});
    }
};

TEST_P(OrifmodKonvertierung, AnOlderSetConvertsOntoTheStandardOf204) {
    host::TDLLModul& m = Oeffnen("ORF1");
    EXPECT_EQ(m.ParamInhaltVonName("UMWERTUNG.KZAHL_TYP"), GetParam().Verfahren);
    EXPECT_EQ(ParameterNachPfad(m.Parameter, {"Umwertung", "Gasart"}), nullptr);
    P(m, {"Blendenmessung", "Rohrinnendurchmesser D20"}).SetInhalt("300");
    ASSERT_TRUE(hosttest::Speichern());

    ASSERT_TRUE(hosttest::Konvertiert(Datei_, "KIVO-O", "2.04"));
    hosttest::InhalteErwarten(Modul("ORF1"), {{"BLENDE.DROHR", "300 mm"},
                                              {"BLENDE.ISOxx91", "ISO 5167-1-98"},
                                              {"UMWERTUNG.KZAHL_TYP", GetParam().Verfahren},
                                              {"ALLGEMEIN.INTERVNAME1_1", "Blende Nord"},
                                              // Only 2.04 has the Sutherland constant: it keeps its start value.
                                              {"BLENDE.SUTHERLAND", "0"}});
    EXPECT_EQ(Modul("ORF2").ParamInhaltVonName("BLENDE.ZWEIFAHRTRICHTUNGEN"), "Ja");
    const std::string ziel = Pfad("station_204.kvp");
    ASSERT_TRUE(hosttest::Speichern(ziel));
    hosttest::GespeichertErwarten(ziel, {{"Inhalt", "Version", "2.04"}, {"O-RF1_Blende", "dRohr_Mantisse", "3"}});
}

INSTANTIATE_TEST_SUITE_P(Versionen, OrifmodKonvertierung,
                         ::testing::Values(TAltversion{"2.00", "201", "SGERG-88 mit dv"},
                                           TAltversion{"1.05", "105", "AGA NX 19 mod"}),
                         [](const auto& info) { return std::string("V") + info.param.Edition; });

} // namespace
