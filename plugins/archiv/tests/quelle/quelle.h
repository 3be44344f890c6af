#pragma once
// A test-only source of archive-group exports for the archive module's tests.
#include "archivquelle/deliverables.h"
#include "archivquelle/strings.h"

#include "framework/u_editionen.h"
#include "framework/umodul.h"
#include "framework/ustrings.h"

#include <cstddef>
#include <memory>
#include <span>

namespace archivquelle {

// Its one edition has nothing of its own but the name.
struct TQuellEdition {
    const char* Name = nullptr;  // the edition row, set by the family
};

KIVO_EDITIONEN(TQuellEdition)

std::unique_ptr<fw::TModul> Erzeugen(const TQuellEdition& Edition, const fw::TDeliverable& Deliverable);

} // namespace archivquelle
