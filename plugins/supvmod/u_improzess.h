#pragma once
// The module of an edition made in the caller's own process (tests,
// benchmark): German texts, messages answered OK, the current module set.
#include "plugins/supvmod/u_umw_betrieblich.h"

#include "framework/umeldung.h"

#include <memory>

namespace supvmod {

inline std::unique_ptr<TUmwertungBetrieblichModul> ModulImProzess(TEdition Edition_) {
    fw::MeldungsAnzeigeSetzen([](const std::string&, bool) { return fw::MeldungOk; });
    fw::StringTabelleSetzen(fw::TSprache::Deutsch, {StringsDeutsch, StringsDeutschAnzahl});
    auto m = std::make_unique<TUmwertungBetrieblichModul>(EditionVon(Edition_));
    fw::AktuellesModul = m.get();
    m->Aufloesen();
    return m;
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

} // namespace supvmod
