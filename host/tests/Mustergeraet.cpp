/*
 * Prepares sample devices for tests and checks what became of them. The fixture links plug-ins and
 * copies presets and a standard set to the test's own places; SatzOeffnen then starts the host and
 * opens such a copy. The free functions work on the global host::Datei, so a set has to be opened
 * before Speichern is called.
 */
#include "Mustergeraet.h"

#include "platform/fileio.h"
#include "platform/inifile.h"

#include <filesystem>
#include <memory>
#include <stdexcept>

namespace fs = std::filesystem;

namespace hosttest {

std::string MusterKatalog() { return platform::readFile(std::string(KIVO_MUSTERDATEN) + "/kaldor.ini"); }

std::string MusterStandard(const std::string& Geraet, const std::string& Version, const std::string& Sprache) {
    return std::string(KIVO_MUSTERDATEN) + "/" + Sprache + "/" + Geraet + "/" + Version + "/Standard.KVP";
}

host::TDLLModul& Modul(const std::string& Name) {
    // No open set and an unknown name end in the same exception, so callers get a reference
    // without testing for null.
    host::TDLLModul* m = host::Datei ? host::Datei->ModulMitName(Name) : nullptr;
    if (!m) throw std::runtime_error("no module " + Name);
    return *m;
}

host::TDLLParameter& P(const host::TDLLModul& Modul, const std::vector<std::string>& Pfad) {
    host::TDLLParameter* p = ParameterNachPfad(Modul.Parameter, Pfad);
    if (!p) {
        std::string text;
        // The path {"A", "B"} appears in the message as "A/B".
        for (const std::string& b : Pfad) text += (text.empty() ? "" : "/") + b;
        throw std::runtime_error("no parameter " + text);
    }
    return *p;
}

bool Speichern(const std::string& Ziel) {
    // An empty target keeps the file name the set already has.
    if (!Ziel.empty()) host::Datei->Dateiname = Ziel;
    // Set whether or not the test altered anything, so an untouched set also goes into Speichern
    // as changed.
    host::Datei->Geaendert = true;
    return host::Datei->Speichern(host::ModusNormal);
}

bool StandardOeffnen(const std::string& Geraet, const std::string& Version, const std::string& Standard) {
    // Replaces the set that was open before; references to its modules and parameters are dead
    // from here on.
    host::Datei = std::make_unique<host::TDatei>();
    host::Datei->Geraet = Geraet;
    host::Datei->Version = Version;
    return host::Datei->StandardOeffnen(Standard.empty() ? MusterStandard(Geraet, Version) : Standard);
}

bool Konvertiert(const std::string& Alt, const std::string& Geraet, const std::string& Version,
                 const std::string& Standard) {
    // The standard is opened first, then the old file's name is set and its values are read into
    // that set. A failed standard ends this before the old file is touched.
    if (!StandardOeffnen(Geraet, Version, Standard)) return false;
    host::Datei->Dateiname = Alt;
    host::Datei->KonvertiertLesen();
    return true;
}

void InhalteErwarten(const host::TDLLModul& Modul, const std::vector<std::pair<std::string, std::string>>& Inhalte,
                     std::source_location Ort) {
    // Adds the caller's file and line to each failure below, which would otherwise point only into
    // this helper.
    const ::testing::ScopedTrace aufruf(Ort.file_name(), static_cast<int>(Ort.line()), "expected contents");
    for (const auto& [name, inhalt] : Inhalte) EXPECT_EQ(Modul.ParamInhaltVonName(name), inhalt) << name;
}

void GespeichertErwarten(const std::string& Datei, const std::vector<TEintrag>& Eintraege, std::source_location Ort) {
    const ::testing::ScopedTrace aufruf(Ort.file_name(), static_cast<int>(Ort.line()), "expected saved values");
    // Opened from the file itself, so the check sees what was saved and not what the set holds in
    // memory.
    const platform::IniFile ini(Datei);
    for (const TEintrag& e : Eintraege)
        EXPECT_EQ(ini.readString(e.Sektion, e.Schluessel), e.Wert) << "[" << e.Sektion << "] " << e.Schluessel;
}

void MustergeraetTest::SetUp() {
    HostTest::SetUp();
    // A fatal failure in the base SetUp returns only from that function, so it is asked for here.
    // An empty device name leaves the preparation to the test.
    if (!HasFatalFailure() && !muster_.Geraet.empty()) Bereitstellen(muster_.Geraet, muster_.Version, muster_.Plugins, muster_.Datei);
}

void MustergeraetTest::PluginsBereitstellen(const std::vector<std::string>& Plugins) {
    for (const std::string& so : Plugins)
        fs::create_symlink(std::string(KIVO_BIN_DIR) + "/" + so + ".so", Programm() + so + ".so");
    ProgrammHierher();
}

void MustergeraetTest::VorgabenBereitstellen(const std::string& Geraet, const std::string& Version) {
    const fs::path ordner = fs::path(Programm()) / Geraet / Version;
    fs::create_directories(ordner);
    fs::copy_file(std::string(KIVO_MUSTERDATEN) + "/" + Geraet + "/" + Version + "/variabel.kvp",
                  ordner / "variabel.kvp", fs::copy_options::overwrite_existing);
}

std::string MustergeraetTest::StandardKopieren(const std::string& Geraet, const std::string& Version,
                                               const std::string& Name, const std::string& Sprache) {
    const std::string ziel = Pfad(Name);
    // Overwrites an earlier copy of the same name, so a test can go back to the untouched
    // standard.
    fs::copy_file(MusterStandard(Geraet, Version, Sprache), ziel, fs::copy_options::overwrite_existing);
    return ziel;
}

void MustergeraetTest::Bereitstellen(const std::string& Geraet, const std::string& Version,
                                     const std::vector<std::string>& Plugins, const std::string& Name) {
    PluginsBereitstellen(Plugins);
    VorgabenBereitstellen(Geraet, Version);
    // Remembered for Oeffnen, which opens this copy.
    Datei_ = StandardKopieren(Geraet, Version, Name);
}

host::TDLLModul* MustergeraetTest::SatzOeffnen(const std::string& Datei, const std::string& Modul,
                                               const std::string& Katalog) {
    Starten(Katalog);
    host::Datei->Dateiname = Datei;
    // A failure is recorded but does not stop the call; the messages shown so far are added to
    // explain it.
    EXPECT_TRUE(host::Datei->Oeffnen()) << ::testing::PrintToString(Texte());
    return host::Datei->ModulMitName(Modul);
}

host::TDLLModul& MustergeraetTest::Oeffnen(const std::string& Name) {
    // The pointer returned here is ignored: Modul looks the name up again and throws when it is
    // missing.
    SatzOeffnen(Datei_, Name);
    return Modul(Name);
}

} // namespace hosttest
