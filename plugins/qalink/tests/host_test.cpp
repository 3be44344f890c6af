// The sample device KIVO-GQ in the host core: the base system, the gas-quality
// link module and the monitoring 1.1 opened from their standard, both
// gas-quality modules edited, saved and opened again.
#include "host/core/Startdaten.h"
#include "host/core/TDLLModul.h"
#include "host/core/TDLLParameter.h"
#include "host/core/TDatei.h"
#include "host/tests/Testumgebung.h"
#include "platform/inifile.h"

namespace {

using hosttest::ParameterNachPfad;

class QaLinkImHost : public hosttest::MusterGeraetTest {
protected:
    void SetUp() override {
        MusterGeraetTest::SetUp();
        Einrichten(KIVO_BIN_DIR, KIVO_DATA_DIR, {"basis_410.so", "qalink200.so", "supvmod_101.so"}, "KIVO-GQ", "2.00");
    }
    host::TDLLModul& oeffnen() { return Oeffnen("QA-LINK"); }
    host::TDLLParameter& P(host::TDLLModul& m, const std::vector<std::string>& pfad) {
        host::TDLLParameter* p = ParameterNachPfad(m.Parameter, pfad);
        if (!p) throw std::runtime_error("no parameter " + pfad.back());
        return *p;
    }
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
    host::TDLLModul* s = host::Datei->ModulMitName("S-UPV");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->ParamInhaltVonName("GASQUA.EADR1"), "B");
    EXPECT_EQ(s->ParamInhaltVonName("GASQUA.EADR2"), "<unbelegt>");
    P(*s, {"Gasqualität", "EADR 1"}).SetInhalt("E");
    P(*s, {"Gasqualität", "EADR 2"}).SetInhalt("D");
    host::Datei->Geaendert = true;
    ASSERT_TRUE(host::Datei->Speichern(host::ModusNormal));
    {
        const platform::IniFile ini(datei_);
        EXPECT_EQ(ini.readString("QA-LINK_Gasqualitaet2", "EADR1_Inhalt"), "67");
        EXPECT_EQ(ini.readString("QA-LINK_Gasqualitaet", "HonAlarmOben_Mantisse"), "135");
        EXPECT_EQ(ini.readString("QA-LINK_Gasqualitaet", "HonAlarmUnten_Mantisse"), "84");
        EXPECT_EQ(ini.readString("S-UPV_Gasqualitaet", "EADR1_Inhalt"), "69");
        EXPECT_EQ(ini.readString("S-UPV_Gasqualitaet", "EADR2_Inhalt"), "68");
    }

    host::TDLLModul& wieder = oeffnen();
    EXPECT_EQ(P(wieder, {"Gasbeschaffenheit 2"}).Inhalt(), "verwendet");
    EXPECT_EQ(wieder.ParamInhaltVonName("Gasqualitaet2.EADR1"), "C");
    EXPECT_EQ(wieder.ParamInhaltVonName("GASQUA_HON1.HONALARMOBEN"), "13,5 kWh/m³");
    EXPECT_EQ(wieder.ParamInhaltVonName("GASQUA_ID1BAUJAHR"), "2019");
    host::TDLLModul* s2 = host::Datei->ModulMitName("S-UPV");
    ASSERT_NE(s2, nullptr);
    EXPECT_EQ(s2->ParamInhaltVonName("GASQUA.EADR1"), "E");
    EXPECT_EQ(s2->ParamInhaltVonName("GASQUA.EADR2"), "D");
}

} // namespace
