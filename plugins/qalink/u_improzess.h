#pragma once
// A link module of one edition made in the caller's own process (the
// benchmark, the fuzz target and the in-process tests link the family library
// instead of loading a deliverable): messages answered OK, every entry bound,
// the module current. One module at a time: the one made before must be gone.
#include "plugins/qalink/edition.h"
#include "qalink/strings.h"

#include "framework/testing/improzess.h"
#include "framework/umeldung.h"
#include "framework/umodul.h"

#include <memory>

namespace qalink {

inline std::unique_ptr<fw::TModul> ModulImProzess(TEdition Edition_ = TEdition::qalink200) {
    fw::MeldungsAnzeigeSetzen([](const std::string&, bool) { return fw::MeldungOk; });
    const fw::TDeliverable& d = Deliverables[static_cast<std::size_t>(Edition_)];
    auto m = fwtest::FamilienModul(Familie(), d,
                                   d.Sprache == fw::TSprache::Deutsch
                                       ? std::span<const fw::TStringEintrag>(StringsDeutsch, StringsDeutschAnzahl)
                                       : std::span<const fw::TStringEintrag>(StringsEnglisch, StringsEnglischAnzahl),
                                   DeliverableErzeugen);
    fw::AktuellesModul = m.get();
    m->Aufloesen();
    return m;
}

} // namespace qalink
