#pragma once
// The edition descriptor of the gas meter plug-in: named features and limits of
// one deliverable. The family code tests the features by name.

#include "gaszaehler/deliverables.h"

#include "framework/u_editionen.h"

#include <span>

namespace gaszaehler {

struct TGaszaehlerEdition {
    const char* Name = nullptr;  // the edition row, set by the family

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

// The family's editions and the current one of this library, set before its
// module is made (the module and its records get the descriptor).
KIVO_EDITIONEN(TGaszaehlerEdition)

} // namespace gaszaehler
