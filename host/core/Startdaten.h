#pragma once
// What the whole host shares: the start-up data, built once before the first
// window and freed after the last.

#include "host/core/TEinstellungen.h"
#include "platform/inifile.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace host {

class TDatei;

// One printed row of the parameter list.
struct TDatensatz {
    std::string Modul, Gruppe, Bezeichnung, Inhalt;
};

extern std::unique_ptr<TDatei> Datei;            // the open parameter set
inline std::string ProgrammVerzeichnis;          // with a trailing "/"
inline std::unique_ptr<platform::IniFile> Katalog;      // kaldor.ini
inline std::unique_ptr<platform::IniFile> StandardIni;  // standardpara.ini
inline bool EntwicklerZugang = false;
inline bool ModulSpeichernErlaubt = false;
inline bool ZusatzAnzeige = false;
inline std::unique_ptr<TEinstellungen> Einstellungen;
inline std::string DatensatzName;
inline std::string LandSpec;
inline std::string Sprache;
inline int KaskadenAbstand = 20;

// The developer access code when the user settings name none (key
// "Entwicklercode" of section "TL-Kivo Einstellungen"); a build setting.
std::string EntwicklerCodeStandard();
// The code in force: the user setting, else the build's default.
std::string EntwicklerCode();

struct StartOptionen {
    std::string ProgrammVerzeichnis;      // empty: the folder of the running program
    std::vector<std::string> Parameter;   // the command line after the program name
};

// Builds the start-up data. Throws only on a value that is no number where the
// settings need one (nothing in the normal case).
void StartdatenInitialisieren(const StartOptionen& optionen);
// Saves the user settings and frees everything (plug-ins and libraries included).
void StartdatenFreigeben();
void BerechtigungLesen();

// Full path of a library named by the catalogue: a bare file name in the
// program folder, a trailing ".dll" (any case) mapped to ".so". Empty when the
// name is empty or path-like (a folder part, "." or "..").
std::string BibliotheksPfad(std::string_view katalogName);

} // namespace host
