/*
 * Carries out the commands on the global set Datei: each one checks that a set is there, works out
 * paths and versions, and leaves the exchange of the set to VersionWechseln or Konvertieren. Both
 * standard saves end in AlsStandardNachVersion, which changes the version first and writes
 * afterwards. An exchange destroys the object behind Datei, so texts needed later are copied
 * before it. Geaendert links the commands to closing: SatzKonvertieren and SatzGeaendert set it,
 * and SchliessenFragen decides by it whether to ask.
 */
#include "host/core/Satzbefehle.h"

#include "host/core/Hilfsroutinen.h"
#include "host/core/HostTexte.h"
#include "host/core/Katalog.h"
#include "host/core/Meldungen.h"
#include "host/core/Startdaten.h"
#include "host/core/TDatei.h"
#include "platform/ansi.h"
#include "platform/paths.h"

namespace host {
namespace {

// The defaults file beside the set's file.
std::string VorgabeNebenDatei() { return platform::dirNameOf(Datei->Dateiname) + "variabel.kvp"; }

// Switches the set to the version (the country setting left behind) and saves
// it as the standard name in that version's folder, the defaults from vorgabe.
bool AlsStandardNachVersion(const std::string& version, const std::string& name, const std::string& vorgabe,
                            const Satzwechsel& w) {
    LandSpec.clear();
    // Runs even when version is the set's own: the set is still written out and read back.
    // Afterwards Datei is another object, so the target folder is built from the new one.
    if (!VersionWechseln(version, w)) return false;
    const std::string ziel = PfadZusammensetzen(StandardVerzeichnis(Datei->Geraet, version), name);
    const bool ok = Datei->AlsStandardSpeichern(ziel, vorgabe);
    Datei->Version = version;
    return ok;
}

} // namespace

bool SatzGeladen() { return Datei && !Datei->Module.empty(); }

bool NeueParametrierung(const NeueWahl& wahl, NeuerSatz& neu) {
    if (!Datei) return false;
    if (EntwicklerZugang && wahl.Standardmodus) UI().Laufmodus = 1;
    const std::string geraet = platform::ansiTruncate(wahl.Geraet, 255);
    const std::string version = platform::ansiTruncate(wahl.Version, 255);
    Datei->Geraet = geraet;
    Datei->Version = version;
    try {
        if (!Datei->StandardOeffnen(wahl.StandardDatei)) return false;
        Datei->Bekanntgeben();
    } catch (const std::exception& x) {
        MeldungZeigen(x.what());
        return false;
    }
    neu.Version = version;
    neu.Versionen.clear();
    try {
        // A failure here only shows a message: the new set is already open, so the result stays
        // true.
        SpeicherVersionenLesen(geraet, version, neu.Versionen);
    } catch (const std::exception& x) {
        MeldungZeigen(x.what());
    }
    return true;
}

bool StandardSpeichern(const Satzwechsel& w) {
    if (!SatzGeladen() || Datei->Dateiname.empty()) return false;
    const std::string name = platform::fileNameOf(Datei->Dateiname);
    // By value: the set that owns the text is replaced on the way.
    const std::string version = Datei->Version;
    return AlsStandardNachVersion(version, name, VorgabeNebenDatei(), w);
}

bool UnterStandardSpeichern(const StandardFrage& frage, const Satzwechsel& w) {
    if (!SatzGeladen() || !frage) return false;
    // A set without a file takes the defaults of its version's standards.
    const std::string vorgabe =
        Datei->Dateiname.empty()
            ? PfadZusammensetzen(StandardVerzeichnis(Datei->Geraet, Datei->Version), "variabel.kvp")
            : VorgabeNebenDatei();
    std::string vorschlag = platform::fileNameOf(Datei->Dateiname);
    // Drops the last four characters: "Pumpe.kvp" (9) proposes "Pumpe", while a name of four
    // characters or fewer, or none, proposes an empty text.
    vorschlag = vorschlag.size() > 4 ? vorschlag.substr(0, vorschlag.size() - 4) : std::string();
    std::vector<std::string> versionen;
    try {
        VersionenLesen(Datei->Geraet, Datei->Version, versionen);
    } catch (const std::exception& x) {
        MeldungZeigen(x.what());
        return false;
    }
    const auto wahl = frage(vorschlag, versionen, Datei->Version);
    if (!wahl) return false;
    const std::string version = wahl->second.empty() ? Datei->Version : wahl->second;
    // The ending is appended to whatever was entered: "Pumpe" is saved as "Pumpe.KVP".
    return AlsStandardNachVersion(version, wahl->first + ".KVP", vorgabe, w);
}

bool SatzKonvertieren(const Satzwechsel& w) {
    if (!SatzGeladen()) return false;
    const std::string version = Datei->Version;
    const std::string standard = KonvertierZielWaehlen(1, version, w);
    if (standard.empty()) return false;
    if (!Konvertieren(standard, version, w)) return false;
    // Has to follow Konvertieren, which puts a new object behind Datei; a mark set earlier would
    // go with the old one. The converted set has no file name, so StandardSpeichern refuses it
    // until it gets one.
    Datei->Geaendert = true;
    InfoZeigen(Text(158), 158);
    return true;
}

bool KonvertiertSpeichern(std::string version, std::string dateiname, const Satzwechsel& w) {
    // By value: the set that may own the texts is replaced on the way.
    if (!SatzGeladen()) return false;
    if (!version.empty() && version != Datei->Version)
        if (!Konvertieren({}, version, w)) return false;
    // Must come after the conversion, which leaves Dateiname empty.
    Datei->Dateiname = dateiname;
    return Datei->Speichern(ModusNormal);
}

void SatzGeaendert() {
    if (Datei) Datei->Geaendert = true;
}

Schliessfrage SchliessenFragen(const std::function<void()>& speichern) {
    if (!Datei || !Datei->Geaendert || Datei->NurLesen) return Schliessfrage::Ungefragt;
    switch (FrageZeigen(Text(214), 214, true)) {
    case mrCancel:
        return Schliessfrage::Offen;
    case mrYes:
        if (speichern) speichern();
        // Judged by the mark, not by a result of speichern: a missing or failed save leaves
        // Geaendert set and the set stays open. Datei is tested again because the save command may
        // have replaced it.
        return Datei && Datei->Geaendert ? Schliessfrage::Offen : Schliessfrage::Gespeichert;
    default:
        // With the mark gone, a second close question returns Ungefragt instead of asking again.
        Datei->Geaendert = false;
        return Schliessfrage::Verworfen;
    }
}

} // namespace host
