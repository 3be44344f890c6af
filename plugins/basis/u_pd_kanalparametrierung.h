#pragma once
// Print block of the settings of every used channel.

#include "framework/u_druckblock.h"

namespace basis {

class TPD_Kanalparametrierung : public fw::TDruckblock {
public:
    TPD_Kanalparametrierung();
    fw::TDruckEintraege GetEintraege() override;
};

} // namespace basis
