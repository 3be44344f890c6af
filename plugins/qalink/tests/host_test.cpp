// The sample device KIVO-GQ in the host core: the base system, the gas-quality
// link module and the monitoring 1.1 opened from their standard, both
// gas-quality modules edited, saved and opened again. Until the monitoring
// 1.1 deliverable is built beside the program, the device opens without it.
#include "host/core/Startdaten.h"
#include "host/core/TDLLModul.h"
#include "host/core/TDLLParameter.h"
#include "host/core/TDatei.h"
#include "host/tests/Testumgebung.h"
#include "platform/fileio.h"
#include "platform/inifile.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace {

using hosttest::ParameterNachPfad;

class QaLinkImHost : public hosttest::MusterGeraetTest {
protected:
    void SetUp() override {
        MusterGeraetTest::SetUp();
        mitUeberwachung_ = fs::exists(std::string(KIVO_BIN_DIR) + "/supvmod_101.so");
        std::vector<std::string> plugins = {"basis_410.so", "qalink200.so"};
        if (mitUeberwachung_) plugins.push_back("supvmod_101.so");
        Einrichten(KIVO_BIN_DIR, KIVO_DATA_DIR, plugins, "KIVO-GQ", "2.00");
        if (mitUeberwachung_) return;
        // The catalogue without the monitoring module, beside the sample data.
        std::string katalog = platform::readFile(std::string(KIVO_DATA_DIR) + "/kaldor.ini");
        const std::string zeile = "KIVO-GQ_2.00_M3=S-UPV_1.01\r\n";
        const auto pos = katalog.find(zeile);
        ASSERT_NE(pos, std::string::npos);
        katalog.erase(pos, zeile.size());
        daten_ = Pfad("katalog");
        fs::create_directories(daten_);
        platform::writeFileAtomic(daten_ + "/kaldor.ini", katalog);
    }
    host::TDLLModul& oeffnen() { return Oeffnen("QA-LINK"); }
    host::TDLLParameter& P(host::TDLLModul& m, const std::vector<std::string>& pfad) {
        host::TDLLParameter* p = ParameterNachPfad(m.Parameter, pfad);
        if (!p) throw std::runtime_error("no parameter " + pfad.back());
        return *p;
    }
    bool mitUeberwachung_ = false;
};

TEST_F(QaLinkImHost, TheSampleDeviceOpensEditsSavesAndReopens) {
    host::TDLLModul& m = oeffnen();
    EXPECT_EQ(m.ModulId, 18);
    EXPECT_EQ(m.ParamInhaltVonName("Gasqualitaet.EADR1"), "A");
    EXPECT_EQ(m.ParamInhaltVonName("GASQUA_ID1TYP"), "Prozess-GC");
    EXPECT_EQ(m.ParamInhaltVonName("GASQUA_HON1.HONALARMUNTEN"), "8,4 kWh/m³");
    EXPECT_EQ(P(m, {"Gasbeschaffenheit 1"}).Inhalt(), "verwendet");
    EXPECT_EQ(P(m, {"Gasbeschaffenheit 2"}).Inhalt(), "abgeschaltet");

    P(m, {"Gasbeschaffenheit 2", "EADR"}).SetInhalt("C");
    P(m, {"Gasbeschaffenheit 1", "Brennwert", "obere Alarmgrenze Hon"}).SetInhalt("13,5");
    // Refused: below the lower limit.
    P(m, {"Gasbeschaffenheit 1", "Brennwert", "untere Alarmgrenze Hon"}).SetInhalt("14");
    if (mitUeberwachung_) {
        host::TDLLModul* s = host::Datei->ModulMitName("S-UPV");
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->ParamInhaltVonName("GASQUA.EADR1"), "B");
        P(*s, {"Gasqualität", "EADR 2"}).SetInhalt("D");
    }
    host::Datei->Geaendert = true;
    ASSERT_TRUE(host::Datei->Speichern(host::ModusNormal));
    {
        const platform::IniFile ini(datei_);
        EXPECT_EQ(ini.readString("QA-LINK_Gasqualitaet2", "EADR1_Inhalt"), "67");
        EXPECT_EQ(ini.readString("QA-LINK_Gasqualitaet", "HonAlarmOben_Mantisse"), "135");
        EXPECT_EQ(ini.readString("QA-LINK_Gasqualitaet", "HonAlarmUnten_Mantisse"), "84");
        if (mitUeberwachung_) EXPECT_EQ(ini.readString("S-UPV_Gasqualitaet", "EADR2_Inhalt"), "68");
    }

    host::TDLLModul& wieder = oeffnen();
    EXPECT_EQ(P(wieder, {"Gasbeschaffenheit 2"}).Inhalt(), "verwendet");
    EXPECT_EQ(wieder.ParamInhaltVonName("Gasqualitaet2.EADR1"), "C");
    EXPECT_EQ(wieder.ParamInhaltVonName("GASQUA_HON1.HONALARMOBEN"), "13,5 kWh/m³");
    EXPECT_EQ(wieder.ParamInhaltVonName("GASQUA_ID1BAUJAHR"), "2019");
    if (mitUeberwachung_) EXPECT_EQ(host::Datei->ModulMitName("S-UPV")->ParamInhaltVonName("GASQUA.EADR2"), "D");
}

} // namespace
