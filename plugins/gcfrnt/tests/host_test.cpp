// The sample device KIVO-G in the host core: the base system with the front
// end and the simulation opened from their standard, edited, saved and opened
// again; the front end's channel import matched against the base system.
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

class GcfrntImHost : public hosttest::HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        for (const char* so : {"basis_410.so", "gcfrnt_106_e.so", "qasim201.so"})
            fs::create_symlink(std::string(KIVO_BIN_DIR) + "/" + so, Programm() + so);
        // The base system looks for its defaults beside the program.
        ProgrammHierher();
        vorgaben_ = fs::path(Programm()) / "KIVO-G";
        fs::create_directories(vorgaben_ / "1.00");
        fs::copy_file(std::string(KIVO_DATA_DIR) + "/KIVO-G/1.00/variabel.kvp", vorgaben_ / "1.00" / "variabel.kvp",
                      fs::copy_options::overwrite_existing);
        datei_ = Pfad("station.kvp");
        fs::copy_file(std::string(KIVO_DATA_DIR) + "/DE/KIVO-G/1.00/Standard.KVP", datei_);
    }
    host::TDLLModul& oeffnen() {
        Starten(platform::readFile(std::string(KIVO_DATA_DIR) + "/kaldor.ini"));
        host::Datei->Dateiname = datei_;
        EXPECT_TRUE(host::Datei->Oeffnen());
        host::TDLLModul* m = host::Datei->ModulMitName("GCFRNT");
        EXPECT_NE(m, nullptr);
        return *m;
    }
    // The links the host offers for the front end's channel import.
    std::vector<std::string> kanaele(host::TDLLModul& m) {
        std::vector<std::string> angebot;
        ParameterNachPfad(m.Parameter, {"General", "Use channel"})->MoeglicheInhalte(angebot);
        return angebot;
    }
    // What the base system offers for those criteria.
    static std::vector<std::string> basis(const std::vector<std::string>& kriterien) {
        std::vector<std::string> t;
        host::Datei->ModulMitName("BASIS")->ExportWerteLesen(kriterien, t);
        return t;
    }
    std::string datei_;
    fs::path vorgaben_;
};

TEST_F(GcfrntImHost, TheSampleDeviceOpensEditsSavesAndReopens) {
    host::TDLLModul& m = oeffnen();
    EXPECT_EQ(m.ModulId, 24);
    EXPECT_EQ(m.ParamInhaltVonName("GCFRNT.PROTOKOLL"), "Modbus RTU");
    EXPECT_EQ(m.ParamInhaltVonName("GCFRNT.MODUS"), "C9 with CH-dew point calculation");
    EXPECT_EQ(m.ParamInhaltVonName("Berechnungen A.PNORM"), "1,01325 bar");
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
    ParameterNachPfad(m.Parameter, {"General", "Protocol"})->SetInhalt("Modbus TCP");
    EXPECT_EQ(kanaele(m), sockets);
    ParameterNachPfad(m.Parameter, {"General", "GC IP address"})->SetInhalt("10.0.0.7");
    ParameterNachPfad(m.Parameter, {"Data logging", "Hourly mean of gas values stream A"})->SetInhalt("Zielwerte A");
    host::Datei->Geaendert = true;
    ASSERT_TRUE(host::Datei->Speichern(host::ModusNormal));

    const platform::IniFile ini(datei_);
    EXPECT_EQ(ini.readString("GC-FRNT_Allgemein", "Protokoll_Inhalt"), "4");
    EXPECT_EQ(ini.readString("GC-FRNT_Archiv", "NameStundenZiel_A_Inhalt"), "Zielwerte A");

    host::TDLLModul& wieder = oeffnen();
    EXPECT_EQ(wieder.ParamInhaltVonName("GCFRNT.PROTOKOLL"), "Modbus TCP");
    EXPECT_EQ(wieder.ParamInhaltVonName("GCFRNT.ZIEL_IP"), "10.0.0.7");
    EXPECT_EQ(wieder.ParamInhaltVonName("ARCHIV.StundenZiel_A"), "Zielwerte A");
    EXPECT_EQ(kanaele(wieder), sockets);
    EXPECT_EQ(host::Datei->ModulMitName("QASIM")->ParamInhaltVonName("ALLGEMEIN 1.NAME"), "Uebergabe Nord");
}

} // namespace
