// The sample device KIVO-L in the host core: the base system and
// legalconv_210 opened from their standard, edited, saved and opened again.
#include "host/core/Startdaten.h"
#include "host/core/TDLLModul.h"
#include "host/core/TDLLParameter.h"
#include "host/core/TDatei.h"
#include "host/tests/Testumgebung.h"
#include "platform/inifile.h"

namespace {

using hosttest::ParameterNachPfad;

class LegalconvImHost : public hosttest::MusterGeraetTest {
protected:
    void SetUp() override {
        MusterGeraetTest::SetUp();
        Einrichten(KIVO_BIN_DIR, KIVO_DATA_DIR, {"basis_410.so", "legalconv_210.so"}, "KIVO-L", "2.10");
    }
    host::TDLLModul& oeffnen() { return Oeffnen("L7CV"); }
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
