#pragma once
// Print block of the TCP/IP settings.

#include "framework/u_druckblock.h"

namespace basis {

class TPD_TcpIp : public fw::TDruckblock {
public:
    TPD_TcpIp() : fw::TDruckblock("TCPIP", true) {}
    fw::TDruckEintraege GetEintraege() override;
};

} // namespace basis
