// The German deliverables in the host core, with the sample data of data/: a
// parameter set of device KIVO-B opened, edited, saved and opened again; one of
// device KIVO-BX version 3.11 converted onto the standard of version 4.10.
#include "framework/testing/modal.h"

#include "host/tests/Mustergeraet.h"
#include "platform/fileio.h"
#include "platform/inifile.h"

namespace {

using hosttest::P;
using hosttest::ParameterNachPfad;

class BasisImHost : public hosttest::MustergeraetTest {
protected:
    BasisImHost() : MustergeraetTest({"KIVO-B", "4.10", {"basis_410"}, "BASIS"}) {}
};

TEST_F(BasisImHost, AParameterSetOfTheDeviceOpensEditsSavesAndReopens) {
    host::TDLLModul& m = Oeffnen();
    EXPECT_EQ(m.ModulId, 1);
    hosttest::InhalteErwarten(m, {{"EAKARTE1", "Ostrel"},
                                  {"EAKARTE0", "Display (Typ 0)"},
                                  {"EAKANAL_1_0.REFSTRING", "Zaehler 1"},
                                  {"ZEITSYNC.ZEITSYNCFENSTER", "56 Sek."}});

    P(m, {"Allgemeine Parameter", "Bearbeiter der Parametrierung"}).SetInhalt("Prüfstand");
    // A second channel gets a kind; its object takes the device's defaults.
    host::TDLLParameter& kanal = P(m, {"Kartenplatz 1", "Kanal 2"});
    fwtest::AuswahlTreffen("Impuls-Eingang");
    ASSERT_TRUE(kanal.DialogAusfuehren(false));
    ASSERT_TRUE(hosttest::Speichern());

    EXPECT_TRUE(platform::IniFile(Datei_).sectionExists("Basissystem_Impulseingang Karte 1 Kanal 1"));
    hosttest::GespeichertErwarten(Datei_, {{"Basissystem_Impulseingang Karte 1 Kanal 1", "CP_Mantisse", "1"},
                                           {"Basissystem_SysManager", "Bearbeiter_Inhalt", "Pruefstand"}});

    hosttest::InhalteErwarten(Oeffnen(), {{"ALLGEMEIN.BEARBEITER", "Pruefstand"},
                                          {"EAKANAL_1_1.REFSTRING", "Impulseingang 1, 2"},
                                          {"EAKANAL_1_0.REFSTRING", "Zaehler 1"},
                                          {"EAKANAL_1_1.CP", "1 Imp./m³"}});
}

// Device KIVO-BX: basis_311 for version 3.11, basis_410 for 4.10.
class BasisKonvertierung : public hosttest::MustergeraetTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        PluginsBereitstellen({"basis_311", "basis_400", "basis_410"});
        for (const char* v : {"3.11", "4.00", "4.10"}) VorgabenBereitstellen("KIVO-BX", v);
    }
};

TEST_F(BasisKonvertierung, AParameterSetOf311ConvertsOntoTheStandardOf410) {
    const std::string alt = StandardKopieren("KIVO-BX", "3.11", "station_311.kvp");
    host::TDLLModul* m = SatzOeffnen(alt, "BASIS");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->ParamInhaltVonName("EAKARTE1"), "Dalvet");
    // What only the 3.11 edition has: the one energy unit choice and the bus
    // switch in the DSfG block.
    P(*m, {"Allgemeine Parameter", "Einheit für Energie"}).SetInhalt("Hon in MJ/m³, E in GJ");
    P(*m, {"DSfG", "DSfG-Bus vorhanden"}).SetInhalt("Ja");
    P(*m, {"DSfG", "Instanz 1", "EADR"}).SetInhalt("A");
    P(*m, {"Allgemeine Parameter", "Bearbeiter der Parametrierung"}).SetInhalt("Umbau");
    ASSERT_TRUE(hosttest::Speichern());
    // The record's unit choices, shown nowhere in 3.11, hold the units of its energy choice.
    hosttest::GespeichertErwarten(alt, {{"Basissystem_SysManager", "Auswahl_Einheit_Energie_Inhalt", "19"},
                                        {"Basissystem_SysManager", "Auswahl_Einheit_Brennwert_Inhalt", "16"},
                                        {"Basissystem_SysManager", "Auswahl_Einheit_Leistung_Inhalt", "20"},
                                        {"Basissystem_SysManager", "Auswahl_Einheit_Dichte_Inhalt", "5"}});

    // As the main window converts: the standard of the new version is opened,
    // then the saved set is read into it converted.
    ASSERT_TRUE(hosttest::StandardOeffnen("KIVO-BX", "4.10"));
    host::TDLLModul& neu = hosttest::Modul("BASIS");
    EXPECT_EQ(neu.ParamInhaltVonName("EAKARTE1"), "Ostrel");
    host::Datei->Dateiname = alt;
    host::Datei->KonvertiertLesen();

    hosttest::InhalteErwarten(neu, {{"EAKARTE1", "Dalvet"},
                                    {"EAKANAL_1_0.REFSTRING", "Zaehler 1"},
                                    {"ALLGEMEIN.BEARBEITER", "Umbau"},
                                    // The energy choice's item is the unit scheme of 4.10; the unit choices follow it.
                                    {"ALLGEMEIN.EINHEIT_VOREINSTELLUNG", "International (GJ)"}});
    // The bus switch now sits in the interface block, on the same item.
    EXPECT_NE(ParameterNachPfad(neu.Parameter, {"Schnittstellenausstattung", "DSfG-Bus vorhanden"}), nullptr);
    hosttest::InhalteErwarten(neu, {{"DSFG.BUS_VORHANDEN", "Ja"}, {"DSFG.INSTANZ1.EADR", "A"}, {"DSFG.SIGANZEIGEN", "Nein"}});
    // Saved as a set of version 4.10.
    const std::string ziel = Pfad("station_410.kvp");
    ASSERT_TRUE(hosttest::Speichern(ziel));
    hosttest::GespeichertErwarten(ziel, {{"Inhalt", "Version", "4.10"},
                                         {"Basissystem_SysManager", "EinheitEnergie_Inhalt", "3"},
                                         {"Basissystem_SysManager", "Auswahl_Einheit_Energie_Inhalt", "19"},
                                         // The power unit the 3.11 set's modules use (GJ/h).
                                         {"Basissystem_SysManager", "Auswahl_Einheit_Leistung_Inhalt", "20"}});
}

} // namespace

// The sample set saved through one document has the bytes of the save in which the
// plug-in read and rewrote the file itself.
TEST_F(BasisImHost, TheSampleSetSavesTheBytesOfTheSaveThroughTheDisk) {
    host::TDLLModul& m = Oeffnen();
    EXPECT_TRUE(platform::usesIniDocuments(m.InstanzHandle()));
    ASSERT_TRUE(host::Datei->Speichern(host::ModusNormal));
    EXPECT_EQ(platform::readFile(Datei_),
              hosttest::SpeichernUeberDiePlatte(*host::Datei, Pfad("platte.kvp"), host::ModusNormal));
}
