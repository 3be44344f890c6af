#pragma once
// The data rows shared by the editions: the newest editions' descriptor, from
// which every deliverable starts and changes what its edition does differently.

#include "plugins/basis/edition.h"

namespace basis {

// Flags and tables of the newest editions (basis_402_e to basis_411_e).
extern const TBasisEdition EditionNeueste;

} // namespace basis
