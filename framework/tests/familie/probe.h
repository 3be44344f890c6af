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
    // The record holds ExpArchiv (an entry length) and the module offers it.
    bool MitArchiv = true;
    fw::TItemTabelle Werte;
    fw::TTextAenderungen Texte;
};

const TProbeEdition& EditionVon(TEdition Edition);

std::unique_ptr<fw::TModul> DeliverableErzeugen(const fw::TDeliverable& Deliverable,
                                                std::span<const fw::TStringEintrag> Strings);

} // namespace probe
