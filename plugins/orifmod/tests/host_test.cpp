// The sample device KIVO-O in the host core: the base system and both
// orifice converters opened from their standard, a zb table imported through
// the gas-name dialog, saved and opened again.
#include "host/core/TDLLModul.h"
#include "host/core/TDLLParameter.h"
#include "host/core/TDatei.h"
#include "host/core/Startdaten.h"
#include "host/tests/Testumgebung.h"
#include "framework/testing/modal.h"
#include "platform/inifile.h"

#include <QFileDialog>

#include <stdexcept>

namespace {

using hosttest::ParameterNachPfad;

class OrifmodImHost : public hosttest::MusterGeraetTest {
protected:
    void SetUp() override {
        MusterGeraetTest::SetUp();
        Einrichten(KIVO_BIN_DIR, KIVO_DATA_DIR, {"basis_410.so", "orifmod1_204.so", "orifmod2_204.so"}, "KIVO-O",
                   "2.04");
    }
    void oeffnen() { Oeffnen("ORF1"); }
    host::TDLLModul& modul(const char* name) {
        host::TDLLModul* m = host::Datei->ModulMitName(name);
        if (!m) throw std::runtime_error(std::string("no module ") + name);
        return *m;
    }
};

TEST_F(OrifmodImHost, BothInstancesOpenImportATableSaveAndReopen) {
    oeffnen();
    host::TDLLModul& eins = modul("ORF1");
    host::TDLLModul& zwei = modul("ORF2");
    EXPECT_EQ(eins.ModulId, 16);
    EXPECT_EQ(zwei.ModulId, 17);
    EXPECT_EQ(eins.ParamInhaltVonName("ALLGEMEIN.UMWERTUNG_AKTIV"), "Ja");
    EXPECT_EQ(zwei.ParamInhaltVonName("ALLGEMEIN.UMWERTUNG_AKTIV"), "Nein");
    EXPECT_EQ(zwei.ParamInhaltVonName("BLENDE.ZWEIFAHRTRICHTUNGEN"), "Ja");
    EXPECT_EQ(eins.ParamInhaltVonName("BLENDE.ISOxx91"), "ISO 5167-2 2003");
    EXPECT_EQ(eins.ParamInhaltVonName("BLENDE.DROHR"), "202,7 mm");
    EXPECT_EQ(eins.ParamInhaltVonName("UMWERTUNG.DATEINAME_GASART"), "Erdgas H Blende Probe");

    // The 3 x 4 sample table chosen in the file dialog.
    host::TDLLParameter* gasart = ParameterNachPfad(eins.Parameter, {"Umwertung", "Gasart"});
    ASSERT_NE(gasart, nullptr);
    const std::string tabelle = std::string(KIVO_DATA_DIR) + "/gastables/orifice_3x4.txt";
    fwtest::ModalBeantworten([&](QWidget* w) {
        auto* d = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(d, nullptr);
        d->selectFile(QString::fromStdString(tabelle));
        static_cast<QDialog*>(d)->accept();
    });
    EXPECT_TRUE(gasart->DialogAusfuehren(false));
    EXPECT_EQ(eins.ParamInhaltVonName("UMWERTUNG.KTABELLE.ANZ_T_STUETZ"), "4");
    host::Datei->Geaendert = true;
    ASSERT_TRUE(host::Datei->Speichern(host::ModusNormal));
    const platform::IniFile ini(datei_);
    EXPECT_EQ(ini.readString("O-RF1_Mengenumwerter", "AnzahlPStuetzstellen_Inhalt"), "3");
    EXPECT_EQ(ini.readString("O-RF2_Blende", "zweiFahrtrichtungen_Inhalt"), "1");

    oeffnen();
    EXPECT_EQ(modul("ORF1").ParamInhaltVonName("UMWERTUNG.KTABELLE.KZAHLEN.KZAHL_3_4"), "0,8512");
    EXPECT_EQ(modul("ORF1").ParamInhaltVonName("UMWERTUNG.KTABELLE.STUETZSTELLEN_P.STUETZSTELLE_3"), "70 bar");
    EXPECT_EQ(modul("ORF1").ParamInhaltVonName("UMWERTUNG.PRUEFSUMME"), "A1B2");
    EXPECT_EQ(modul("ORF2").ParamInhaltVonName("BLENDE.DBLENDE"), "50 mm");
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

class OrifmodKonvertierung : public hosttest::MusterGeraetTest, public ::testing::WithParamInterface<TAltversion> {
protected:
    void SetUp() override {
        MusterGeraetTest::SetUp();
        const std::string e = GetParam().Edition;
        Einrichten(KIVO_BIN_DIR, KIVO_DATA_DIR,
                   {"basis_410.so", "orifmod1_" + e + ".so", "orifmod2_" + e + ".so", "orifmod1_204.so",
                    "orifmod2_204.so"},
                   "KIVO-O", GetParam().Version);
    }
};

TEST_P(OrifmodKonvertierung, AnOlderSetConvertsOntoTheStandardOf204) {
    host::TDLLModul& m = Oeffnen("ORF1");
    EXPECT_EQ(m.ParamInhaltVonName("UMWERTUNG.KZAHL_TYP"), GetParam().Verfahren);
    EXPECT_EQ(ParameterNachPfad(m.Parameter, {"Umwertung", "Gasart"}), nullptr);
    host::TDLLParameter* rohr = ParameterNachPfad(m.Parameter, {"Blendenmessung", "Rohrinnendurchmesser D20"});
    ASSERT_NE(rohr, nullptr);
    rohr->SetInhalt("300");
    host::Datei->Geaendert = true;
    ASSERT_TRUE(host::Datei->Speichern(host::ModusNormal));
    const std::string alt = host::Datei->Dateiname;

    host::Datei = std::make_unique<host::TDatei>();
    host::Datei->Geraet = "KIVO-O";
    host::Datei->Version = "2.04";
    ASSERT_TRUE(host::Datei->StandardOeffnen(std::string(KIVO_DATA_DIR) + "/DE/KIVO-O/2.04/Standard.KVP"));
    host::Datei->Dateiname = alt;
    host::Datei->KonvertiertLesen();
    host::TDLLModul* neu = host::Datei->ModulMitName("ORF1");
    ASSERT_NE(neu, nullptr);
    EXPECT_EQ(neu->ParamInhaltVonName("BLENDE.DROHR"), "300 mm");
    EXPECT_EQ(neu->ParamInhaltVonName("BLENDE.ISOxx91"), "ISO 5167-1-98");
    EXPECT_EQ(neu->ParamInhaltVonName("UMWERTUNG.KZAHL_TYP"), GetParam().Verfahren);
    EXPECT_EQ(neu->ParamInhaltVonName("ALLGEMEIN.INTERVNAME1_1"), "Blende Nord");
    // Only 2.04 has the Sutherland constant: it keeps its start value.
    EXPECT_EQ(neu->ParamInhaltVonName("BLENDE.SUTHERLAND"), "0");
    ASSERT_NE(host::Datei->ModulMitName("ORF2"), nullptr);
    EXPECT_EQ(host::Datei->ModulMitName("ORF2")->ParamInhaltVonName("BLENDE.ZWEIFAHRTRICHTUNGEN"), "Ja");
    const std::string ziel = Pfad("station_204.kvp");
    host::Datei->Dateiname = ziel;
    ASSERT_TRUE(host::Datei->Speichern(host::ModusNormal));
    const platform::IniFile ini(ziel);
    EXPECT_EQ(ini.readString("Inhalt", "Version"), "2.04");
    EXPECT_EQ(ini.readString("O-RF1_Blende", "dRohr_Mantisse"), "3");
}

INSTANTIATE_TEST_SUITE_P(Versionen, OrifmodKonvertierung,
                         ::testing::Values(TAltversion{"2.00", "201", "SGERG-88 mit dv"},
                                           TAltversion{"1.05", "105", "AGA NX 19 mod"}),
                         [](const auto& info) { return std::string("V") + info.param.Edition; });

} // namespace
