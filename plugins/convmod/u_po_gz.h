#pragma once
// Record 1 "Gaszaehler": the gas meter: limits, nameplate, four correction curves, inputs and flow-direction signals.
#include "framework/u_itemtabelle.h"

namespace convmod {

class TPO_GZ : public fw::TPO_Datensatz {
public:
    // The edition's items (empty: the newest edition's).
    explicit TPO_GZ(fw::TItemTabelle Items = {});
};

} // namespace convmod
