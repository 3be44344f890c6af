#pragma once
// Record 1 "Gaszaehler": the gas meter: limits, nameplate, four correction curves, inputs and flow-direction signals.
#include "framework/u_itemtabelle.h"

namespace convmod {

struct TConvmodEdition;

class TPO_GZ : public fw::TPO_Datensatz {
public:
    // The edition's items (empty: the newest edition's).
    // Items: the table of another family; empty: the edition's.
    explicit TPO_GZ(const TConvmodEdition& Edition, fw::TItemTabelle Items = {});
};

} // namespace convmod
