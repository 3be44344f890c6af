#pragma once
// The print blocks of the general and the conversion block.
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

// The visible parameters, then the gas-quality values with the substitute
// strategy in their caption.
class TPD_Umwertung : public fw::TDruckblock {
public:
    TPD_Umwertung();
    fw::TDruckEintraege GetEintraege() override;
};

} // namespace orifmod
