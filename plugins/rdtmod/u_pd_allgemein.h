#pragma once
// Print block of the general settings: printable only while the transmission
// is active.

#include "framework/u_druckblock.h"

namespace rdtmod {

class TPD_Allgemein : public fw::TDruckblock {
public:
    TPD_Allgemein() : fw::TDruckblock("ALLGEMEIN", true) {}
    bool IstDruckbar() override;
};

} // namespace rdtmod
