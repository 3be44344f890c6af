#pragma once
// The data rows shared by the editions: the newest editions' descriptor, from
// which every deliverable starts and changes what its edition does differently.

#include "plugins/basis/edition.h"
#include "basis/deliverables.h"

#include <string>
#include <string_view>
#include <vector>

namespace basis {

// Flags and tables of the newest editions (basis_410, basis_411_e).
extern const TBasisEdition EditionNeueste;

// The deliverables, oldest edition first.
std::vector<std::string> DeliverableNamen();

// The feature rows (for the tests that check them against the editions' notes).
std::span<const fw::TMerkmalZeile<TBasisEdition, TEdition>> Merkmale();
std::span<const fw::TMerkmalZeile<TKanalMerkmale, TEdition>> KanalMerkmale();

} // namespace basis
