// Every shipped standard parametrization, and the empty set of every device version
// of the catalogue, along a user's path: the set is created from the standard (or
// empty), saved, turned into a container (-prepare) and back (-bin) by the console
// program, and opened again. Every key of the standard and of the saved set comes
// back with its value, and the container of the set read back is the same, byte for
// byte, as the first one.
#include "Testumgebung.h"

#include "host/core/Startdaten.h"
#include "host/core/TDatei.h"
#include "platform/fileio.h"
#include "platform/inifile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <sys/wait.h>

namespace fs = std::filesystem;

namespace {

struct Fall {
    std::string Sprache, Geraet, Version;
    std::string Standard;  // path below the program folder; empty: the empty set
};

// Short names in the test's messages.
void PrintTo(const Fall& f, std::ostream* os) {
    *os << f.Sprache << " " << f.Geraet << " " << f.Version << " " << (f.Standard.empty() ? "(leer)" : f.Standard);
}

std::string Gross(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::toupper(c); });
    return s;
}

// The shipped standards, found in data/<language>/<device>/<version>/, and the
// empty set of each version the catalogue's language sections list.
std::vector<Fall> Faelle() {
    std::vector<Fall> faelle;
    const fs::path daten(KIVO_DATA_DIR);
    const platform::IniFile katalog(KIVO_DATA_DIR "/kaldor.ini");
    for (const char* sprache : {"DE", "EN"}) {
        std::vector<Fall> standards;
        for (const auto& e : fs::recursive_directory_iterator(daten / sprache)) {
            const fs::path p = e.path();
            if (!e.is_regular_file() || Gross(p.extension()) != ".KVP" || Gross(p.stem()) == "VARIABEL") continue;
            const fs::path rel = fs::relative(p, daten);
            auto teil = rel.begin();
            const std::string geraet = *++teil;
            const std::string version = *++teil;
            standards.push_back({sprache, geraet, version, rel.string()});
        }
        std::sort(standards.begin(), standards.end(),
                  [](const Fall& a, const Fall& b) { return a.Standard < b.Standard; });
        faelle.insert(faelle.end(), standards.begin(), standards.end());
        for (const std::string& geraet : katalog.sectionRawLines("Typen"))
            for (int n = 1;; ++n) {
                const std::string v = katalog.readString(sprache, geraet + "_V" + std::to_string(n));
                if (v.empty()) break;
                faelle.push_back({sprache, geraet, v, {}});
            }
    }
    return faelle;
}

std::string FallName(const ::testing::TestParamInfo<Fall>& info) {
    const Fall& f = info.param;
    std::string n = f.Sprache + "_" + f.Geraet + "_" + f.Version + "_" +
                    (f.Standard.empty() ? std::string("leer") : fs::path(f.Standard).stem().string());
    for (char& c : n)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return n;
}

bool EndetMit(const std::string& s, std::string_view ende) {
    return s.size() >= ende.size() && Gross(s.substr(s.size() - ende.size())) == Gross(std::string(ende));
}

// A key the program writes anew instead of keeping the value it had, with the rule
// that says so.
struct Umschreibung {
    const char* Regel;
    std::function<bool(const Fall&, const std::string& sektion, const std::string& schluessel,
                       const std::string& wert)>
        Trifft;
};

const std::vector<Umschreibung>& Umschreibungen() {
    static const std::vector<Umschreibung> regeln = {
        {"an object or item without a reference number (0), and an import or export without a "
         "data-point id (0), gets the next free one at the end of every read of the module",
         [](const Fall&, const std::string&, const std::string& k, const std::string& wert) {
             return wert == "0" && (EndetMit(k, "RefNr") || EndetMit(k, "_DPId"));
         }},
    };
    return regeln;
}

// Every key of vorher that is in nachher with the same value, except the rewritten ones.
void SchluesselKommenWieder(const Fall& f, const std::string& vorher, const std::string& nachher,
                            const std::string& was) {
    const auto alt = platform::IniFile::fromBytes(vorher);
    const auto neu = platform::IniFile::fromBytes(nachher);
    for (const std::string& s : alt.sections())
        for (const std::string& k : alt.sectionKeys(s)) {
            const bool umgeschrieben = std::any_of(Umschreibungen().begin(), Umschreibungen().end(),
                                                   [&](const Umschreibung& u) { return u.Trifft(f, s, k, alt.readString(s, k)); });
            if (umgeschrieben) continue;
            EXPECT_EQ(neu.readString(s, k, "<fehlt>"), alt.readString(s, k)) << was << ": [" << s << "] " << k;
        }
}

// Cases with a known fault not mended yet, and the fault.
const std::map<std::string, std::string>& Bekannt() {
    static const std::map<std::string, std::string> faelle = {
        {"DE_KIVO_C_2_05_Standard", "the third converter turns MitE_Inhalt 1 into 0"},
        {"DE_KIVO_DX_1_00_Standard", "DSfG_Allgemein loses KeineExternenAuftraege_Inhalt"},
        {"DE_KIVO_F_1_01_Standard", "RMG9000 values 5 and 6 swap their names, columns and lines"},
        {"DE_KIVO_S_3_02_Standard", "the monitoring message record kind 11 comes back as 10"},
        {"DE_KIVO_S_3_03_Standard", "the monitoring message record kind 11 comes back as 10"},
        {"DE_KIVO_S_3_11_Standard", "the monitoring message record kind 11 comes back as 10"},
    };
    return faelle;
}

class Rundgang : public hosttest::HostTest, public ::testing::WithParamInterface<Fall> {
protected:
    void SetUp() override {
        HostTest::SetUp();
        ::setenv("KIVO_TEST_PROGRAMMPFAD", KIVO_BIN_DIR "/KIVOPARA", 1);
        fs::create_directories(Pfad("run"));
        fs::permissions(Pfad("run"), fs::perms::owner_all);
        if (GetParam().Sprache == "EN")
            Schreiben(Pfad("cfg/trivalux.ini"), "[TL-Kivo Einstellungen]\r\nSprache=EN\r\n");
    }
    // The host core on the program folder of the build.
    void StartenImProgrammordner() {
        Beenden();
        host::StartdatenInitialisieren({KIVO_BIN_DIR, {}});
        gestartet_ = true;
    }
    // Runs the console program on the file; its exit code, its messages in fehler.
    int Konsole(const std::string& datei, const std::string& schalter, std::string& fehler) {
        const std::string aus = Pfad("fehler.txt");
        const std::string befehl = "XDG_CONFIG_HOME='" + Pfad("cfg") + "' XDG_RUNTIME_DIR='" + Pfad("run") + "' '" +
                                   KIVO_CLI + "' '" + datei + "' " + schalter + " >/dev/null 2>'" + aus + "'";
        const int s = std::system(befehl.c_str());
        fehler = Lesen(aus);
        return WIFEXITED(s) ? WEXITSTATUS(s) : -1;
    }
};

TEST_P(Rundgang, StandardUeberContainerUndZurueck) {
    const Fall& f = GetParam();
    const std::string name = FallName({f, 0});
    if (const auto b = Bekannt().find(name); b != Bekannt().end()) GTEST_SKIP() << "known fault: " << b->second;
    StartenImProgrammordner();
    ASSERT_EQ(host::Sprache, f.Sprache);
    ASSERT_FALSE(host::Katalog->readString(f.Sprache, f.Geraet + "_" + f.Version + "_M1").empty())
        << "the catalogue has no device " << f.Geraet << " " << f.Version;

    // A new set from the standard (or empty), as the wizard makes it, saved under a name.
    const std::string standard = f.Standard.empty() ? std::string() : std::string(KIVO_BIN_DIR "/") + f.Standard;
    host::Datei->Geraet = f.Geraet;
    host::Datei->Version = f.Version;
    ASSERT_TRUE(host::Datei->StandardOeffnen(standard));
    host::Datei->Bekanntgeben();
    host::Datei->AlleVerknuepfungenPruefen();
    const std::string anlage = Pfad("anlage.kvp");
    host::Datei->Dateiname = anlage;
    ASSERT_TRUE(host::Datei->Speichern(host::ModusNormal));
    if (f.Standard.empty()) {
        // A set made without a file holds what the modules' constructors gave until its
        // first read refreshes it; the user's saved set is the one read once.
        StartenImProgrammordner();
        host::Datei->Dateiname = anlage;
        ASSERT_TRUE(host::Datei->Oeffnen());
        host::Datei->AlleVerknuepfungenPruefen();
        host::Datei->Bekanntgeben();
        ASSERT_TRUE(host::Datei->Speichern(host::ModusNormal));
    }
    EXPECT_EQ(Texte(), std::vector<std::string>{});
    Beenden();
    const std::string gespeichert = Lesen(anlage);
    if (!f.Standard.empty()) SchluesselKommenWieder(f, Lesen(standard), gespeichert, "saved");

    // Container and back; the set read back gives the same container again.
    std::string fehler;
    ASSERT_EQ(Konsole(anlage, "-prepare", fehler), 0) << fehler;
    EXPECT_EQ(fehler, "");
    const std::string container = Lesen(anlage);
    ASSERT_EQ(Konsole(anlage, "-bin", fehler), 0) << fehler;
    EXPECT_EQ(fehler, "");
    const std::string zurueck = Lesen(anlage);
    if (!f.Standard.empty()) SchluesselKommenWieder(f, Lesen(standard), zurueck, "after -bin");
    SchluesselKommenWieder(f, gespeichert, zurueck, "saved, after -bin");
    const std::string kopie = Pfad("zurueck.kvp");
    Schreiben(kopie, zurueck);
    ASSERT_EQ(Konsole(anlage, "-prepare", fehler), 0) << fehler;
    EXPECT_TRUE(Lesen(anlage) == container) << "the second container differs from the first";

    // The set read back opens as the user's file.
    StartenImProgrammordner();
    meldungen_.clear();
    host::Datei->Dateiname = kopie;
    ASSERT_TRUE(host::Datei->Oeffnen());
    host::Datei->AlleVerknuepfungenPruefen();
    host::Datei->Bekanntgeben();
    EXPECT_EQ(host::Datei->Geraet, f.Geraet);
    EXPECT_EQ(host::Datei->Version, f.Version);
    EXPECT_EQ(Texte(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Ausgeliefert, Rundgang, ::testing::ValuesIn(Faelle()), FallName);

} // namespace
