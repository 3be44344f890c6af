#pragma once
// The module of an edition and instance made in the caller's own process (the
// benchmark and the in-process tests link the family library instead of
// loading a deliverable): German texts, every entry bound. One module at a
// time: the one made before must be gone.
#include "plugins/convmod/edition.h"
#include "convmod/strings.h"

#include "framework/umodul.h"

#include <memory>

namespace convmod {

inline std::unique_ptr<fw::TModul> ModulImProzess(TEdition Edition_, int Instanz_) {
    const TConvmodEdition& e = Familie().Setzen(Edition_);
    fw::StringTabelleSetzen(fw::TSprache::Deutsch, {StringsDeutsch, StringsDeutschAnzahl}, fw::TextAenderungenVon(e));
    auto m = ModulErzeugen(e, InstanzVon(e.Instanzen, Instanz_));
    m->Aufloesen();
    return m;
}

} // namespace convmod
