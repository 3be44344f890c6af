#pragma once
// The print of one instance: its block without the name line, printed only
// while the ordinal-number import is linked.
#include "framework/u_druckblock.h"

namespace qasim {

class TPD_GBH : public fw::TDruckblock {
public:
    TPD_GBH() : fw::TDruckblock("", true) {}
    fw::TDruckEintraege GetEintraege() override;
    bool IstDruckbar() override;
};

} // namespace qasim
