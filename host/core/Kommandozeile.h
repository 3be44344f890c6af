#pragma once
// The command line as the main window handles it on its first activation: the
// file as first parameter and the switches -n, -p, -fix, -bin and -prepare.

#include <string>
#include <vector>

namespace host {

struct Kommandozeilenergebnis {
    enum class Schritt {
        Beenden,     // -fix, -bin, -prepare done, or the file could not be read
        Anzeigen,    // a file was opened: show it
        Drucken,     // a file was opened with -p: print and close
        Assistent,   // no file: run the new-parametrization wizard
        OhneDatei,   // the file could not be loaded at all: stay open without a set
    };
    Schritt Aktion = Schritt::Beenden;
    bool Erfolg = true;            // false when the mode failed (for an exit code)
    std::string Dateiname;         // the file for the save service
    std::string Bezeichnung;       // the save service's record name (-bin, open)
    std::string Version;           // the save service's version (-bin, open)
};

// Runs the command line (parameters after the program name) on the global
// parameter set Datei. Messages go through the core's responder.
Kommandozeilenergebnis KommandozeileBearbeiten(const std::vector<std::string>& parameter);

} // namespace host
