#pragma once
// The data rows shared by the editions: the newest editions' descriptor, from
// which every deliverable starts and changes what its edition does differently.

#include "plugins/basis/edition.h"

#include <string>
#include <string_view>
#include <vector>

namespace basis {

// Flags and tables of the newest editions (basis_410, basis_411_e).
extern const TBasisEdition EditionNeueste;

// The descriptor of a deliverable, from its edition's row and the editions
// each feature names; null for a name that is none of the deliverables.
const TBasisEdition* EditionVon(std::string_view Deliverable);
// The deliverables, oldest edition first.
std::vector<std::string> EditionNamen();

} // namespace basis
