#pragma once
// The module window's work on its module without the window: what follows a
// change of a parameter, and loading the module's values from a file of its
// own. The window redraws itself through the hooks; the other windows hear
// the notices (AlleFensterAktualisieren).

#include <functional>
#include <string>

namespace host {

class TDLLModul;
class TDLLParameter;

struct Modulanzeige {
    // After notice 1 (voll) and after notice 6: the window rebuilds its rows
    // when they no longer stand on the module's proxies.
    std::function<void(bool voll)> Nachbauen;
    // A value changed and the structure stands: the changed row is fetched
    // again, before notice 5.
    std::function<void()> ZeileAuffrischen;
    // The window takes the new binding of a reloaded module, as soon as it exists.
    std::function<void(TDLLModul*)> Gebunden;
    // The reloaded module is shown, before notice 8.
    std::function<void()> Anzeigen;
};

// After a change of parameter (wertGeaendert) or after its dialog (whatever it
// answered): a new structure of the module rebuilds its proxies (notice 1), runs
// the link check over the set (notice 6); else a changed value gives notice 5,
// and 3 as well for a link. A changed value marks the set changed. False when
// nothing happened.
bool NachAenderung(TDLLModul& modul, TDLLParameter* parameter, bool wertGeaendert, const Modulanzeige& a);

// Loads the module's plug-in afresh into the set Datei and reads its values
// from quelle; the links of the set are checked and the module hears that it
// is loaded; then notice 8. An error is shown. False when the new binding did
// not come up or an error ended it.
bool EinzelmodulLaden(TDLLModul* modul, const std::string& quelle, const Modulanzeige& a);

} // namespace host
