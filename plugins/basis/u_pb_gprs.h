#pragma once
// The GPRS/UMTS block: the mobile-radio connection over a TCP/IP socket.

#include "framework/u_zeilen.h"

#include <array>
#include <span>

namespace fw {
class TParameter;
class TImportParameter;
class TExportwert;
} // namespace fw

namespace basis {

struct TBasisEdition;

class TPB_GPRS : public fw::TZeilenBlock {
public:
    explicit TPB_GPRS(const TBasisEdition& Edition);
    ~TPB_GPRS() override;
    // Shown exactly while .VORHANDEN holds "1".
    bool GetSichtbar() override;
    void Aktualisieren() override;
    void KonfigSocketGeaendert();

    fw::TParameter* Vorhanden = nullptr;
    fw::TImportParameter* ImpConfigSocket = nullptr;
    std::array<fw::TExportwert*, 3> Leds{};
};

// The block's rows, in display order.
std::span<const fw::TParamZeile<TBasisEdition>> GprsZeilen();

} // namespace basis
