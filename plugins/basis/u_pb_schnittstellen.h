#pragma once
// The interfaces block: DSfG bus, COM2 and TCP/IP present, within the number of
// interfaces the device allows.

#include "framework/uparamblock.h"

#include <memory>

namespace fw {
class TParameter;
class TJaNeinParameter;
} // namespace fw

namespace basis {

struct TBasisEdition;

class TPB_Schnittstellen : public fw::TParameterBlock {
public:
    explicit TPB_Schnittstellen(const TBasisEdition& Edition);
    ~TPB_Schnittstellen() override;
    fw::TParamListe GetKinder() override;
    void Aktualisieren() override;

    bool Com2Vorhanden();
    bool DSfGBusVorhanden();
    bool TcpIpVorhanden();

    std::unique_ptr<fw::TParameter> AnzSchnittstellen;
    std::unique_ptr<fw::TJaNeinParameter> DSfGBus;
    std::unique_ptr<fw::TJaNeinParameter> Com2;
    std::unique_ptr<fw::TJaNeinParameter> TcpIp;

private:
    // The interface-count check of the three switches (the one being set is Eigener).
    void pruefen(fw::TJaNeinParameter* Eigener, const std::string& Text, bool& Abgelehnt);
};

} // namespace basis
