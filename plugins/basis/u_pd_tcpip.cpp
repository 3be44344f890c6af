/*
 * Yields the framework's lines for the TCP/IP block without that of the parameter VORHANDEN.
 */
#include "plugins/basis/u_pd_tcpip.h"

#include "plugins/basis/u_pd_allgemein.h"

namespace basis {

fw::TDruckEintraege TPD_TcpIp::GetEintraege() {
    fw::TDruckEintraege eintraege = fw::TDruckblock::GetEintraege();
    ZeilenEntfernen(eintraege, {"VORHANDEN"});
    return eintraege;
}

} // namespace basis
