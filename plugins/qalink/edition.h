#pragma once
// The edition descriptor of the gas-quality link plug-in: which layout of the
// gas-quality classes the deliverable carries.
#include "qalink/deliverables.h"

#include "plugins/qalink/u_gasqua_layout.h"

#include "framework/u_editionen.h"
#include "framework/ustrings.h"

#include <memory>
#include <span>

namespace fw {
class TModul;
}

namespace qalink {

struct TQaLinkEdition {
    const char* Name = "";  // the edition row, set by the family
    TGasquaStand Stand = TGasquaStand::qalink200;
    // The texts of the layout that differ from the family's string tables.
    fw::TTextAenderungen Texte = {};
};

// The family's editions and the current one of this library.
KIVO_EDITIONEN(TQaLinkEdition)

// The module of the edition (its strings already set) with the edition's layout.
std::unique_ptr<fw::TModul> DeliverableErzeugen(const TQaLinkEdition& Edition, const fw::TDeliverable& Deliverable);

} // namespace qalink
