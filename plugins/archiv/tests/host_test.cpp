// The archive module in the host core beside a test-only module that offers
// archive-group exports: groups link them and book FLASH_2 memory through the
// host, which computes it with the archive-memory library against the budget.
#include "framework/testing/modal.h"

#include "host/core/TRessourcen.h"
#include "host/tests/Mustergeraet.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <sstream>

namespace fs = std::filesystem;

namespace {

using hosttest::Modul;
using hosttest::P;

std::string Gruppe(int n) { return "Archive group  " + std::to_string(n); }

class ArchivImHost : public hosttest::MustergeraetTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        fs::create_symlink(std::string(KIVO_BIN_DIR) + "/archiv_202_e.so", Programm() + "archiv_202_e.so");
        fs::create_symlink(std::string(KIVO_TEST_PLUGINS) + "/archivquelle.so", Programm() + "archivquelle.so");
        Datei_ = KvpSchreiben("anlage.kvp", {"[Inhalt]", "Geraet=KIVO-A", "Version=1.00", "Revision=0"});
    }
    static std::string Katalog(std::int64_t flash2) {
        return "[Global]\r\n[DE]\r\n"
               "KIVO-A_V1=1.00\r\nKIVO-A_1.00_INFO=9C8D\r\n"
               "KIVO-A_1.00_M1=QUELLE_1.00\r\nKIVO-A_1.00_M2=Archiv_2.02\r\n"
               "KIVO-A_1.00_RAM=10000000\r\nKIVO-A_1.00_FLASH2=" +
               std::to_string(flash2) +
               "\r\n"
               "QUELLE_1.00=archivquelle.dll\r\nArchiv_2.02=archiv_202_e.dll\r\n";
    }
    host::TDLLModul& Oeffnen(std::int64_t flash2) {
        SatzOeffnen(Datei_, "Archiv", Katalog(flash2));
        return Modul("Archiv");
    }
    // The link texts of the source's archive exports.
    static std::vector<std::string> Exporte() {
        host::TDLLModul& q = Modul("QUELLE");
        const char* kriterien = "Datentyp=7\r\nArt=1\r\n";
        std::string text(static_cast<std::size_t>(std::max(q.E.GetLaengeExports(kriterien), 0)) + 1, '\0');
        q.E.GetExportWerte(kriterien, text.data());
        text.resize(std::strlen(text.c_str()));
        std::vector<std::string> z;
        std::istringstream s(text);
        for (std::string l; std::getline(s, l);) {
            if (!l.empty() && l.back() == '\r') l.pop_back();
            if (!l.empty()) z.push_back(l.substr(l.find_last_of(";=\t ") == std::string::npos ? 0 : l.find_last_of(";=\t ") + 1));
        }
        return z;
    }
};

TEST_F(ArchivImHost, ABudgetOfTwoGroupsRefusesTheThird) {
    // The demand of one group of 32 entries of 20 bytes, as the library computes it.
    Oeffnen(0);
    std::int32_t ram = 0, flash = 0;
    host::Datei->Ressourcen->Bedarf(3, 20, 32, ram, flash);
    ASSERT_GT(flash, 0);

    host::TDLLModul& m = Oeffnen(2 * static_cast<std::int64_t>(flash) + flash / 2);
    const std::vector<std::string> exporte = Exporte();
    ASSERT_EQ(exporte.size(), 3u);
    for (const std::string& e : exporte) EXPECT_EQ(e.substr(e.rfind('.')), ".20") << e;

    for (int g = 1; g <= 3; ++g) {
        if (g == 3) fwtest::MeldungBestaetigen();
        P(m, {Gruppe(g), "Assignment"}).SetInhalt(exporte[static_cast<std::size_t>(g - 1)]);
    }
    hosttest::InhalteErwarten(m, {{"Archivgruppe1.LAENGE_EINTRAG", "20"},
                                  {"Archivgruppe2.LAENGE_EINTRAG", "20"},
                                  {"Archivgruppe3.LAENGE_EINTRAG", "0"},
                                  {"Archivgruppe3.IMPGRUPPE", "<unbelegt>"}});
    EXPECT_EQ(host::Datei->Ressourcen->FreiFlash2, flash / 2);

    // Saved and opened again: the two groups keep their links and book again.
    ASSERT_TRUE(hosttest::Speichern());
    hosttest::GespeichertErwarten(Datei_, {{"Archiv_Archivgruppe2", "LaengeEintrag_Inhalt", "20"}});
    host::TDLLModul& wieder = Oeffnen(2 * static_cast<std::int64_t>(flash) + flash / 2);
    hosttest::InhalteErwarten(wieder, {{"Archivgruppe2.IMPGRUPPE", "Archiv 2"}, {"Archivgruppe2.LAENGE_EINTRAG", "20"}});
    EXPECT_EQ(host::Datei->Ressourcen->FreiFlash2, flash / 2);
}

// The sample device: its standard opened, edited, saved and opened again.
class BeispielImHost : public hosttest::MustergeraetTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        // The front end is not built here: the test-only archive source stands in for it.
        fs::create_symlink(std::string(KIVO_TEST_PLUGINS) + "/archivquelle.so", Programm() + "archivquelle.so");
        Bereitstellen("KIVO-AR", "1.00", {"basis_410", "archiv_202_e", "registrierung", "calcmod_200"}, "beispiel.kvp");
    }
    void Oeffnen() {
        std::string katalog = hosttest::MusterKatalog();
        const std::string frontend = "GCFRNT_1.06=gcfrnt_106_e.dll";
        katalog.replace(katalog.find(frontend), frontend.size(), "GCFRNT_1.06=archivquelle.dll");
        SatzOeffnen(Datei_, "CALC", katalog);
    }
};

TEST_F(BeispielImHost, TheSampleDeviceOpensEditsSavesAndReopens) {
    Oeffnen();
    host::TDLLModul& calc = Modul("CALC");
    host::TDLLModul& rec = Modul("L7-REC");
    host::TDLLModul& archiv = Modul("Archiv");
    hosttest::InhalteErwarten(calc, {{"KONTZHL1.BEZEICHNUNG", "Gas A"}, {"ALLGEMEIN.ZYKLUS", "2000 ms"}});
    EXPECT_EQ(rec.ParamInhaltVonName("INTERVALL_ARCHIV.REFSTRING"), "Intervall");
    P(rec, {"Archivgruppe 4", "Name Meldungs-Text"}).SetInhalt("Meldung");
    // An archive group takes the front end's archive export and books its memory.
    const std::int64_t frei = host::Datei->Ressourcen->FreiFlash2;
    P(archiv, {Gruppe(2), "Assignment"}).SetInhalt("12.2.20");
    EXPECT_EQ(archiv.ParamInhaltVonName("Archivgruppe2.LAENGE_EINTRAG"), "20");
    EXPECT_LT(host::Datei->Ressourcen->FreiFlash2, frei);
    ASSERT_TRUE(hosttest::Speichern());
    hosttest::GespeichertErwarten(Datei_, {{"L7-REC_Logbuch", "MldText_Name_Inhalt", "Meldung"}});

    Oeffnen();
    EXPECT_EQ(Modul("L7-REC").ParamInhaltVonName("LOGBUCH.MLDTEXT_NAME"), "Meldung");
    EXPECT_EQ(Modul("CALC").ParamInhaltVonName("KONTZHL1.BEZEICHNUNG"), "Gas A");
    EXPECT_EQ(Modul("Archiv").ParamInhaltVonName("Archivgruppe2.LAENGE_EINTRAG"), "20");
}

} // namespace
