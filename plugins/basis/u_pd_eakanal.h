#pragma once
// Print block of one channel's settings, its characteristic in one line.

#include "framework/u_druckblock.h"

namespace basis {

class TPD_EAKanal : public fw::TDruckblock {
public:
    explicit TPD_EAKanal(const std::string& BlockName) : fw::TDruckblock(BlockName, true) {}
    std::string GetBezeichnung() override;
    fw::TDruckEintraege GetEintraege() override;
};

} // namespace basis
