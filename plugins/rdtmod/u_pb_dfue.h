#pragma once
// The link block: dialling, call acceptance, the GSM PIN, null-modem and TCP
// settings; it shows the lines that fit the connection.

#include "framework/uparamblock.h"

#include <memory>
#include <vector>

namespace fw {
class TParameter;
class TImportParameter;
} // namespace fw

namespace rdtmod {

struct TRdtEdition;

class TPB_Dfue : public fw::TParameterBlock {
public:
    explicit TPB_Dfue(const TRdtEdition& Edition);
    ~TPB_Dfue() override;

    fw::TParamListe GetKinder() override;
    void Aktualisieren() override;
    void SichtbarkeitAktualisieren();

    // Null where the edition lacks the item.
    fw::TParameter* ErwGrad = nullptr;
    fw::TParameter* Rufannahme = nullptr;
    fw::TParameter* Wahlversuche = nullptr;
    std::vector<fw::TParameter*> Wahlpause;
    fw::TParameter* Langzeitsperre = nullptr;
    fw::TParameter* WahlversucheZuruecksetzen = nullptr;
    fw::TParameter* TelefonnrPtb = nullptr;
    fw::TParameter* PinVorgeben = nullptr;
    fw::TParameter* Pin = nullptr;
    fw::TParameter* UseSingleNumbering = nullptr;
    fw::TImportParameter* ImpSerKanal = nullptr;
    fw::TParameter* ModusAnalogmodem = nullptr;
    fw::TParameter* MitLogin = nullptr;
    fw::TParameter* NullmodemBaudrate = nullptr;
    fw::TParameter* NullmodemHandshake = nullptr;
    fw::TParameter* TcpSrcPort = nullptr;
    fw::TParameter* TcpVerbindungstimeout = nullptr;

private:
    const TRdtEdition& edition_;
    void regelAnschlusstyp();
    void regelBetriebsmodus();
    // The parameters in P-list order.
    std::vector<std::unique_ptr<fw::TParameter>> kinder_;
};

} // namespace rdtmod
