#pragma once
// The one place where the host core reaches the user and its windows.
//
// Every message of the core goes through the responder installed here: the
// default prints the text to stderr and answers the default button; the GUI
// installs one that shows the kit's message dialog, tests one that records and
// answers. The window hooks (status text, refreshing child windows, pending
// window messages, taking over pending input) do nothing until the GUI sets them.

#include <functional>
#include <string>

namespace host {

class TDLLModul;

// Modal results.
enum : int { mrOk = 1, mrCancel = 2, mrRetry = 4, mrYes = 6, mrNo = 7, mrAll = 8 };

enum class MeldungsArt { Info, Meldung, Frage };

struct MeldungsAnfrage {
    MeldungsArt Art = MeldungsArt::Meldung;
    std::string Text;       // UTF-8, whole
    int Nummer = -1;        // string number of the text's format, -1 when none
    bool MitAbbrechen = false;
    bool MitAlle = false;
    int Standard = mrOk;    // the answer of the default button
};

using MeldungsResponder = std::function<int(const MeldungsAnfrage&)>;

// Installs a responder; an empty one restores the default. Gives the one before.
MeldungsResponder SetMeldungsResponder(MeldungsResponder responder);

// The message functions of the core. Nummer names the text's string number.
int InfoZeigen(const std::string& text, int nummer = -1);
int MeldungZeigen(const std::string& text, int nummer = -1, bool mitAbbrechen = false);
int FrageZeigen(const std::string& text, int nummer = -1, bool mitAbbrechen = false,
                bool mitAlle = false);

// Long work over the modules of a parameter set, reported module by module.
enum class Arbeitsschritt { Oeffnen, Speichern, Konvertieren, ContainerSchreiben, ContainerLesen };

struct Fortschritt {
    Arbeitsschritt Schritt = Arbeitsschritt::Oeffnen;
    std::string Modul;  // the module now worked on; empty when the step is done
    int Nummer = 0;     // modules done before this one (Anzahl when the step is done)
    int Anzahl = 0;
};

// Hooks into the windows of the host; every one may stay empty.
struct Oberflaeche {
    std::function<void(const Fortschritt&)> FortschrittZeigen;      // progress of long work
    std::function<void(const std::string&)> StatusText;            // main window's status bar; empty: done
    std::function<void()> NachrichtenVerarbeiten;                  // pending window messages
    std::function<void(int art, TDLLModul* modul)> FensterAktualisieren;  // child windows
    std::function<void()> EingabenUebernehmen;                     // pending input of module windows
    std::function<void()> Wiederherstellen;   // instance message 1: restore a minimised host
    std::function<void()> Beenden;            // instance message 2: end the program
    std::function<void(int kontext)> Hilfe;   // help request of a plug-in (0: contents)
    std::function<void(const std::string&)> Protokoll;  // a line of the program log
    int Laufmodus = 0;                        // the main window's run mode (0 or 1)
};

Oberflaeche& UI();

// Calls of the hooks that tolerate empty ones.
void StatusTextSetzen(const std::string& text);
void NachrichtenVerarbeiten();
void AlleFensterAktualisieren(int art, TDLLModul* modul);
void EingabenUebernehmen();
// A line of the program log; to stderr while no log is hooked in.
void ProtokollZeile(const std::string& text);

// Reports a step over `anzahl` modules: Modul(i, name) before each, done when it ends.
class Fortschrittsmeldung {
public:
    Fortschrittsmeldung(Arbeitsschritt schritt, int anzahl);
    ~Fortschrittsmeldung();
    Fortschrittsmeldung(const Fortschrittsmeldung&) = delete;
    Fortschrittsmeldung& operator=(const Fortschrittsmeldung&) = delete;
    void Modul(int nummer, const std::string& name);

private:
    Arbeitsschritt schritt_;
    int anzahl_;
};

} // namespace host
