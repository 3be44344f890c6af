/*
 * Carries out what follows a parameter change and reloads a single module, telling the module's
 * own window through the Modulanzeige hooks and the others through numbered notices. Both
 * functions work on the global set Datei. The order of hooks, link check and notices matters,
 * since a rebuild or reload can replace objects the windows still point to.
 */
#include "host/core/Modulbefehle.h"

#include "host/core/Meldungen.h"
#include "host/core/Startdaten.h"
#include "host/core/TDLLModul.h"
#include "host/core/TDLLParameter.h"
#include "host/core/TDatei.h"

#include <algorithm>

namespace host {
namespace {

template <typename... A>
void Aufrufen(const std::function<void(A...)>& f, A... a) {
    if (f) f(a...);
}

} // namespace

bool NachAenderung(TDLLModul& modul, TDLLParameter* parameter, bool wertGeaendert, const Modulanzeige& a) {
    // Read before the proxies may be rebuilt.
    const int art = parameter && wertGeaendert ? parameter->Bearbeitungsart() : 0;
    if (modul.StrukturGeaendert()) {
        modul.ListenAufbauen();
        AlleFensterAktualisieren(1, &modul);
        Aufrufen(a.Nachbauen, true);
        if (Datei) Datei->AlleVerknuepfungenPruefen();
        AlleFensterAktualisieren(6, &modul);
        Aufrufen(a.Nachbauen, false);
    } else if (wertGeaendert) {
        Aufrufen(a.ZeileAuffrischen);
        AlleFensterAktualisieren(5, &modul);
        if (art == 4) AlleFensterAktualisieren(3, &modul);
    } else {
        return false;
    }
    // A structure change alone does not mark the set as changed; only a changed value does.
    if (wertGeaendert && Datei) Datei->Geaendert = true;
    return true;
}

bool EinzelmodulLaden(TDLLModul* modul, const std::string& quelle, const Modulanzeige& a) {
    if (!modul || !Datei) return false;
    try {
        TDLLModul* neu = Datei->ModulNeuLaden(modul);
        if (!neu) {
            // Not reloaded: the window shows the module it had, as it was.
            const auto module = Datei->ModulZeiger();
            // The old pointer is only compared with the set's current modules, not followed,
            // because the module may be gone; if it is, the window gets nullptr.
            const bool geblieben = std::find(module.begin(), module.end(), modul) != module.end();
            Aufrufen(a.Gebunden, geblieben ? modul : nullptr);
            Aufrufen(a.Anzeigen);
            return false;
        }
        // The window is rebound before the values are read, so it already holds the new module if
        // reading throws.
        Aufrufen(a.Gebunden, neu);
        // A module that did not load is still shown and announced with notice 8, but nothing is
        // read into it and the result is false.
        const bool bereit = neu && neu->Geladen;
        if (bereit) {
            neu->LesenKonvertiert(quelle);
            Datei->AlleVerknuepfungenPruefen();
            neu->ModuleLoadedMelden();
        }
        Aufrufen(a.Anzeigen);
        AlleFensterAktualisieren(8, neu);
        return bereit;
    } catch (const std::exception& e) {
        MeldungZeigen(e.what());
        return false;
    }
}

} // namespace host
