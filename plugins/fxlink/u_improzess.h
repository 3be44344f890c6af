#pragma once
// The module of an edition made in the caller's own process (the benchmark
// and the in-process tests link the family library): German texts, messages
// answered OK, every entry bound.
#include "plugins/fxlink/edition.h"
#include "plugins/fxlink/u_fxlink_modul.h"

#include "framework/testing/improzess.h"

#include <memory>

namespace fxlink {

inline std::unique_ptr<TFxLinkModul> ModulImProzess(TEdition Edition_ = TEdition::fxlink_105) {
    return fwtest::ModulImProzess<TFxLinkModul>(Familie(), Familie().DeliverableAus(Edition_, fw::TSprache::Deutsch),
                                                {StringsDeutsch, StringsDeutschAnzahl}, DeliverableErzeugen);
}

} // namespace fxlink
