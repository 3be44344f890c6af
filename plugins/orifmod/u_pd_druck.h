#pragma once
// The print block of the general block; the conversion block prints with the
// volume converter's print class.
#include "framework/u_druckblock.h"

namespace orifmod {

// Printed only while the measurement is on; without the on/off switch and the
// archive names.
class TPD_Allgemein : public fw::TDruckblock {
public:
    TPD_Allgemein();
    fw::TDruckEintraege GetEintraege() override;
    bool IstDruckbar() override;
};

} // namespace orifmod
