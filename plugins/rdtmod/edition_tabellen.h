#pragma once
// The data rows of the editions: the reference edition's descriptor, from which
// every deliverable starts and changes what its edition does differently.

#include "plugins/rdtmod/edition.h"
#include "rdtmod/deliverables.h"

#include "framework/umodul.h"

#include <memory>
#include <span>

namespace rdtmod {

// Flags and tables of the reference edition rdtmod_403.
extern const TRdtEdition EditionReferenz;

// Creates the module of a deliverable (the family's entry).
std::unique_ptr<fw::TModul> DeliverableErzeugen(const TRdtEdition& Edition, const fw::TDeliverable& Deliverable);

} // namespace rdtmod
