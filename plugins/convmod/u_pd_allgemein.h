#pragma once
// The print block of the general block: printed only while the conversion is
// active, without the activation switch and the archive names, and with the
// order of the counters on the display when that order is adjustable.
#include "framework/u_druckblock.h"

namespace convmod {

class TPD_Allgemein : public fw::TDruckblock {
public:
    TPD_Allgemein();
    fw::TDruckEintraege GetEintraege() override;
    bool IstDruckbar() override;
};

} // namespace convmod
