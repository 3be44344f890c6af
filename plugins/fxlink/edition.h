#pragma once
// The edition descriptor of the foreign-protocol plug-in: what one build
// carries, as named flags. A deliverable is its edition row plus the string
// table of its language.
#include "fxlink/deliverables.h"
#include "fxlink/strings.h"

#include "framework/u_editionen.h"
#include "framework/ustrings.h"

#include <memory>
#include <span>
#include <string_view>

namespace fw {
class TModul;
}

namespace fxlink {

struct TFxlinkEdition {
    // Protocol kinds besides EGO and Fe09: their lists, collections and
    // meanings.
    bool MitUniform = true;
    bool MitRMG = true;
    bool MitFe09ERZ = true;
    // Every protocol carries the communication-disturbed item and export.
    bool MitKommGestoert = true;
    // Fe09: four measured-gas streams (else one).
    bool Fe09VierStroeme = true;
    // FE09-ERZ: the counters of flow direction 2.
    bool MitFahrweg2 = true;
    bool MitDruckbloecken = true;
    // RMG9000 values: the priority flag, and defaults read by a new value.
    bool MitPriorisiert = true;
    bool MitWertVorgaben = true;
    // Texts of this edition that differ from the family's string tables.
    fw::TTextAenderungen Texte = {};
};

// The family's editions and the current one of this library.
KIVO_EDITIONEN(TFxlinkEdition)
// Whether the edition has the kind (an index of the collection order).
bool ArtVorhanden(const TFxlinkEdition& Edition, int Art);
// Whether the edition carries that item of a protocol record; the counters
// of flow direction 2 are the items named with "_FR2". Also the items of
// an RMG9000 value.
bool ItemVorhanden(const TFxlinkEdition& Edition, std::string_view Item);

// The module of the edition (its strings already set).
std::unique_ptr<fw::TModul> DeliverableErzeugen(const TFxlinkEdition& Edition, const fw::TDeliverable& Deliverable);

} // namespace fxlink
