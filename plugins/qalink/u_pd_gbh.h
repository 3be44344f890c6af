#pragma once
// The print of one gas-quality source: left out while the source is switched off.
#include "framework/u_druckblock.h"

namespace qalink {

class TPD_GBH : public fw::TDruckblock {
public:
    explicit TPD_GBH(const std::string& BlockName) : fw::TDruckblock(BlockName, true) {}
    bool IstDruckbar() override;
};

} // namespace qalink
