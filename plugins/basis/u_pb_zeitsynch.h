#pragma once
// The time synchronisation block: gas day, time zones, NTP and GPS sources,
// synchronisation interval and window, external time sources, display timeout.

#include "framework/uparamblock.h"

#include <array>
#include <memory>
#include <vector>

namespace fw {
class TParameter;
class TAufzaehlParameter;
class TJaNeinParameter;
class TEinheitParameter;
class TImportParameter;
class TIPParameter;
class TExportwert;
} // namespace fw

namespace basis {

struct TBasisEdition;

// The synchronisation window in seconds for a billing-interval content.
int ZeitsyncFensterSekunden(const std::string& Abrechnungsintervall);

class TPB_ZeitSynch : public fw::TParameterBlock {
public:
    explicit TPB_ZeitSynch(const TBasisEdition& Edition);
    ~TPB_ZeitSynch() override;
    fw::TParamListe GetKinder() override;
    void Aktualisieren() override;

    void ZeitsyncFensterSetzen(const std::string& Abrechnungsintervall);
    void SyncModusGeaendert(const std::string& Text);
    void NtpSocketGeaendert();
    void SerKanalGeaendert();

    std::unique_ptr<fw::TEinheitParameter> Gastag;
    std::unique_ptr<fw::TAufzaehlParameter> Zeitzone, UtcZeitzone;
    std::unique_ptr<fw::TImportParameter> ImpNtpSocket;
    std::unique_ptr<fw::TIPParameter> NtpServerIp;
    std::unique_ptr<fw::TImportParameter> ImpSerKanal;
    std::unique_ptr<fw::TAufzaehlParameter> SerBaudrate, SerParity, SerStopBit, SerDataBits;
    std::unique_ptr<fw::TJaNeinParameter> ZeitsyncFilter;
    std::unique_ptr<fw::TEinheitParameter> ZeitsyncSchranke, ZeitsyncFenster;
    std::unique_ptr<fw::TAufzaehlParameter> ZeitsyncIntervall, SyncModus;
    std::unique_ptr<fw::TImportParameter> Sommerzeit, UnixZeit;
    std::array<std::unique_ptr<fw::TImportParameter>, 6> SyncEinzeln;
    std::unique_ptr<fw::TEinheitParameter> AnzeigenTimeout;
    std::unique_ptr<fw::TExportwert> ExpZeitsync;
    std::array<std::unique_ptr<fw::TExportwert>, 6> ExpZeit;

private:
    const TBasisEdition& edition_;
};

} // namespace basis
