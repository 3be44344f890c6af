#pragma once
// A deliverable loaded the way the host loads it (RTLD_LOCAL, its exports
// bound by the host's own binder), with typed calls of the exports and the
// parameter tree as the host sees it.

#include "platform/ansi.h"
#include "platform/dynlib.h"
#include "platform/exports.h"

#include <cstdint>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace fwtest {

// The program folder of the build (beside the host) and the tests' own
// plug-in folder (kivo_add_test_plugin).
std::string ProgrammOrdner();
std::string TestPluginOrdner();
// <folder>/<name>.so; the program folder when none is given.
std::string PluginPfad(const std::string& Name, const std::string& Ordner = {});

class TPlugin {
public:
    // Loads <name>.so from the folder (the program folder when empty).
    explicit TPlugin(const std::string& Name, const std::string& Ordner = {});

    // Unloads the library and loads it afresh (a new module with fresh
    // globals); false when the library stayed mapped or did not load again.
    bool neuLaden();
    bool geladen() const { return lib_.isLoaded() && gebunden_; }
    std::string fehler() const;
    const std::string& pfad() const { return lib_.path(); }

    // The bound exports, every one of them (null when missing).
    const boundary::Exports& E() const { return e_; }
    template <class Fn>
    Fn f(const char* name) const {
        return lib_.function<Fn>(name);
    }

    // Lines of numbers of a list text.
    static std::vector<int> zahlen(const std::string& text);

    std::vector<int> modulPListe() const;
    std::vector<int> blockPListe(int pnr) const;
    std::string bezeichnung(int pnr, bool formatiert = false) const;
    std::string inhalt(int pnr) const;
    void setInhalt(int pnr, const std::string& text) const;
    std::string moeglicheInhalte(int pnr) const;
    std::string inhaltVonName(const std::string& name) const;
    std::string bezeichnungVonName(const std::string& name, bool formatiert = false) const;
    bool sichtbar(int pnr) const;
    bool dialog(int pnr, bool nurLesen = false) const;
    bool strukturGeaendert() const;
    void lesen(const std::string& datei, int modus = 1) const;
    void speichern(const std::string& datei, int modus = 1) const;
    std::vector<std::uint8_t> binaer() const;
    // The binary image, none unless its write covers exactly the length the
    // module announced: written twice into a buffer a little longer, once
    // over zero bytes and once over 0xFF bytes.
    std::optional<std::vector<std::uint8_t>> binaerGeprueft() const;
    bool setBinaer(const std::vector<std::uint8_t>& b) const;
    std::string modulBezeichnung() const;
    int modulId() const;
    std::string landSpec() const;
    void druckdatei(const std::string& datei, int modus) const;
    // The export values the criteria lines select (CR LF lines).
    std::string exportWerte(const std::string& kriterien) const;
    // The export data points: number and name, one line each.
    std::string exporte() const;
    // The parameter objects: number and name, one line each.
    std::string objekte() const;
    std::string objText() const;

    // The tree as the host sees it: caption path -> P-number ("Board location 3/Channel 1").
    std::map<std::string, int> pfade() const;
    // The P-number of a caption path; -1 when there is none.
    int pnr(const std::string& pfad) const;
    // One line per entry: depth, caption, formatted caption, content, visible, edit kind.
    std::string baum() const;

private:
    bool binden();
    platform::DynLib lib_;
    boundary::Exports e_;
    bool gebunden_ = false;
};

// Reads a parameter file of that text (in the test's own folder) as the host
// opens a set: the module reads it, then hears that the modules are loaded.
void SetOeffnen(const TPlugin& p, const std::string& Text);
// The module's parameter file, written into an empty file of the test's own
// folder; its path.
std::string SetSpeichern(const TPlugin& p);

// What the host sees of the module: its tree (captions, contents, visibility,
// edit kinds), its exports and the ids it offers, and the parameter file it
// writes (the file lies in the test's own folder).
std::string Zustand(const TPlugin& p);

// The non-empty lines of a text (CR LF, LF).
std::vector<std::string> Zeilen(const std::string& Text);

// For each criteria query (several criteria separated by "\n") the export
// values offered for it, under "-- offered for <query>".
std::string AngeboteneExporte(const TPlugin& p, const std::vector<std::string>& Abfragen);
// The export values offered for the criteria lines (all without), by the
// names of their data points: name -> "<module>.<id>.<unit>".
std::map<std::string, std::string> ExporteNachName(const TPlugin& p, const std::string& Kriterien = "");
// The export data points with their criteria as the queries show them: the
// numbered exports, then AngeboteneExporte.
std::string ExportSchnappschuss(const TPlugin& p, const std::vector<std::string>& Abfragen);

} // namespace fwtest
