#pragma once
// The TCP/IP block: addresses and the four named sockets offered as exports.

#include "framework/uparamblock.h"

#include <array>
#include <memory>

namespace fw {
class TParameter;
class TIPParameter;
class TExportwert;
} // namespace fw

namespace basis {

class TPB_TCPIP : public fw::TParameterBlock {
public:
    TPB_TCPIP();
    ~TPB_TCPIP() override;
    fw::TParamListe GetKinder() override;
    void Anzeigen(bool Vorhanden);
    void SocketNamenErgaenzen(const std::string& Text);

    std::unique_ptr<fw::TIPParameter> IpAdresse, SubnetzMaske, GatewayAdresse;
    std::array<std::unique_ptr<fw::TParameter>, 4> RefString;
    std::array<std::unique_ptr<fw::TExportwert>, 4> ExpSocketRef;
};

} // namespace basis
