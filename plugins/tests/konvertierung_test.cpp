// Every sample standard of data/ converted onto itself, as the command
// "Konvertieren" does: the set's records come back once, none doubled by
// those of the standard they are read onto.
#include "host/core/Laufordner.h"
#include "host/core/Satzwechsel.h"
#include "host/core/Startdaten.h"
#include "host/core/TDatei.h"
#include "host/tests/Testumgebung.h"
#include "platform/fileio.h"
#include "platform/inifile.h"

#include <cctype>
#include <filesystem>
#include <map>

namespace fs = std::filesystem;

namespace {

class MusterKonvertierung : public hosttest::HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        // The program folder of the build: plug-ins, standards, defaults files.
        for (const fs::directory_entry& e : fs::directory_iterator(KIVO_BIN_DIR)) {
            const std::string name = e.path().filename().string();
            if (name != "kaldor.ini" && !fs::exists(fs::symlink_status(Programm() + name)))
                fs::create_symlink(e.path(), Programm() + name);
        }
        ProgrammHierher();
    }
    void TearDown() override {
        host::LaufordnerEntfernen();
        HostTest::TearDown();
    }
};

// How many sections of each kind a set holds: the section names without the
// numbers the records are counted by.
std::map<std::string, int> Arten(const std::string& datei) {
    std::map<std::string, int> arten;
    for (std::string s : platform::IniFile(datei).sections()) {
        while (!s.empty() && (std::isdigit(static_cast<unsigned char>(s.back())) || s.back() == ' ')) s.pop_back();
        ++arten[s];
    }
    return arten;
}

TEST_F(MusterKonvertierung, EveryStandardConvertedOntoItselfKeepsItsRecords) {
    const std::string katalog = platform::readFile(std::string(KIVO_BIN_DIR) + "/kaldor.ini");
    int geprueft = 0;
    for (const char* sprache : {"DE", "EN"}) {
        if (!fs::is_directory(std::string(KIVO_BIN_DIR) + "/" + sprache)) continue;
        Schreiben(Pfad("cfg/trivalux.ini"), std::string("[TL-Kivo Einstellungen]\r\nSprache=") + sprache + "\r\n");
        for (const fs::directory_entry& g : fs::directory_iterator(std::string(KIVO_BIN_DIR) + "/" + sprache))
            for (const fs::directory_entry& v : fs::directory_iterator(g.path())) {
                const std::string geraet = g.path().filename().string(), version = v.path().filename().string();
                if (!fs::exists(v.path() / "Standard.KVP")) continue;
                SCOPED_TRACE(geraet + " " + version);
                Starten(katalog);
                const std::string satz = Pfad("satz.kvp");
                fs::copy_file(v.path() / "Standard.KVP", satz, fs::copy_options::overwrite_existing);
                host::Datei->Dateiname = satz;
                ASSERT_TRUE(host::Datei->Oeffnen());
                host::Datei->AlleVerknuepfungenPruefen();
                host::Datei->Bekanntgeben();
                host::Datei->Dateiname = Pfad("vorher.kvp");
                ASSERT_TRUE(host::Datei->Speichern(host::ModusNormal));
                host::Datei->Dateiname = satz;
                ASSERT_TRUE(host::Konvertieren("Standard", version, {}));
                host::Datei->Dateiname = Pfad("nachher.kvp");
                ASSERT_TRUE(host::Datei->Speichern(host::ModusNormal));
                EXPECT_EQ(Arten(Pfad("nachher.kvp")), Arten(Pfad("vorher.kvp")));
                ++geprueft;
            }
    }
    EXPECT_GT(geprueft, 0);
}

} // namespace
