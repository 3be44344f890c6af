#pragma once
// The module of an edition and instance made in the caller's own process (the
// benchmark and the in-process tests link the family library instead of
// loading a deliverable): German texts, every entry bound. One module at a
// time: the one made before must be gone.
#include "plugins/convmod/edition.h"
#include "convmod/strings.h"

#include "framework/testing/improzess.h"
#include "framework/umodul.h"

#include <memory>

namespace convmod {

inline std::unique_ptr<fw::TModul> ModulImProzess(TEdition Edition_, int Instanz_) {
    return fwtest::ModulImProzess(Familie(), Familie().DeliverableAus(Edition_, fw::TSprache::Deutsch, Instanz_),
                                  {StringsDeutsch, StringsDeutschAnzahl}, DeliverableErzeugen,
                                  fwtest::TMeldungen::Lassen);
}

} // namespace convmod
