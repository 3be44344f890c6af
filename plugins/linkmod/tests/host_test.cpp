// The sample device KIVO-X (base system and linkmod_403) in the host core: its
// standard opened with the device's defaults file, a channel created, saved and
// opened again.
#include "host/tests/Mustergeraet.h"
#include "platform/inifile.h"

namespace {

using hosttest::ParameterNachPfad;

class LinkImHost : public hosttest::MustergeraetTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        Bereitstellen("KIVO-X", "1.00", {"basis_410", "linkmod_403"});
    }
};

TEST_F(LinkImHost, TheSampleDeviceOpensGetsAChannelSavesAndReopens) {
    host::TDLLModul& m = Oeffnen("HX-LNK");
    EXPECT_EQ(m.ModulId, 10);
    EXPECT_EQ(m.ParamInhaltVonName("K1.BEZEICHNUNG"), "Leitsystem");
    EXPECT_EQ(m.ParamInhaltVonName("K1.RK512"), "Modbus RTU");
    host::TDLLParameter* kanaele = ParameterNachPfad(m.Parameter, {"Kanäle"});
    ASSERT_NE(kanaele, nullptr);
    ASSERT_TRUE(kanaele->DialogAusfuehren(false));
    m.StrukturGeaendertPruefen();
    // The new channel takes the defaults section of the device's defaults file.
    EXPECT_EQ(m.ParamInhaltVonName("K2.SERBAUDRATE"), "19200 Baud");
    host::Datei->Geaendert = true;
    ASSERT_TRUE(host::Datei->Speichern(host::ModusNormal));

    const platform::IniFile ini(Datei_);
    EXPECT_EQ(ini.readString("HX-LNK_K1_ExportZaehler 3", "ExpShift_Inhalt"), "-3");
    EXPECT_EQ(ini.readString("HX-LNK_K2", "Bedeutung"), "14");
    EXPECT_EQ(ini.readString("HX-LNK_K2", "ExportRegGap_Inhalt"), "4");

    host::TDLLModul& wieder = Oeffnen("HX-LNK");
    EXPECT_EQ(wieder.ParamInhaltVonName("K1.BEZEICHNUNG"), "Leitsystem");
    EXPECT_EQ(wieder.ParamInhaltVonName("K2.RK512"), "Modbus RTU");
    EXPECT_EQ(wieder.ParamInhaltVonName("K2.MASTER_SLAVE"), "Ja");
}

} // namespace
