// The test family in the host core, walked with the host tests' helpers: the
// German deliverable alone in a device of its own, a parameter set by its
// caption path, the set saved, the file read and the set opened again.
#include "framework/testing/tplugin.h"

#include "host/core/Katalog.h"
#include "host/tests/Mustergeraet.h"

#include <filesystem>

namespace {

class ProbeImHost : public hosttest::MustergeraetTest {
protected:
    void SetUp() override {
        MustergeraetTest::SetUp();
        std::filesystem::create_symlink(fwtest::PluginPfad("probe_100", fwtest::TestPluginOrdner()),
                                        Programm() + "probe_100.so");
        Datei_ = KvpSchreiben("probe.kvp", {"[Inhalt]", "Geraet=KIVO-P", "Version=1.00", "Revision=0"});
    }
    static std::string katalog() {
        return "[Global]\r\n[DE]\r\nKIVO-P_V1=1.00\r\nKIVO-P_1.00_INFO=" + host::InfoPruefwert("KIVO-P_1.00_INFO") +
               "\r\nKIVO-P_1.00_M1=PROBE_1.00\r\nKIVO-P_1.00_RAM=2000\r\nKIVO-P_1.00_FLASH=10000\r\n"
               "PROBE_1.00=probe_100.dll\r\n";
    }
};

TEST_F(ProbeImHost, ALimitSetByItsCaptionIsSavedAndReadAgain) {
    host::TDLLModul* m = SatzOeffnen(Datei_, "PROBE", katalog());
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->ModulId, 77);
    // Outside its bounds the limit is refused and keeps its content.
    hosttest::P(*m, {"Allgemein", "Grenze"}).SetInhalt("95");
    EXPECT_EQ(m->ParamInhaltVonName("ALLGEMEIN.GRENZE"), "0");
    hosttest::P(*m, {"Allgemein", "Grenze"}).SetInhalt("50");
    ASSERT_TRUE(hosttest::Speichern());
    hosttest::GespeichertErwarten(Datei_, {{"Probe_Werte", "Grenze_Inhalt", "50"}, {"Probe_Werte", "Modus_Inhalt", "0"}});

    host::TDLLModul* wieder = SatzOeffnen(Datei_, "PROBE", katalog());
    ASSERT_NE(wieder, nullptr);
    hosttest::InhalteErwarten(*wieder, {{"ALLGEMEIN.GRENZE", "50"}, {"ALLGEMEIN.MODUS", "0"}});
}

} // namespace
