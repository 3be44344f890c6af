#pragma once
// The module of an edition made in the caller's own process (the benchmark and
// the fuzz target link the family library instead of loading a deliverable):
// German texts, messages answered OK, every entry bound.
#include "plugins/legalconv/edition.h"
#include "legalconv/strings.h"

#include "framework/umeldung.h"
#include "framework/umodul.h"

#include <memory>

namespace legalconv {

inline std::unique_ptr<fw::TModul> ModulImProzess(TEdition Edition_) {
    fw::MeldungsAnzeigeSetzen([](const std::string&, bool) { return fw::MeldungOk; });
    auto m = ModulErzeugen(Familie().Von(Edition_), fw::TSprache::Deutsch, {StringsDeutsch, StringsDeutschAnzahl});
    m->Aufloesen();
    return m;
}

} // namespace legalconv
