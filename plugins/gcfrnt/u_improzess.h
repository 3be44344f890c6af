#pragma once
// The reference module made in the caller's own process (the benchmark and the
// fuzz target link the family library instead of loading a deliverable):
// messages answered OK, every entry bound, the module current.
#include "plugins/gcfrnt/edition.h"
#include "gcfrnt/strings.h"

#include "framework/testing/improzess.h"
#include "framework/umodul.h"

#include <memory>

namespace gcfrnt {

inline constexpr const char* ImProzessName = "gcfrnt_106_e";

inline std::unique_ptr<fw::TModul> ModulImProzess() {
    return fwtest::ModulImProzess(Familie(), *Familie().Deliverable(ImProzessName),
                                  {StringsEnglisch, StringsEnglischAnzahl}, DeliverableErzeugen);
}

} // namespace gcfrnt
