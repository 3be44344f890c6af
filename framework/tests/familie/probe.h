#pragma once
// A test-only family of two deliverables, made of the family kit and a few
// rows: one record from a table, a block, exports and dynamic records.

#include "framework/u_editionen.h"
#include "framework/u_itemtabelle.h"
#include "framework/umodul.h"
#include "framework/ustrings.h"
#include "probe/deliverables.h"
#include "probe/strings.h"

#include <cstddef>
#include <memory>
#include <span>

namespace probe {

struct TProbeEdition {
    const char* Name = nullptr;  // the edition row, set by the family
    // The record holds ExpArchiv (an entry length) and the module offers it.
    bool MitArchiv = true;
    fw::TItemTabelle Werte;
    fw::TTextAenderungen Texte;
};

// The family's editions and the current one of this library.
KIVO_EDITIONEN(TProbeEdition)

std::unique_ptr<fw::TModul> DeliverableErzeugen(const TProbeEdition& Edition, const fw::TDeliverable& Deliverable);

} // namespace probe
