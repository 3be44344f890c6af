#pragma once
// Record 2 "Druck": the pressure transmitter: limits, substitute value, nameplate, source and pressure offset.
#include "framework/u_itemtabelle.h"

namespace convmod {

class TPO_Druck : public fw::TPO_Datensatz {
public:
    // The edition's items (empty: the newest edition's).
    explicit TPO_Druck(fw::TItemTabelle Items = {});
};

} // namespace convmod
