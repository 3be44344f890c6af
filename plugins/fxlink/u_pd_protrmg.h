#pragma once
// The print of an RMG9000 protocol's values: one line per value in list
// order, the data type, name and shown unit as caption, column and row as
// content.

#include "framework/u_druckblock.h"

namespace fxlink {

class TPD_RMGWerte : public fw::TDruckblock {
public:
    TPD_RMGWerte() : fw::TDruckblock("", false) {}
    fw::TDruckEintraege GetEintraege() override;
};

} // namespace fxlink
