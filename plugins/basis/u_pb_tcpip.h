#pragma once
// The TCP/IP block: addresses and the four named sockets offered as exports.

#include "framework/u_zeilen.h"

#include <array>
#include <span>
#include <string>

namespace fw {
class TParameter;
class TExportwert;
} // namespace fw

namespace basis {

struct TBasisEdition;

class TPB_TCPIP : public fw::TZeilenBlock {
public:
    explicit TPB_TCPIP(const TBasisEdition& Edition);
    ~TPB_TCPIP() override;
    void Anzeigen(bool Vorhanden);
    void SocketNamenErgaenzen(const std::string& Text);

    std::array<fw::TParameter*, 4> RefString{};
    std::array<fw::TExportwert*, 4> ExpSocketRef{};
};

// The block's rows, in display order.
std::span<const fw::TParamZeile<TBasisEdition>> TcpIpZeilen();

} // namespace basis
