#pragma once
// A sample device of data/ in the host core: its plug-ins linked into the
// test's program folder, the process running as if from there, so that the
// plug-ins find the device's defaults file beside it, and its standard copied
// as the test's parameter file. Beside it the walk every such test takes:
// modules and parameters found, the set saved, the saved file read, the set
// opened again or converted onto another standard.

#include "host/core/TDLLModul.h"
#include "host/core/TDLLParameter.h"
#include "host/core/Startdaten.h"
#include "host/core/TDatei.h"
#include "host/tests/Testumgebung.h"

#include <source_location>
#include <string>
#include <utility>
#include <vector>

namespace hosttest {

// The catalogue of data/.
std::string MusterKatalog();
// The standard of a device version in data/, in that language's folder.
std::string MusterStandard(const std::string& Geraet, const std::string& Version, const std::string& Sprache = "DE");

// The module of the open set by its catalogue key; throws when there is none.
host::TDLLModul& Modul(const std::string& Name);
// The parameter of the module at that caption path; throws when there is none.
host::TDLLParameter& P(const host::TDLLModul& Modul, const std::vector<std::string>& Pfad);

// The open set saved as after an edit, under its own name or under Ziel.
bool Speichern(const std::string& Ziel = {});
// A new set on the standard of the device version (by default the German
// sample's); true when it opened.
bool StandardOeffnen(const std::string& Geraet, const std::string& Version, const std::string& Standard = {});
// As the main window converts: that standard opened, true when it opened; then
// the saved set Alt read into it converted.
bool Konvertiert(const std::string& Alt, const std::string& Geraet, const std::string& Version,
                 const std::string& Standard = {});

// Expectations as tables: contents of the module's parameters by name, and
// values of a saved file by section and key; a failure names the caller's line.
void InhalteErwarten(const host::TDLLModul& Modul, const std::vector<std::pair<std::string, std::string>>& Inhalte,
                     std::source_location Ort = std::source_location::current());
struct TEintrag {
    std::string Sektion, Schluessel, Wert;
};
void GespeichertErwarten(const std::string& Datei, const std::vector<TEintrag>& Eintraege,
                         std::source_location Ort = std::source_location::current());

// A device version of data/ with the plug-ins it needs, the module its tests
// open and the name of the test's copy of its standard.
struct TMuster {
    std::string Geraet, Version;
    std::vector<std::string> Plugins;
    std::string Modul;
    std::string Datei = "station.kvp";
};

class MustergeraetTest : public HostTest {
protected:
    MustergeraetTest() = default;
    // That device version is set up before each test (Bereitstellen).
    explicit MustergeraetTest(TMuster Muster) : muster_(std::move(Muster)) {}
    void SetUp() override;

    // Plug-ins of the build (names without ".so") linked into the program
    // folder; host and plug-ins run as if the program were there.
    void PluginsBereitstellen(const std::vector<std::string>& Plugins);
    // data/<Geraet>/<Version>/variabel.kvp beside the program.
    void VorgabenBereitstellen(const std::string& Geraet, const std::string& Version);
    // A copy of the device version's standard as the test's file Name; its path.
    std::string StandardKopieren(const std::string& Geraet, const std::string& Version, const std::string& Name,
                                 const std::string& Sprache = "DE");
    // All three for one device version; the copy of the standard is Datei_.
    void Bereitstellen(const std::string& Geraet, const std::string& Version, const std::vector<std::string>& Plugins,
                       const std::string& Name = "station.kvp");

    // Starts on the catalogue and opens the set Datei (the host's messages are
    // shown when it does not open); the module of that name, null when there is none.
    host::TDLLModul* SatzOeffnen(const std::string& Datei, const std::string& Modul,
                                 const std::string& Katalog = MusterKatalog());
    // The test's set opened; the module of that name, by default the device's
    // (throws when there is none).
    host::TDLLModul& Oeffnen(const std::string& Modul);
    host::TDLLModul& Oeffnen() { return Oeffnen(muster_.Modul); }

    std::string Datei_;

private:
    TMuster muster_;
};

} // namespace hosttest
