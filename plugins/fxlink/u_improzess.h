#pragma once
// The module of an edition made in the caller's own process (the benchmark
// and the in-process tests link the family library): German texts, messages
// answered OK, every entry bound.
#include "plugins/fxlink/edition.h"
#include "plugins/fxlink/u_fxlink_modul.h"

#include "framework/testing/improzess.h"
#include "framework/umeldung.h"

#include <memory>

namespace fxlink {

inline std::unique_ptr<TFxLinkModul> ModulImProzess(TEdition Edition_ = TEdition::fxlink_105) {
    fw::MeldungsAnzeigeSetzen([](const std::string&, bool) { return fw::MeldungOk; });
    const auto i = static_cast<std::size_t>(Edition_);
    const fw::TDeliverable d{EditionNamen[i], fw::TSprache::Deutsch, static_cast<int>(i), EditionNamen[i], 0};
    std::unique_ptr<fw::TModul> m =
        fwtest::FamilienModul(Familie(), d, {StringsDeutsch, StringsDeutschAnzahl}, DeliverableErzeugen);
    auto* f = static_cast<TFxLinkModul*>(m.release());
    fw::AktuellesModul = f;
    f->Aufloesen();
    return std::unique_ptr<TFxLinkModul>(f);
}

} // namespace fxlink
