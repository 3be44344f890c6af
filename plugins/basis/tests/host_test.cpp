// The German deliverables in the host core, with the sample data of data/: a
// parameter set of device KIVO-B opened, edited, saved and opened again; one of
// device KIVO-BX version 3.11 converted onto the standard of version 4.10.
#include "framework/testing/modal.h"
#include "framework/testing/tempordner.h"
#include "framework/testing/tplugin.h"

#include "host/core/TDLLModul.h"
#include "host/core/TDLLParameter.h"
#include "host/core/TDatei.h"
#include "host/core/Startdaten.h"
#include "host/tests/Mustergeraet.h"
#include "platform/fileio.h"
#include "platform/inifile.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace {

std::string katalog() { return hosttest::MusterKatalog(); }

using hosttest::ParameterNachPfad;

class BasisImHost : public hosttest::MustergeraetTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        Bereitstellen("KIVO-B", "4.10", {"basis_410"});
    }
    host::TDLLModul& oeffnen() { return Oeffnen("BASIS"); }
};

TEST_F(BasisImHost, AParameterSetOfTheDeviceOpensEditsSavesAndReopens) {
    host::TDLLModul& m = oeffnen();
    EXPECT_EQ(m.ModulId, 1);
    EXPECT_EQ(m.ParamInhaltVonName("EAKARTE1"), "Ostrel");
    EXPECT_EQ(m.ParamInhaltVonName("EAKARTE0"), "Display (Typ 0)");
    EXPECT_EQ(m.ParamInhaltVonName("EAKANAL_1_0.REFSTRING"), "Zaehler 1");
    EXPECT_EQ(m.ParamInhaltVonName("ZEITSYNC.ZEITSYNCFENSTER"), "56 Sek.");

    host::TDLLParameter* bearbeiter = ParameterNachPfad(m.Parameter, {"Allgemeine Parameter", "Bearbeiter der Parametrierung"});
    ASSERT_NE(bearbeiter, nullptr);
    bearbeiter->SetInhalt("Prüfstand");
    // A second channel gets a kind; its object takes the device's defaults.
    host::TDLLParameter* kanal = ParameterNachPfad(m.Parameter, {"Kartenplatz 1", "Kanal 2"});
    ASSERT_NE(kanal, nullptr);
    fwtest::AuswahlTreffen("Impuls-Eingang");
    ASSERT_TRUE(kanal->DialogAusfuehren(false));
    host::Datei->Geaendert = true;
    ASSERT_TRUE(host::Datei->Speichern(host::ModusNormal));

    const platform::IniFile ini(Datei_);
    EXPECT_TRUE(ini.sectionExists("Basissystem_Impulseingang Karte 1 Kanal 1"));
    EXPECT_EQ(ini.readString("Basissystem_Impulseingang Karte 1 Kanal 1", "CP_Mantisse"), "1");
    EXPECT_EQ(ini.readString("Basissystem_SysManager", "Bearbeiter_Inhalt"), "Pruefstand");

    host::TDLLModul& wieder = oeffnen();
    EXPECT_EQ(wieder.ParamInhaltVonName("ALLGEMEIN.BEARBEITER"), "Pruefstand");
    EXPECT_EQ(wieder.ParamInhaltVonName("EAKANAL_1_1.REFSTRING"), "Impulseingang 1, 2");
    EXPECT_EQ(wieder.ParamInhaltVonName("EAKANAL_1_0.REFSTRING"), "Zaehler 1");
    EXPECT_EQ(wieder.ParamInhaltVonName("EAKANAL_1_1.CP"), "1 Imp./m³");
}

// Device KIVO-BX: basis_311 for version 3.11, basis_410 for 4.10.
class BasisKonvertierung : public hosttest::HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        for (const char* so : {"basis_311.so", "basis_400.so", "basis_410.so"})
            fs::create_symlink(std::string(KIVO_BIN_DIR) + "/" + so, Programm() + so);
        ProgrammHierher();
        vorgaben_ = fs::path(Programm()) / "KIVO-BX";
        for (const char* v : {"3.11", "4.00", "4.10"}) {
            fs::create_directories(vorgaben_ / v);
            fs::copy_file(std::string(KIVO_DATA_DIR) + "/KIVO-BX/" + v + "/variabel.kvp", vorgaben_ / v / "variabel.kvp",
                          fs::copy_options::overwrite_existing);
        }
    }
    static std::string standard(const std::string& version) {
        return std::string(KIVO_DATA_DIR) + "/DE/KIVO-BX/" + version + "/Standard.KVP";
    }
    fs::path vorgaben_;
};

TEST_F(BasisKonvertierung, AParameterSetOf311ConvertsOntoTheStandardOf410) {
    Starten(katalog());
    const std::string alt = Pfad("station_311.kvp");
    fs::copy_file(standard("3.11"), alt);
    host::Datei->Dateiname = alt;
    ASSERT_TRUE(host::Datei->Oeffnen());
    host::TDLLModul* m = host::Datei->ModulMitName("BASIS");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->ParamInhaltVonName("EAKARTE1"), "Dalvet");
    // What only the 3.11 edition has: the one energy unit choice and the bus
    // switch in the DSfG block.
    host::TDLLParameter* energie = ParameterNachPfad(m->Parameter, {"Allgemeine Parameter", "Einheit für Energie"});
    ASSERT_NE(energie, nullptr);
    energie->SetInhalt("Hon in MJ/m³, E in GJ");
    host::TDLLParameter* bus = ParameterNachPfad(m->Parameter, {"DSfG", "DSfG-Bus vorhanden"});
    ASSERT_NE(bus, nullptr);
    bus->SetInhalt("Ja");
    ParameterNachPfad(m->Parameter, {"DSfG", "Instanz 1", "EADR"})->SetInhalt("A");
    ParameterNachPfad(m->Parameter, {"Allgemeine Parameter", "Bearbeiter der Parametrierung"})->SetInhalt("Umbau");
    host::Datei->Geaendert = true;
    ASSERT_TRUE(host::Datei->Speichern(host::ModusNormal));

    // As the main window converts: the standard of the new version is opened,
    // then the saved set is read into it converted.
    host::Datei = std::make_unique<host::TDatei>();
    host::Datei->Geraet = "KIVO-BX";
    host::Datei->Version = "4.10";
    ASSERT_TRUE(host::Datei->StandardOeffnen(standard("4.10")));
    host::TDLLModul* neu = host::Datei->ModulMitName("BASIS");
    ASSERT_NE(neu, nullptr);
    EXPECT_EQ(neu->ParamInhaltVonName("EAKARTE1"), "Ostrel");
    host::Datei->Dateiname = alt;
    host::Datei->KonvertiertLesen();

    EXPECT_EQ(neu->ParamInhaltVonName("EAKARTE1"), "Dalvet");
    EXPECT_EQ(neu->ParamInhaltVonName("EAKANAL_1_0.REFSTRING"), "Zaehler 1");
    EXPECT_EQ(neu->ParamInhaltVonName("ALLGEMEIN.BEARBEITER"), "Umbau");
    // The energy choice's item is the unit scheme of 4.10; the unit choices follow it.
    EXPECT_EQ(neu->ParamInhaltVonName("ALLGEMEIN.EINHEIT_VOREINSTELLUNG"), "International (GJ)");
    // The bus switch now sits in the interface block, on the same item.
    EXPECT_NE(ParameterNachPfad(neu->Parameter, {"Schnittstellenausstattung", "DSfG-Bus vorhanden"}), nullptr);
    EXPECT_EQ(neu->ParamInhaltVonName("DSFG.BUS_VORHANDEN"), "Ja");
    EXPECT_EQ(neu->ParamInhaltVonName("DSFG.INSTANZ1.EADR"), "A");
    EXPECT_EQ(neu->ParamInhaltVonName("DSFG.SIGANZEIGEN"), "Nein");
    // Saved as a set of version 4.10.
    const std::string ziel = Pfad("station_410.kvp");
    host::Datei->Dateiname = ziel;
    ASSERT_TRUE(host::Datei->Speichern(host::ModusNormal));
    const platform::IniFile ini(ziel);
    EXPECT_EQ(ini.readString("Inhalt", "Version"), "4.10");
    EXPECT_EQ(ini.readString("Basissystem_SysManager", "EinheitEnergie_Inhalt"), "3");
    EXPECT_EQ(ini.readString("Basissystem_SysManager", "Auswahl_Einheit_Energie_Inhalt"), "19");
}

} // namespace

// The sample set saved through one document has the bytes of the save in which the
// plug-in read and rewrote the file itself.
TEST_F(BasisImHost, TheSampleSetSavesTheBytesOfTheSaveThroughTheDisk) {
    host::TDLLModul& m = oeffnen();
    EXPECT_TRUE(platform::usesIniDocuments(m.InstanzHandle()));
    ASSERT_TRUE(host::Datei->Speichern(host::ModusNormal));
    EXPECT_EQ(platform::readFile(Datei_),
              hosttest::SpeichernUeberDiePlatte(*host::Datei, Pfad("platte.kvp"), host::ModusNormal));
}
