#pragma once
// The time synchronisation block: gas day, time zones, NTP and GPS sources,
// synchronisation interval and window, external time sources, display timeout.

#include "framework/u_zeilen.h"

#include <span>
#include <string>

namespace fw {
class TParameter;
class TImportParameter;
class TExportwert;
} // namespace fw

namespace basis {

struct TBasisEdition;

// The synchronisation window in seconds for a billing-interval content.
int ZeitsyncFensterSekunden(const std::string& Abrechnungsintervall);

class TPB_ZeitSynch : public fw::TZeilenBlock {
public:
    explicit TPB_ZeitSynch(const TBasisEdition& Edition);
    ~TPB_ZeitSynch() override;
    void Aktualisieren() override;

    void ZeitsyncFensterSetzen(const std::string& Abrechnungsintervall);
    void SyncModusGeaendert(const std::string& Text);
    void NtpSocketGeaendert();
    void SerKanalGeaendert();

    fw::TImportParameter* ImpNtpSocket = nullptr;
    fw::TParameter* NtpServerIp = nullptr;
    fw::TImportParameter* ImpSerKanal = nullptr;
    fw::TParameter *ZeitsyncFenster = nullptr, *SyncModus = nullptr;
    fw::TExportwert* ExpZeitsync = nullptr;

private:
    const TBasisEdition& edition_;
};

// The block's rows, in display order.
std::span<const fw::TParamZeile<TBasisEdition>> ZeitSynchZeilen();

} // namespace basis
