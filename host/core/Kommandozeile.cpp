#include "host/core/Kommandozeile.h"

#include "host/core/Hilfsroutinen.h"
#include "host/core/HostTexte.h"
#include "host/core/Meldungen.h"
#include "host/core/Satzdokument.h"
#include "host/core/Startdaten.h"
#include "host/core/TDatei.h"
#include "platform/ansi.h"
#include "platform/fileio.h"
#include "platform/winmsg.h"

#include <exception>

namespace host {
namespace {

using Aktion = Kommandozeilenergebnis::Schritt;

// Runs one of the ending modes; any error is reported and ends it. Nobody is
// asked: a file that another program wrote meanwhile is kept.
template <typename Modus>
Kommandozeilenergebnis Beendend(Kommandozeilenergebnis e, Modus modus) {
    e.Aktion = Aktion::Beenden;
    Datei->FremdeAenderungFragen = false;
    try {
        e.Erfolg = modus(e);
    } catch (const std::exception& x) {
        MeldungZeigen(x.what());
        e.Erfolg = false;
    }
    NachrichtenVerarbeiten();
    return e;
}

} // namespace

Kommandozeilenergebnis KommandozeileBearbeiten(const std::vector<std::string>& parameter) {
    Kommandozeilenergebnis e;
    if (parameter.empty() || parameter.front().empty()) {
        e.Aktion = Aktion::Assistent;
        return e;
    }
    TDatei& d = *Datei;
    const std::string& datei = parameter.front();
    d.Dateiname = datei;
    e.Dateiname = datei;
    bool drucken = false;
    for (const std::string& p : parameter) {
        if (BeginntMit("-n", p)) {
            DatensatzName = platform::ansiTruncate(p.substr(2), 255);
        } else if (p == "-p") {
            drucken = true;
        } else if (p == "-fix") {
            return Beendend(e, [&](Kommandozeilenergebnis&) { return d.Fix(datei); });
        } else if (p == "-bin") {
            // The file stays locked from reading it to its replacement.
            return Beendend(e, [&](Kommandozeilenergebnis& r) {
                const platform::FileLock sperre(datei, platform::FileLockWait);
                ContainerBefund befund;
                d.StandMerken();
                KivoNoticesForget();
                if (!d.BinaerLesen(&befund)) return false;
                // The container may be the only copy of those modules.
                auto namen = [](const std::vector<std::string>& liste) {
                    std::string n;
                    for (const std::string& s : liste) n += (n.empty() ? "" : ", ") + s;
                    return n;
                };
                if (!befund.NichtGebunden.empty()) {
                    MeldungZeigen(TextFormat(TxtContainerNichtUebernommen, {datei, namen(befund.NichtGebunden)}),
                                  TxtContainerNichtUebernommen);
                    return false;
                }
                if (!befund.OhneDaten.empty()) {
                    MeldungZeigen(TextFormat(TxtContainerOhneDaten, {datei, namen(befund.OhneDaten)}),
                                  TxtContainerOhneDaten);
                    return false;
                }
                if (!VorgabenUnversehrt(datei)) return false;
                r.Bezeichnung = DatensatzName;
                r.Version = d.Version;
                return d.Speichern(ModusNachBinaer);
            });
        } else if (p == "-prepare") {
            return Beendend(e, [&](Kommandozeilenergebnis&) {
                const platform::FileLock sperre(datei, platform::FileLockWait);
                GelesenerSatz gelesen;
                if (!d.Oeffnen(&gelesen)) return false;
                d.AlleVerknuepfungenPruefen();
                d.Bekanntgeben();
                d.EinheitenAnwenden(&gelesen);
                if (!d.ErsetzenErlaubt(datei)) return false;
                // The container holds what the modules took: sections of another device stay behind.
                if (const std::string fremde = d.FremdePraefixe(gelesen.Ini); !fremde.empty()) {
                    MeldungZeigen(TextFormat(TxtSatzFremdeSektionen, {datei, d.Geraet, d.Version, fremde}),
                                  TxtSatzFremdeSektionen);
                    return false;
                }
                // The text read is no longer needed: its memory takes the container and its read-back.
                gelesen = GelesenerSatz{};
                return ContainerSchreibenGeprueft();
            });
        }
    }
    try {
        if (!d.Oeffnen()) {
            MeldungZeigen(Text(49), 49);
            e.Aktion = Aktion::Beenden;
            e.Erfolg = false;
            return e;
        }
        d.AlleVerknuepfungenPruefen();
        d.Bekanntgeben();
    } catch (const std::exception& x) {
        // A file that cannot be loaded at all: the error is reported, the
        // window stays open without a parameter set.
        MeldungZeigen(x.what());
        e.Aktion = Aktion::OhneDatei;
        e.Erfolg = false;
        return e;
    }
    e.Bezeichnung = DatensatzName;
    e.Version = d.Version;
    e.Aktion = drucken ? Aktion::Drucken : Aktion::Anzeigen;
    return e;
}

} // namespace host
