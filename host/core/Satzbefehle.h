#pragma once
// The main window's commands on the open set Datei without their dialogs: a new
// set from the wizard's choice, the saves as standard parametrization, the
// conversion command, the save that converts first, the changed mark and the
// close question. The questions come through parameters and the Satzwechsel
// hooks.

#include "host/core/Satzwechsel.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace host {

// Whether Datei holds a set (its modules loaded): after a failed open it holds
// none, and nothing can be saved or converted.
bool SatzGeladen();

// What the wizard hands over.
struct NeueWahl {
    std::string Geraet, Version;
    std::string StandardDatei;   // the template; empty: the plug-ins' defaults
    bool Standardmodus = false;  // a standard parametrization is made (developers only)
};

// What the save service takes from the new set.
struct NeuerSatz {
    std::string Version;                 // as chosen
    std::vector<std::string> Versionen;  // those it may be saved in
};

// Datei becomes a new set of the chosen device and version, opened from the
// template (in run mode 1, which the standard mode sets with developer access,
// it keeps the template's path). False when the template cannot be opened.
bool NeueParametrierung(const NeueWahl& wahl, NeuerSatz& neu);

// Saves the set in the standard folder of its version under its own file
// name, the defaults file of its folder beside it; false for a set without a
// file name and when the version change or the save fails.
bool StandardSpeichern(const Satzwechsel& w);

// The standard-saving dialog on the proposed name, the versions offered and the
// set's version: the name and version chosen (empty version: the set's own),
// none when cancelled.
using StandardFrage = std::function<std::optional<std::pair<std::string, std::string>>(
    const std::string& vorschlag, const std::vector<std::string>& versionen, const std::string& version)>;

// Saves the set as a new standard parametrization of the version chosen in frage.
bool UnterStandardSpeichern(const StandardFrage& frage, const Satzwechsel& w);

// Converts the set onto a standard of its version (chosen with art 1); marks
// it changed and says so. False when none was chosen or the conversion failed.
bool SatzKonvertieren(const Satzwechsel& w);

// The save service's save: a version other than the set's converts the set
// first (onto the standard that fits); then the set is saved as dateiname.
bool KonvertiertSpeichern(std::string version, std::string dateiname, const Satzwechsel& w);

// Marks the set changed: a change a window makes beside the modules' values
// (an object's access flag, a parameter's flags) or a save that failed, so
// that closing asks. Nothing without a set.
void SatzGeaendert();

// What the close question came to.
enum class Schliessfrage {
    Offen,        // cancelled, or the save failed: the set stays open
    Ungefragt,    // nothing to save (no set, unchanged or read only): it closes
    Gespeichert,  // saved: it closes
    Verworfen,    // its changes discarded: it closes
};

// The close question: a changed set that may be written asks whether to save
// the changes (Ja, Nein, Abbrechen). Ja saves it with speichern (the window's
// save command) and closes only when the save left the set unchanged; Nein
// discards the changes (the set unchanged); Abbrechen keeps the set open.
Schliessfrage SchliessenFragen(const std::function<void()>& speichern);

} // namespace host
