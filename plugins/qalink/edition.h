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
    const char* Name = "";
    TGasquaStand Stand = TGasquaStand::qalink200;
};

const TQaLinkEdition& Edition();
const TQaLinkEdition& EditionVon(TEdition Edition);
void EditionSetzen(const TQaLinkEdition& Edition);

std::unique_ptr<fw::TModul> DeliverableErzeugen(const fw::TDeliverable& Deliverable,
                                                std::span<const fw::TStringEintrag> Strings);

} // namespace qalink
