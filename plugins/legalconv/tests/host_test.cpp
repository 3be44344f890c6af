// The sample device KIVO-L in the host core: the base system and
// legalconv_210 opened from their standard, edited, saved and opened again.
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

using hosttest::ParameterNachPfad;

class LegalconvImHost : public hosttest::HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        for (const char* so : {"basis_410.so", "legalconv_210.so"})
            fs::create_symlink(std::string(KIVO_BIN_DIR) + "/" + so, Programm() + so);
        // The base system looks for its defaults beside the running program.
        vorgaben_ = fs::read_symlink("/proc/self/exe").parent_path() / "KIVO-L";
        fs::create_directories(vorgaben_ / "2.10");
        fs::copy_file(std::string(KIVO_DATA_DIR) + "/KIVO-L/2.10/variabel.kvp", vorgaben_ / "2.10" / "variabel.kvp",
                      fs::copy_options::overwrite_existing);
        datei_ = Pfad("station.kvp");
        fs::copy_file(std::string(KIVO_DATA_DIR) + "/DE/KIVO-L/2.10/Standard.KVP", datei_);
    }
    void TearDown() override {
        fs::remove_all(vorgaben_);
        HostTest::TearDown();
    }
    host::TDLLModul& oeffnen() {
        Starten(platform::readFile(std::string(KIVO_DATA_DIR) + "/kaldor.ini"));
        host::Datei->Dateiname = datei_;
        EXPECT_TRUE(host::Datei->Oeffnen());
        host::TDLLModul* m = host::Datei->ModulMitName("L7CV");
        EXPECT_NE(m, nullptr);
        return *m;
    }
    std::string datei_;
    fs::path vorgaben_;
};

TEST_F(LegalconvImHost, TheSampleDeviceOpensEditsSavesAndReopens) {
    host::TDLLModul& m = oeffnen();
    EXPECT_EQ(m.ModulId, 2);
    EXPECT_NE(host::Datei->ModulMitName("BASIS"), nullptr);
    EXPECT_EQ(m.ParamInhaltVonName("UMWERTUNG.KZAHL_TYP"), "SGERG-88");
    EXPECT_EQ(m.ParamInhaltVonName("GASZAEHLER.ZAEHLERGROESSE"), "G 250");
    EXPECT_EQ(m.ParamInhaltVonName("DRUCKAUFNEHMER.ALARM_OBEN"), "5 bar");

    host::TDLLParameter* gas = ParameterNachPfad(m.Parameter, {"Umwertung", "Gasbeschaffenheit"});
    ASSERT_NE(gas, nullptr);
    EXPECT_FALSE(gas->Uebersprungen());
    // The method switched to a constant k-number, the constant set.
    host::TDLLParameter* verfahren = ParameterNachPfad(m.Parameter, {"Umwertung", "k-Zahl-Verfahren"});
    ASSERT_NE(verfahren, nullptr);
    verfahren->SetInhalt("k = konst.");
    // The host is told to rebuild its view, where the gas-quality block is left out.
    EXPECT_TRUE(m.StrukturGeaendert());
    m.StrukturGeaendertPruefen();
    gas = ParameterNachPfad(m.Parameter, {"Umwertung", "Gasbeschaffenheit"});
    ASSERT_NE(gas, nullptr);
    EXPECT_TRUE(gas->Uebersprungen());
    host::TDLLParameter* konst = ParameterNachPfad(m.Parameter, {"Umwertung", "konstante k-Zahl"});
    ASSERT_NE(konst, nullptr);
    konst->SetInhalt("0,97");
    ParameterNachPfad(m.Parameter, {"Gaszähler", "Fabrik-Nr."})->SetInhalt("T-0001");
    host::Datei->Geaendert = true;
    ASSERT_TRUE(host::Datei->Speichern(host::ModusNormal));

    const platform::IniFile ini(datei_);
    EXPECT_EQ(ini.readString("L7_CV_Mengenumwerter", "KTyp_Inhalt"), "1");
    EXPECT_EQ(ini.readString("L7_CV_Gaszaehler", "Fabriknr_Inhalt"), "T-0001");

    host::TDLLModul& wieder = oeffnen();
    EXPECT_EQ(wieder.ParamInhaltVonName("UMWERTUNG.KZAHL_TYP"), "k = konst.");
    EXPECT_EQ(wieder.ParamInhaltVonName("UMWERTUNG.KZAHL_KONST"), "0,97");
    EXPECT_EQ(wieder.ParamInhaltVonName("GASZAEHLER.FABRIKNR"), "T-0001");
    EXPECT_EQ(wieder.ParamInhaltVonName("UMWERTUNG.PNORM"), "1,01325 bar");
}

} // namespace
