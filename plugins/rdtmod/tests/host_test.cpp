// The sample device KIVO-R (base system and rdtmod_403) in the host core: its
// standard opened with the device's defaults file, edited, saved and opened
// again.
#include "host/tests/Mustergeraet.h"
#include "platform/inifile.h"

namespace {

using hosttest::ParameterNachPfad;

class RdtImHost : public hosttest::MustergeraetTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        Bereitstellen("KIVO-R", "1.00", {"basis_410", "rdtmod_403"});
    }
};

TEST_F(RdtImHost, TheSampleDeviceOpensEditsSavesAndReopens) {
    host::TDLLModul& m = Oeffnen("RDTMOD");
    EXPECT_EQ(m.ModulId, 5);
    EXPECT_EQ(m.ParamInhaltVonName("ALLGEMEIN.ANSCHLUSSTYP"), "Modem");
    EXPECT_EQ(m.ParamInhaltVonName("SAP1.ZENTRALE"), "ZENTRALE");
    EXPECT_EQ(m.ParamInhaltVonName("SAP1.MASKE"), "AB");
    // The modem items come from the defaults file.
    EXPECT_EQ(m.ParamInhaltVonName("MODEM.MODEMNAME"), "Standard-Wahlmodem");
    EXPECT_EQ(m.ParamInhaltVonName("MODEM.MODEMTYP"), "Wahlmodem");
    EXPECT_EQ(m.ParamInhaltVonName("MODEM.HANGUP"), "ATH0");

    host::TDLLParameter* modem = ParameterNachPfad(m.Parameter, {"Modem", "Modemname"});
    ASSERT_NE(modem, nullptr);
    modem->SetInhalt("Siemens M20");
    host::TDLLParameter* zentrale = ParameterNachPfad(m.Parameter, {"Teilnehmer 2", "Zentralekennung"});
    ASSERT_NE(zentrale, nullptr);
    zentrale->SetInhalt("LEITSTELLE");
    host::TDLLParameter* pin = ParameterNachPfad(m.Parameter, {"DFÜ-Parameter", "PIN"});
    ASSERT_NE(pin, nullptr);
    pin->SetInhalt("2468");
    host::Datei->Geaendert = true;
    ASSERT_TRUE(host::Datei->Speichern(host::ModusNormal));

    const platform::IniFile ini(Datei_);
    EXPECT_EQ(ini.readString("RDTMOD_MODEM", "Modemname_Inhalt"), "M20");
    EXPECT_EQ(ini.readString("RDTMOD_MODEM", "Modemtyp_Inhalt"), "6");
    EXPECT_EQ(ini.readString("RDTMOD_SAP2", "Zentralekennung_Inhalt"), "LEITSTELLE");
    EXPECT_EQ(ini.readString("RDTMOD_DFUE", "PIN_Inhalt"), "1357");

    host::TDLLModul& wieder = Oeffnen("RDTMOD");
    EXPECT_EQ(wieder.ParamInhaltVonName("SAP2.ZENTRALE"), "LEITSTELLE");
    EXPECT_EQ(wieder.ParamInhaltVonName("MODEM.MODEMNAME"), "Siemens M20");
    EXPECT_EQ(wieder.ParamInhaltVonName("DFUE.PIN"), "****");
    EXPECT_EQ(wieder.ParamInhaltVonName("MODEM.INIT_SINGLE_NUMBERING"), "AT+CBST=71,0,1");
}

} // namespace
