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
    auto m = DeliverableErzeugen(*fw::DeliverableNachName(Deliverables, ImProzessName),
                                 {StringsDeutsch, StringsDeutschAnzahl});
    m->Aufloesen();
    fw::AktuellesModul = m.get();
    return m;
}

} // namespace qasim
