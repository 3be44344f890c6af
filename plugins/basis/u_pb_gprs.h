#pragma once
// The GPRS/UMTS block: the mobile-radio connection over a TCP/IP socket.

#include "framework/uparamblock.h"

#include <array>
#include <memory>

namespace fw {
class TParameter;
class TJaNeinParameter;
class TImportParameter;
class TPinParameter;
class TIPParameter;
class TEinheitParameter;
class TExportwert;
} // namespace fw

namespace basis {

class TPB_GPRS : public fw::TParameterBlock {
public:
    TPB_GPRS();
    ~TPB_GPRS() override;
    fw::TParamListe GetKinder() override;
    // Shown exactly while .VORHANDEN holds "1".
    bool GetSichtbar() override;
    void Aktualisieren() override;
    void KonfigSocketGeaendert();

    std::unique_ptr<fw::TJaNeinParameter> Vorhanden;
    std::unique_ptr<fw::TImportParameter> ImpConfigSocket;
    std::unique_ptr<fw::TPinParameter> Pin;
    std::unique_ptr<fw::TParameter> Apn, Benutzer;
    std::unique_ptr<fw::TPinParameter> Passwort;
    std::unique_ptr<fw::TIPParameter> RouterIp;
    std::unique_ptr<fw::TEinheitParameter> PaketTimeout, StreamTimeout;
    std::unique_ptr<fw::TJaNeinParameter> Csd;
    std::unique_ptr<fw::TIPParameter> PingAddr, PingAddr2;
    std::unique_ptr<fw::TEinheitParameter> PingInterval;
    std::array<std::unique_ptr<fw::TExportwert>, 3> Leds;
};

} // namespace basis
