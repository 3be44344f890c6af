#pragma once
// The edition rows of the deliverables: each edition's descriptor is the
// newest one with its row and the feature rows applied.

#include "plugins/qlvmod/edition.h"
#include "qlvmod/deliverables.h"

#include "framework/umodul.h"

#include <memory>
#include <span>

namespace qlvmod {


// Makes the module of a deliverable (the creator of deliverable.cpp).
std::unique_ptr<fw::TModul> DeliverableErzeugen(const TQlvEdition& Edition, const fw::TDeliverable& Deliverable);

} // namespace qlvmod
