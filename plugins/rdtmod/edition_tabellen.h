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

// The descriptor of an edition: the reference with the edition's row and the
// feature rows applied.
const TRdtEdition& EditionVon(TEdition Edition);
// Creates the module of a deliverable (the family's entry).
std::unique_ptr<fw::TModul> DeliverableErzeugen(const fw::TDeliverable& Deliverable,
                                                std::span<const fw::TStringEintrag> Strings);

} // namespace rdtmod
