#pragma once
// The reference module made in the caller's own process (the benchmark and the
// fuzz target link the family library instead of loading a deliverable):
// messages answered OK, every entry bound, the module current.
#include "plugins/qasim/edition.h"
#include "qasim/strings.h"

#include "framework/testing/improzess.h"
#include "framework/umodul.h"

#include <memory>

namespace qasim {

inline constexpr const char* ImProzessName = "qasim201";

inline std::unique_ptr<fw::TModul> ModulImProzess() {
    return fwtest::ModulImProzess(Familie(), *Familie().Deliverable(ImProzessName),
                                  {StringsDeutsch, StringsDeutschAnzahl}, DeliverableErzeugen);
}

} // namespace qasim
