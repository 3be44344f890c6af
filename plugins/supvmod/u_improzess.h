#pragma once
// The module of an edition made in the caller's own process (tests,
// benchmark): German texts, messages answered OK, the current module set.
#include "plugins/supvmod/u_umw_betrieblich.h"

#include "framework/testing/improzess.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace supvmod {

// Gasqua: the gas quality of the editions that carry it (u_gasqualitaet.h).
inline std::unique_ptr<TUmwertungBetrieblichModul> ModulImProzess(TEdition Edition_,
                                                                  const TGasquaFabrik* Gasqua = nullptr) {
    return fwtest::ModulImProzess<TUmwertungBetrieblichModul>(
        Familie(), Familie().DeliverableAus(Edition_, fw::TSprache::Deutsch), {StringsDeutsch, StringsDeutschAnzahl},
        [Gasqua](const TSupvEdition& e, const fw::TDeliverable& d) { return DeliverableErzeugen(e, d, Gasqua); });
}

// Uses the first Anzahl messages (linked, in the groups) and switches every
// group on: the full set of the print and speed checks.
inline void VollerSatz(TUmwertungBetrieblichModul& m, int Anzahl) {
    m.Aktualisieren();
    for (int n = 1; n <= Anzahl; ++n) {
        auto* b = m.Meldungen().Meldung(n);
        b->ArtSetzen(n % 2 ? 11 : 10);
        b->Quelle.SetInhaltDirekt("1." + std::to_string(n) + ".3");
        b->InGruppe.SetInhalt(std::to_string(1u << ((n - 1) % 32)));
    }
    for (int g = 1; g <= 32; ++g) m.Gruppen().Gruppe(g)->MeldeTyp.SetInhalt("1");
    m.Aktualisieren();
}

// Fills Gruppen archive groups (every channel linked), links every drag
// pointer and names and switches on the lubrication units.
inline void ArchiveUndMehr(TUmwertungBetrieblichModul& m, int Gruppen) {
    for (int g = 1; g <= Gruppen; ++g) {
        auto* a = m.Archiv(g);
        if (!a) break;
        a->Intervall.SetInhalt("32768");
        for (int k = 1; k <= 8; ++k) {
            a->Kanal(k).Messwert.SetInhalt("1." + std::to_string(g * 10 + k) + ".3");
            a->Kanal(k).RefString.SetInhalt("Kanal " + std::to_string(g) + "." + std::to_string(k));
        }
    }
    for (int n = 1; auto* s = m.Schlepp(n); ++n) s->Quelle.SetInhalt("1." + std::to_string(200 + n) + ".4");
    m.DSfG().MitZaehlerschmierung.SetInhalt("1");
    for (int n = 1; auto* s = m.Schmierung(n); ++n) {
        s->RefString.SetInhalt("Turbine " + std::to_string(n));
        s->KalZyklus.SetInhalt("7");
        s->ImpQb.SetInhalt("1." + std::to_string(300 + n) + ".4");
    }
    m.Aktualisieren();
}

// The module's binary image.
inline std::vector<std::uint8_t> BinaerBild(fw::TModul& m) {
    std::vector<std::uint8_t> b(static_cast<std::size_t>(m.GetBinaerLaenge(false)));
    m.GetBinaerdaten(b.data(), static_cast<std::int64_t>(b.size()), false);
    return b;
}

// Where a record starts in the image (the order of the record list); the
// image's length for a name not listed.
inline std::size_t RecordStart(fw::TModul& m, const std::string& Name) {
    std::size_t von = 0;
    for (auto* o : m.GetObjektListe()) {
        if (o->Name == Name) return von;
        von += static_cast<std::size_t>(o->GetBinaerLaenge());
    }
    return von;
}

// The print lines of the module: "<path>;<caption>;<content>".
inline std::vector<std::string> DruckZeilen(TUmwertungBetrieblichModul& m) {
    fw::TStringListe l;
    for (auto& b : m.GetDruckbloecke(0)) b->ZeilenSammeln("", l);
    return l;
}

inline bool ZeileMit(const std::vector<std::string>& Zeilen, const std::string& Teil) {
    for (const auto& z : Zeilen)
        if (z.find(Teil) != std::string::npos) return true;
    return false;
}

} // namespace supvmod
