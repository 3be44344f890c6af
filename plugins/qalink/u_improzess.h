#pragma once
// A link module of one edition made in the caller's own process (the
// benchmark, the fuzz target and the in-process tests link the family library
// instead of loading a deliverable): messages answered OK, every entry bound,
// the module current. One module at a time: the one made before must be gone.
#include "plugins/qalink/edition.h"
#include "qalink/strings.h"

#include "framework/testing/improzess.h"
#include "framework/umodul.h"

#include <memory>

namespace qalink {

inline std::unique_ptr<fw::TModul> ModulImProzess(TEdition Edition_ = TEdition::qalink200) {
    const fw::TDeliverable& d = *Familie().Deliverable(Edition_);
    return fwtest::ModulImProzess(Familie(), d,
                                  d.Sprache == fw::TSprache::Deutsch
                                      ? std::span<const fw::TStringEintrag>(StringsDeutsch, StringsDeutschAnzahl)
                                      : std::span<const fw::TStringEintrag>(StringsEnglisch, StringsEnglischAnzahl),
                                  DeliverableErzeugen);
}

} // namespace qalink
