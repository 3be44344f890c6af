// The sample device KIVO-GZ in the host core: the base system and gaszaehler_105
// opened from the standard of data/, a meter added, saved and opened again.
#include "gz_test.h"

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

class GaszaehlerImHost : public hosttest::HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        for (const char* so : {"basis_410.so", "gaszaehler_105.so"})
            fs::create_symlink(std::string(KIVO_BIN_DIR) + "/" + so, Programm() + so);
        // The plug-ins look for their defaults beside the running program: here
        // the test's own program folder.
        ProgrammHierher();
        const fs::path vorgaben = fs::path(Programm()) / "KIVO-GZ" / "1.05";
        fs::create_directories(vorgaben);
        fs::copy_file(std::string(KIVO_DATA_DIR) + "/KIVO-GZ/1.05/variabel.kvp", vorgaben / "variabel.kvp");
        datei_ = Pfad("station.kvp");
        fs::copy_file(std::string(KIVO_DATA_DIR) + "/DE/KIVO-GZ/1.05/Standard.KVP", datei_);
    }
    host::TDLLModul& oeffnen() {
        Starten(platform::readFile(std::string(KIVO_DATA_DIR) + "/kaldor.ini"));
        host::Datei->Dateiname = datei_;
        EXPECT_TRUE(host::Datei->Oeffnen());
        host::TDLLModul* m = host::Datei->ModulMitName("GASZAEHLER");
        EXPECT_NE(m, nullptr);
        return *m;
    }
    std::string datei_;
};

TEST_F(GaszaehlerImHost, TheSampleDeviceOpensTakesAMeterSavesAndReopens) {
    host::TDLLModul& m = oeffnen();
    EXPECT_EQ(m.ModulId, 26);
    EXPECT_EQ(m.ParamInhaltVonName("GASZAEHLER1.BEZEICHNUNG"), "Strang 1");
    // Links are shown by the names of the exports they reach.
    EXPECT_EQ(m.ParamInhaltVonName("SUMMENZAEHLER3.IMP_GASZAEHLER1"), "Einzelzähler Strang 1");
    EXPECT_EQ(m.ParamInhaltVonName("GASZAEHLER2.IMP_GASBESCHAFFENHEIT"), "Umrechnungsfaktor Erdgas H");
    EXPECT_EQ(m.ParamInhaltVonName("GASBESCHAFFENHEIT4.KZAHL_KONST"), "0,95");

    host::TDLLParameter* sammlung = hosttest::ParameterNachPfad(m.Parameter, {"Einzelzähler"});
    ASSERT_NE(sammlung, nullptr);
    gztest::NaechstesFensterBeantworten(std::make_shared<gztest::TGesehen>(), "Strang 3");
    ASSERT_TRUE(sammlung->DialogAusfuehren(false));
    // The new meter takes the template of the defaults file.
    EXPECT_EQ(m.ParamInhaltVonName("GASZAEHLER5.MAXTIME"), "300 Sek.");
    EXPECT_EQ(m.ParamInhaltVonName("GASZAEHLER5.STELLEN"), "9");
    host::Datei->Geaendert = true;
    ASSERT_TRUE(host::Datei->Speichern(host::ModusNormal));

    const platform::IniFile ini(datei_);
    EXPECT_EQ(ini.readString("GASZAEHLER_Gaszaehler 5", "Bezeichnung_Inhalt"), "Strang 3");

    // Read in file order and numbered afresh: the meters first; the links keep
    // their data points.
    host::TDLLModul& wieder = oeffnen();
    EXPECT_EQ(wieder.ParamInhaltVonName("GASZAEHLER1.BEZEICHNUNG"), "Strang 1");
    EXPECT_EQ(wieder.ParamInhaltVonName("GASZAEHLER3.BEZEICHNUNG"), "Strang 3");
    EXPECT_EQ(wieder.ParamInhaltVonName("SUMMENZAEHLER4.BEZEICHNUNG"), "Station");
    EXPECT_EQ(wieder.ParamInhaltVonName("SUMMENZAEHLER4.IMP_GASZAEHLER2"), "Einzelzähler Strang 2");
    EXPECT_EQ(wieder.ParamInhaltVonName("GASBESCHAFFENHEIT5.BEZEICHNUNG"), "Erdgas H");
    EXPECT_EQ(wieder.ParamInhaltVonName("GASZAEHLER2.IMP_GASBESCHAFFENHEIT"), "Umrechnungsfaktor Erdgas H");
    EXPECT_EQ(wieder.ParamInhaltVonName("GASZAEHLER5.BEZEICHNUNG"), "<UNBEKANNTER PARAMETER>");
}

} // namespace
