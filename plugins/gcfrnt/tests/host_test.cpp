// The sample device KIVO-G in the host core: the base system with the front
// end and the simulation opened from their standard, edited, saved and opened
// again; the front end's channel import matched against the base system.
#include "host/tests/Mustergeraet.h"

namespace {

using hosttest::P;

class GcfrntImHost : public hosttest::MustergeraetTest {
protected:
    GcfrntImHost() : MustergeraetTest({"KIVO-G", "1.00", {"basis_410", "gcfrnt_106_e", "qasim201"}, "GCFRNT"}) {}
    // The links the host offers for the front end's channel import.
    static std::vector<std::string> kanaele(host::TDLLModul& m) {
        std::vector<std::string> angebot;
        P(m, {"General", "Use channel"}).MoeglicheInhalte(angebot);
        return angebot;
    }
    // What the base system offers for those criteria.
    static std::vector<std::string> basis(const std::vector<std::string>& kriterien) {
        std::vector<std::string> t;
        hosttest::Modul("BASIS").ExportWerteLesen(kriterien, t);
        return t;
    }
};

TEST_F(GcfrntImHost, TheSampleDeviceOpensEditsSavesAndReopens) {
    host::TDLLModul& m = Oeffnen();
    EXPECT_EQ(m.ModulId, 24);
    hosttest::InhalteErwarten(m, {{"GCFRNT.PROTOKOLL", "Modbus RTU"},
                                  {"GCFRNT.MODUS", "C9 with CH-dew point calculation"},
                                  {"Berechnungen A.PNORM", "1,01325 bar"}});
    host::TDLLModul* sim = host::Datei->ModulMitName("QASIM");
    ASSERT_NE(sim, nullptr);
    EXPECT_EQ(sim->ParamInhaltVonName("ALLGEMEIN 1.NAME"), "Uebergabe Nord");

    // The serial protocol channels of the base system, then its sockets.
    std::vector<std::string> seriell = basis({"Datentyp=7", "Art=6", "Prot=SER"});
    std::vector<std::string> sockets = basis({"Datentyp=7", "Art=10"});
    ASSERT_FALSE(sockets.empty());
    EXPECT_NE(seriell, sockets);
    seriell.insert(seriell.begin(), "0.0.0");
    sockets.insert(sockets.begin(), "0.0.0");
    EXPECT_EQ(kanaele(m), seriell);
    P(m, {"General", "Protocol"}).SetInhalt("Modbus TCP");
    EXPECT_EQ(kanaele(m), sockets);
    P(m, {"General", "GC IP address"}).SetInhalt("10.0.0.7");
    P(m, {"Data logging", "Hourly mean of gas values stream A"}).SetInhalt("Zielwerte A");
    ASSERT_TRUE(hosttest::Speichern());

    hosttest::GespeichertErwarten(Datei_, {{"GC-FRNT_Allgemein", "Protokoll_Inhalt", "4"},
                                           {"GC-FRNT_Archiv", "NameStundenZiel_A_Inhalt", "Zielwerte A"}});

    host::TDLLModul& wieder = Oeffnen();
    hosttest::InhalteErwarten(wieder, {{"GCFRNT.PROTOKOLL", "Modbus TCP"},
                                       {"GCFRNT.ZIEL_IP", "10.0.0.7"},
                                       {"ARCHIV.StundenZiel_A", "Zielwerte A"}});
    EXPECT_EQ(kanaele(wieder), sockets);
    EXPECT_EQ(hosttest::Modul("QASIM").ParamInhaltVonName("ALLGEMEIN 1.NAME"), "Uebergabe Nord");
}

} // namespace
