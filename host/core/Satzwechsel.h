#pragma once
// Replacing the open parameter set Datei: a change of version (the set written
// out and read back in the new version) and a conversion onto a standard
// parametrization, each rolling back to a copy of the old set when the new one
// cannot be opened. The windows take part only through the hooks.

#include <functional>
#include <string>
#include <vector>

namespace host {

struct Satzwechsel {
    // Closes the windows that show modules, before the set is replaced.
    std::function<void()> FensterSchliessen;
    // Shows the set that is open now (the new one, or the old one rolled back to).
    std::function<void()> Anzeigen;
    // Chooses one text of a list (art 1 or 3: standards, 4: countries);
    // empty when nothing was chosen.
    std::function<std::string(int art, const std::string& version, const std::vector<std::string>& liste)>
        Auswahl;
    // After either step, whatever its outcome.
    std::function<void()> Danach;
};

// The standard parametrization to convert onto: art 3 first looks for the one
// whose rules the set meets (asking for the country when none does), art 1
// offers them all; a single one is taken without asking. Empty: none.
std::string KonvertierZielWaehlen(int art, const std::string& version, const Satzwechsel& w);

// Writes the set in the given version and reads it back into a new set of
// that version; false (the old set back) when that fails.
bool VersionWechseln(std::string version, const Satzwechsel& w);

// Converts the set onto a standard parametrization of the version (chosen by
// KonvertierZielWaehlen with art 3 when empty): the standard is opened and the
// old values are read into it. False (the old set back) when that fails.
bool Konvertieren(std::string standard, std::string version, const Satzwechsel& w);

} // namespace host
