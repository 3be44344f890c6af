#pragma once
// Print block of the board assignment: one line per slot that holds a board.

#include "framework/u_druckblock.h"

namespace basis {

class TPD_Kartenbelegung : public fw::TDruckblock {
public:
    TPD_Kartenbelegung();
    fw::TDruckEintraege GetEintraege() override;
};

} // namespace basis
