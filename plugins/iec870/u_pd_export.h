#pragma once
// The print of one information object: its name in the caption, the visible
// parameters without the name.

#include "framework/u_druckblock.h"

namespace iec870 {

class TPD_Export : public fw::TDruckblock {
public:
    TPD_Export() : fw::TDruckblock("", true) {}

    std::string GetBezeichnung() override;
    fw::TDruckEintraege GetEintraege() override;
};

} // namespace iec870
