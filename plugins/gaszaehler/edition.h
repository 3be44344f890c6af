#pragma once
// The edition descriptor of the gas meter plug-in: named features and limits of
// one deliverable. The family code tests the features by name.

#include "gaszaehler/deliverables.h"

#include "framework/u_editionen.h"

#include <span>
#include <string_view>

namespace gaszaehler {

struct TGaszaehlerEdition {
    const char* Name;  // the deliverable

    // Most records of each kind that the name dialog creates.
    int GaszaehlerGrenze = 100;
    int SummenzaehlerGrenze = 25;
    int GasbeschaffenheitGrenze = 5;

    // The conversion factor takes a live heating value (.HON_LEBEND, .IMP_HON)
    // and exports its k-number and compressibility (Exp_k, Exp_Z).
    bool HonLebend = true;
    // The conversion factor has a pressure offset (.DRUCK_OFFSET).
    bool DruckOffset = true;
    // The sum meter can add plain counter readings (.ZAEHLER_ADDIEREN).
    bool ZaehlerAddieren = true;
};

// The descriptor of an edition: the newest one with its row and the feature rows applied.
const TGaszaehlerEdition& EditionVon(TEdition Edition);
// The descriptor of a deliverable; null for a name that is none of them.
const TGaszaehlerEdition* EditionVon(std::string_view Deliverable);
// The feature rows (for the tests that check them against the editions' notes).
std::span<const fw::TMerkmalZeile<TGaszaehlerEdition, TEdition>> Merkmale();

// The edition of this library, set once when the module is created.
const TGaszaehlerEdition& Edition();
void EditionSetzen(const TGaszaehlerEdition& Edition);

} // namespace gaszaehler
