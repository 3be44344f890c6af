#pragma once
// Print block of the channel assignment: one block per board with used channels.

#include "framework/u_druckblock.h"

namespace basis {

class TPD_Kanalbelegung : public fw::TDruckblock {
public:
    TPD_Kanalbelegung();
    fw::TDruckEintraege GetEintraege() override;
};

} // namespace basis
