/*
 * Exchanges the open set for a new object by way of a temporary copy. The old set is saved to
 * konvert.kvp, then SatzErsetzen destroys it, builds a new one and has it filled, or reopens the
 * copy when that fails. VersionWechseln fills the new set from the copy itself, while Konvertieren
 * opens a standard and then reads the old values over it. Sichern must run before Datei is
 * altered, because its values have to outlive the old object.
 */
#include "host/core/Satzwechsel.h"

#include "host/core/HostTexte.h"
#include "host/core/Katalog.h"
#include "host/core/Laufordner.h"
#include "host/core/Meldungen.h"
#include "host/core/Startdaten.h"
#include "host/core/TDatei.h"

namespace host {
namespace {

// What must survive the old set's object. Sichern leaves Temp empty; the caller fills it once the
// path of the copy is known.
struct Sicherung {
    std::string Geraet, Version, Dateiname, Temp;
    bool Geaendert = false;
    // The set's file as it stood when read: the set that replaces this one
    // still tells another program's write since.
    std::string StandPfad;
    Dateistand Stand;
};

Sicherung Sichern() {
    return {Datei->Geraet, Datei->Version, Datei->Dateiname, {}, Datei->Geaendert, Datei->StandPfad, Datei->Stand};
}

void StandUebernehmen(const Sicherung& alt) {
    Datei->StandPfad = alt.StandPfad;
    Datei->Stand = alt.Stand;
}

// Calling an empty std::function throws, so hooks may be left unset only because they pass through
// here.
void Aufrufen(const std::function<void()>& f) {
    if (f) f();
}

// Replaces Datei by a new set of the version that oeffnen fills; when that
// fails, the old set comes back from the copy made before.
bool SatzErsetzen(const Sicherung& alt, const std::string& version, const std::function<bool()>& oeffnen,
                  const Satzwechsel& w) {
    // A separate step, so that the old set is gone before the new one is constructed; assignment
    // alone would have both alive for a moment.
    Datei.reset();
    Datei = std::make_unique<TDatei>();
    Datei->Geraet = alt.Geraet;
    Datei->Version = version;
    bool ok = false;
    try {
        ok = oeffnen();
    } catch (const std::exception& x) {
        MeldungZeigen(x.what());
    }
    if (ok) return true;
    Datei.reset();
    Datei = std::make_unique<TDatei>();
    Datei->Geraet = alt.Geraet;
    Datei->Version = alt.Version;
    Datei->Dateiname = alt.Temp;
    bool zurueck = false;
    try {
        // Opened as every set is: the links checked before the modules hear
        // that they are loaded, so that no value follows a linked unit twice.
        zurueck = Datei->Oeffnen();
        if (zurueck) {
            Datei->AlleVerknuepfungenPruefen();
            Datei->Bekanntgeben();
        }
    } catch (const std::exception& x) {
        MeldungZeigen(x.what());
    }
    // The copy was opened under its temporary name; the set gets its own name and mark back, even
    // when reopening failed. The result is false either way, as the wanted set was not opened.
    Datei->Dateiname = alt.Dateiname;
    Datei->Geaendert = alt.Geaendert;
    StandUebernehmen(alt);
    if (zurueck) {
        Aufrufen(w.Anzeigen);
        MeldungZeigen(Text(TxtKonvertierungZurueck), TxtKonvertierungZurueck);
    }
    return false;
}

void Abschliessen(const Satzwechsel& w) {
    AlleFensterAktualisieren(8, nullptr);
    Aufrufen(w.Danach);
}

} // namespace

std::string KonvertierZielWaehlen(int art, const std::string& version, const Satzwechsel& w) {
    auto waehlen = [&](int a, const std::vector<std::string>& liste) -> std::string {
        // A list of one is taken at once; an empty list still goes to the hook, and without a hook
        // nothing is chosen.
        if (liste.size() == 1) return liste.front();
        return w.Auswahl ? w.Auswahl(a, version, liste) : std::string();
    };
    std::string standard;
    if (art == 3) {
        standard = Datei->StandardFinden(version);
        // The country is asked for only while none is set. LandSpec is what changes between the
        // two searches, and it stays set afterwards. If the second search finds nothing either,
        // the choice falls to the full list below.
        if (standard.empty() && LandSpec.empty()) {
            std::vector<std::string> laender;
            LandSpecsLesen(Datei->Geraet, version, laender);
            const std::string land = waehlen(4, laender);
            if (!land.empty()) {
                LandSpec = land;
                standard = Datei->StandardFinden(version);
            }
        }
        if (!standard.empty()) return standard;
    }
    std::vector<std::string> standards;
    StandardsLesen(Datei->Geraet, version, standards);
    return waehlen(art, standards);
}

bool VersionWechseln(std::string version, const Satzwechsel& w) {
    // By value: the set that may own the text is replaced on the way.
    if (!Datei) return false;
    Sicherung alt = Sichern();
    bool ok = false;
    try {
        alt.Temp = LaufDatei("konvert.kvp");
        // Set before saving, so that the copy is written in the new version; a failed save puts
        // the old version back below.
        Datei->Version = version;
        ok = Datei->SpeichernAls(alt.Temp, ModusNormal);
    } catch (const std::exception& x) {
        MeldungZeigen(x.what());
    }
    if (ok) {
        Aufrufen(w.FensterSchliessen);
        // The copy serves as the template of the new set, whose name is then set back to the
        // original file.
        ok = SatzErsetzen(alt, version, [&] { return Datei->StandardOeffnen(alt.Temp); }, w);
        if (ok) {
            Datei->Dateiname = alt.Dateiname;
            StandUebernehmen(alt);
            Aufrufen(w.Anzeigen);
        }
    } else {
        Datei->Version = alt.Version;
    }
    Abschliessen(w);
    return ok;
}

bool Konvertieren(std::string standard, std::string version, const Satzwechsel& w) {
    if (!Datei) return false;
    // Lets the search with art 3 start without a country left from an earlier step.
    LandSpec.clear();
    Sicherung alt = Sichern();
    try {
        alt.Temp = LaufDatei("konvert.kvp");
        if (!Datei->SpeichernAls(alt.Temp, ModusNormal)) return false;
    } catch (const std::exception& x) {
        MeldungZeigen(x.what());
        return false;
    }
    Datei->Dateiname = alt.Temp;
    Aufrufen(w.FensterSchliessen);
    if (standard.empty()) {
        standard = KonvertierZielWaehlen(3, version, w);
        if (standard.empty()) {
            MeldungZeigen(Text(161), 161);
            Datei->Dateiname = alt.Dateiname;
            return false;
        }
    }
    const bool ok = SatzErsetzen(alt, version, [&] {
        // Datei is already the new, empty set here, so the device comes from alt. An exception
        // skips message 193 and is reported by SatzErsetzen instead.
        if (Datei->StandardOeffnen(StandardPfad(alt.Geraet, version, standard))) return true;
        MeldungZeigen(Text(193), 193);
        return false;
    }, w);
    if (ok) {
        // The name points to the copy with the old values while KonvertiertLesen runs, and is
        // cleared only after the display. The converted set thus ends without a file and needs a
        // name before it can be saved.
        Datei->Dateiname = alt.Temp;
        Datei->KonvertiertLesen();
        Aufrufen(w.Anzeigen);
        Datei->Dateiname.clear();
        StandUebernehmen(alt);
    }
    Abschliessen(w);
    return ok;
}

} // namespace host
