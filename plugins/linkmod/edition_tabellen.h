#pragma once
// The data rows of the editions: the reference edition's descriptor, from which
// every deliverable starts and changes what its edition does differently.

#include "plugins/linkmod/edition.h"
#include "linkmod/deliverables.h"

#include "framework/umodul.h"

#include <memory>
#include <span>

namespace linkmod {

// Flags and tables of the reference edition linkmod_403.
extern const TLinkEdition EditionReferenz;

} // namespace linkmod
