#pragma once
// The module of an edition made in the caller's own process (the benchmark and
// the fuzz target link the family library instead of loading a deliverable):
// German texts, messages answered OK, every entry bound.
#include "plugins/legalconv/edition.h"
#include "legalconv/strings.h"

#include "framework/testing/improzess.h"
#include "framework/umodul.h"

#include <memory>

namespace legalconv {

inline std::unique_ptr<fw::TModul> ModulImProzess(TEdition Edition_) {
    return fwtest::ModulImProzess(Familie(), *Familie().Deliverable(Edition_), {StringsDeutsch, StringsDeutschAnzahl},
                                  DeliverableErzeugen);
}

} // namespace legalconv
