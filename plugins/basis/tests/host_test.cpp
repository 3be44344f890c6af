// The German deliverable in the host core: a parameter set of device KIVO-B
// opened, edited, saved and opened again, with the sample data of data/.
#include "plugin.h"

#include "host/core/TDLLModul.h"
#include "host/core/TDLLParameter.h"
#include "host/core/TDatei.h"
#include "host/core/Startdaten.h"
#include "host/tests/Testumgebung.h"
#include "platform/fileio.h"
#include "platform/inifile.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace {

std::string katalog() { return platform::readFile(std::string(KIVO_DATA_DIR) + "/kaldor.ini"); }

host::TDLLParameter* suchen(const std::vector<std::unique_ptr<host::TDLLParameter>>& liste,
                            const std::vector<std::string>& pfad, std::size_t stufe = 0) {
    for (const auto& p : liste)
        if (p->Bezeichnung() == pfad[stufe])
            return stufe + 1 == pfad.size() ? p.get() : suchen(p->Kinder, pfad, stufe + 1);
    return nullptr;
}

class BasisImHost : public hosttest::HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        fs::create_symlink(std::string(KIVO_BIN_DIR) + "/basis_410.so", Programm() + "basis_410.so");
        // The plug-in looks for its defaults beside the running program.
        vorgaben_ = fs::read_symlink("/proc/self/exe").parent_path() / "KIVO-B" / "4.10";
        fs::create_directories(vorgaben_);
        fs::copy_file(std::string(KIVO_DATA_DIR) + "/KIVO-B/4.10/variabel.kvp", vorgaben_ / "variabel.kvp",
                      fs::copy_options::overwrite_existing);
        datei_ = Pfad("station.kvp");
        fs::copy_file(std::string(KIVO_DATA_DIR) + "/DE/KIVO-B/4.10/Standard.KVP", datei_);
    }
    host::TDLLModul& oeffnen() {
        Starten(katalog());
        host::Datei->Dateiname = datei_;
        EXPECT_TRUE(host::Datei->Oeffnen());
        host::TDLLModul* m = host::Datei->ModulMitName("BASIS");
        EXPECT_NE(m, nullptr);
        return *m;
    }
    void TearDown() override {
        fs::remove_all(vorgaben_.parent_path());
        HostTest::TearDown();
    }
    std::string datei_;
    fs::path vorgaben_;
};

TEST_F(BasisImHost, AParameterSetOfTheDeviceOpensEditsSavesAndReopens) {
    host::TDLLModul& m = oeffnen();
    EXPECT_EQ(m.ModulId, 1);
    EXPECT_EQ(m.ParamInhaltVonName("EAKARTE1"), "Ostrel");
    EXPECT_EQ(m.ParamInhaltVonName("EAKARTE0"), "Display (Typ 0)");
    EXPECT_EQ(m.ParamInhaltVonName("EAKANAL_1_0.REFSTRING"), "Zaehler 1");
    EXPECT_EQ(m.ParamInhaltVonName("ZEITSYNC.ZEITSYNCFENSTER"), "56 Sek.");

    host::TDLLParameter* bearbeiter = suchen(m.Parameter, {"Allgemeine Parameter", "Bearbeiter der Parametrierung"});
    ASSERT_NE(bearbeiter, nullptr);
    bearbeiter->SetInhalt("Prüfstand");
    // A second channel gets a kind; its object takes the device's defaults.
    host::TDLLParameter* kanal = suchen(m.Parameter, {"Kartenplatz 1", "Kanal 2"});
    ASSERT_NE(kanal, nullptr);
    basistest::AuswahlTreffen("Impuls-Eingang");
    ASSERT_TRUE(kanal->DialogAusfuehren(false));
    host::Datei->Geaendert = true;
    ASSERT_TRUE(host::Datei->Speichern(host::ModusNormal));

    const platform::IniFile ini(datei_);
    EXPECT_TRUE(ini.sectionExists("Basissystem_Impulseingang Karte 1 Kanal 1"));
    EXPECT_EQ(ini.readString("Basissystem_Impulseingang Karte 1 Kanal 1", "CP_Mantisse"), "1");
    EXPECT_EQ(ini.readString("Basissystem_SysManager", "Bearbeiter_Inhalt"), "Pruefstand");

    host::TDLLModul& wieder = oeffnen();
    EXPECT_EQ(wieder.ParamInhaltVonName("ALLGEMEIN.BEARBEITER"), "Pruefstand");
    EXPECT_EQ(wieder.ParamInhaltVonName("EAKANAL_1_1.REFSTRING"), "Impulseingang 1, 2");
    EXPECT_EQ(wieder.ParamInhaltVonName("EAKANAL_1_0.REFSTRING"), "Zaehler 1");
    EXPECT_EQ(wieder.ParamInhaltVonName("EAKANAL_1_1.CP"), "1 Imp./m³");
}

} // namespace
