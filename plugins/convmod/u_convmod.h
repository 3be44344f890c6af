#pragma once
// The volume-conversion module: one converter instance of a device. It owns
// the seven records and the top-level blocks, answers the framework's module
// questions and relays its blocks' notices to the block that owns the state.
#include "plugins/convmod/u_umwertermodul.h"
#include "plugins/convmod/u_umwerterteile.h"

#include <memory>

namespace convmod {

class TPO_GZ;
class TPO_Druck;
class TPO_Temp;
class TPO_SGerg88;
class TPO_MU;
class TPO_Archiv;
class TPO_DSfG;
class TPB_Archiv;
class TPB_DSfG;
class TPB_Umwertung;
class TPB_Druck;
class TPB_Gaszaehler;
class TPB_Temp;

using TTeile = TUmwerterTeile<TUmwerterModul, TPO_GZ, TPO_Druck, TPO_Temp, TPO_SGerg88, TPO_MU, TPO_Archiv, TPO_DSfG, TPB_Gaszaehler,
                              TPB_Druck, TPB_Temp, TPB_Umwertung, TPB_Archiv, TPB_DSfG>;

class TLegalconvoffModul : public TTeile {
public:
    TLegalconvoffModul(const TConvmodEdition& Edition, const TInstanz& Instanz);
    ~TLegalconvoffModul() override;

    fw::TDruckbloecke DruckbloeckeBauen(int Modus) override;
    std::string GetModulBezeichnung() override;
    bool IstAbgeschaltet() override;

    void DruckEinheitMelden(int Einheit) override;
    void ZweiFahrtrichtungenMelden(const std::string& Inhalt) override;
    bool IstVmBerechnungAktiv() override;
    bool IstVeBerechnungAktiv() override;
    void CoriolisMelden(bool Coriolis) override;
    void DruckaufnehmerMelden(bool Verbunden) override;
    void TemperaturaufnehmerMelden(bool Verbunden) override;
    void QbMaxMelden(const std::string& Inhalt) override;
    std::string GetQbMax() override;

private:
    void bloeckeSichtbar(bool Wert) override;

    const TConvmodEdition& edition_;
};

} // namespace convmod
