#pragma once
// The interfaces block: DSfG bus, COM2 and TCP/IP present, within the number of
// interfaces the device allows.

#include "framework/u_zeilen.h"

#include <span>

namespace fw {
class TParameter;
class TJaNeinParameter;
} // namespace fw

namespace basis {

struct TBasisEdition;

// The block's rows, in display order.
std::span<const fw::TParamZeile<TBasisEdition>> SchnittstellenZeilen();

class TPB_Schnittstellen : public fw::TZeilenBlock {
public:
    explicit TPB_Schnittstellen(const TBasisEdition& Edition);
    ~TPB_Schnittstellen() override;
    void Aktualisieren() override;

    bool Com2Vorhanden();
    bool DSfGBusVorhanden();
    bool TcpIpVorhanden();

    // Rows of Eintraege; DSfGBus null where the DSfG block holds the switch.
    fw::TParameter* AnzSchnittstellen = nullptr;
    fw::TJaNeinParameter* DSfGBus = nullptr;
    fw::TJaNeinParameter* Com2 = nullptr;
    fw::TJaNeinParameter* TcpIp = nullptr;

private:
    // The interface-count check of the three switches (the one being set is Eigener).
    void pruefen(fw::TJaNeinParameter* Eigener, const std::string& Text, bool& Abgelehnt);
};

} // namespace basis
