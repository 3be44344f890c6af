/*
 * Builds the cases the walk tests run over and takes the host core or the console program through
 * one of them. Cases come from two sources, the parameter files below the data folder and the
 * versions numbered in the catalogue. Einrichten makes the run folder and settings that Konsole
 * passes on, so it has to run first. Starting sets the flag of HostTest, whose TearDown then frees
 * the start-up data.
 */
#include "Satzfaelle.h"

#include "host/core/Startdaten.h"
#include "host/core/TDatei.h"
#include "platform/inifile.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <sys/wait.h>

namespace fs = std::filesystem;

namespace hosttest {

namespace {

std::string Gross(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::toupper(c); });
    return s;
}

} // namespace

void PrintTo(const Fall& f, std::ostream* os) {
    *os << f.Sprache << " " << f.Geraet << " " << f.Version << " " << (f.Standard.empty() ? "(leer)" : f.Standard);
}

std::vector<Fall> Faelle() {
    std::vector<Fall> faelle;
    const fs::path daten(KIVO_DATA_DIR);
    const platform::IniFile katalog(KIVO_DATA_DIR "/kaldor.ini");
    for (const char* sprache : {"DE", "EN"}) {
        std::vector<Fall> standards;
        for (const auto& e : fs::recursive_directory_iterator(daten / sprache)) {
            const fs::path p = e.path();
            // Comparing in upper case takes .kvp and .KVP alike; variabel.kvp holds a device's
            // defaults and is no set.
            if (!e.is_regular_file() || Gross(p.extension()) != ".KVP" || Gross(p.stem()) == "VARIABEL") continue;
            const fs::path rel = fs::relative(p, daten);
            auto teil = rel.begin();
            // The first path part is the language, hence the step before reading:
            // DE/KIVO-T/1.00/a.kvp gives KIVO-T, then 1.00.
            const std::string geraet = *++teil;
            const std::string version = *++teil;
            standards.push_back({sprache, geraet, version, rel.string()});
        }
        // Directory iteration has no fixed order; sorting by path keeps the cases in the same
        // order on each run.
        std::sort(standards.begin(), standards.end(),
                  [](const Fall& a, const Fall& b) { return a.Standard < b.Standard; });
        faelle.insert(faelle.end(), standards.begin(), standards.end());
        for (const std::string& geraet : katalog.sectionRawLines("Typen"))
            for (int n = 1;; ++n) {
                // Versions count up from _V1 and the first empty entry ends the list, so a skipped
                // number hides those after it.
                const std::string v = katalog.readString(sprache, geraet + "_V" + std::to_string(n));
                if (v.empty()) break;
                faelle.push_back({sprache, geraet, v, {}});
            }
    }
    return faelle;
}

std::vector<Fall> Standards() {
    std::vector<Fall> s;
    for (const Fall& f : Faelle())
        if (!f.Standard.empty()) s.push_back(f);
    return s;
}

std::string FallName(const ::testing::TestParamInfo<Fall>& info) {
    const Fall& f = info.param;
    std::string n = f.Sprache + "_" + f.Geraet + "_" + f.Version + "_" +
                    (f.Standard.empty() ? std::string("leer") : fs::path(f.Standard).stem().string());
    // GoogleTest takes only letters, digits and underscores here: DE_KIVO-T_1.00_leer becomes
    // DE_KIVO_T_1_00_leer.
    for (char& c : n)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return n;
}

void Programmordner::Einrichten(const std::string& sprache, const std::string& einstellungen) {
    ::setenv("KIVO_TEST_PROGRAMMPFAD", KIVO_BIN_DIR "/KIVOPARA", 1);
    fs::create_directories(Pfad("run"));
    // XDG_RUNTIME_DIR must be open to its owner alone.
    fs::permissions(Pfad("run"), fs::perms::owner_all);
    std::string zeilen = einstellungen;
    if (sprache == "EN") zeilen = "Sprache=EN\r\n" + zeilen;
    if (!zeilen.empty()) Schreiben(Pfad("cfg/trivalux.ini"), "[TL-Kivo Einstellungen]\r\n" + zeilen);
}

void Programmordner::StartenImProgrammordner() {
    Beenden();
    host::StartdatenInitialisieren({KIVO_BIN_DIR, {}});
    gestartet_ = true;
}

void Programmordner::Oeffnen(const std::string& datei) {
    StartenImProgrammordner();
    host::Datei->Dateiname = datei;
    ASSERT_TRUE(host::Datei->Oeffnen());
    host::Datei->AlleVerknuepfungenPruefen();
    host::Datei->Bekanntgeben();
}

void Programmordner::OeffnenUndSpeichern(const std::string& datei) {
    Oeffnen(datei);
    ASSERT_TRUE(host::Datei->Speichern(host::ModusNormal));
}

int Programmordner::Konsole(const std::string& datei, const std::string& schalter, std::string& fehler) {
    const std::string aus = Pfad("fehler.txt");
    // The file path is quoted and may hold blanks; the switches are not, so one string can carry
    // several.
    const std::string befehl = "XDG_CONFIG_HOME='" + Pfad("cfg") + "' XDG_RUNTIME_DIR='" + Pfad("run") + "' '" +
                               KIVO_CLI + "' '" + datei + "' " + schalter + " >/dev/null 2>'" + aus + "'";
    const int s = std::system(befehl.c_str());
    fehler = Lesen(aus);
    // A raw status of 256 gives exit code 1; -1 means the shell did not start or did not end
    // normally.
    return WIFEXITED(s) ? WEXITSTATUS(s) : -1;
}

} // namespace hosttest
