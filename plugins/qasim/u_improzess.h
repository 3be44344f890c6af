#pragma once
// The reference module made in the caller's own process (the benchmark and the
// fuzz target link the family library instead of loading a deliverable):
// messages answered OK, every entry bound, the module current.
#include "plugins/qasim/edition.h"
#include "qasim/strings.h"

#include "framework/umeldung.h"
#include "framework/umodul.h"

#include <memory>

namespace qasim {

inline constexpr const char* ImProzessName = "qasim201";

inline std::unique_ptr<fw::TModul> ModulImProzess() {
    fw::MeldungsAnzeigeSetzen([](const std::string&, bool) { return fw::MeldungOk; });
    const fw::TDeliverable& d = *Familie().Deliverable(ImProzessName);
    const TQaSimEdition& e = Familie().Setzen(static_cast<TEdition>(d.Edition));
    fw::StringTabelleSetzen(d.Sprache, {StringsDeutsch, StringsDeutschAnzahl}, fw::TextAenderungenVon(e));
    auto m = DeliverableErzeugen(e, d);
    m->Aufloesen();
    fw::AktuellesModul = m.get();
    return m;
}

} // namespace qasim
