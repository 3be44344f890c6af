#pragma once
// Summation counters of builds 3.0.0 to 3.0.2: up to eight signed flows added
// up in the device, offered back as a counter pair and a flow.
#include "edition.h"

#include "framework/u_druckblock.h"
#include "framework/uimportpara.h"
#include "framework/uparaaufzaehl.h"
#include "framework/uparamblock.h"

#include <array>
#include <memory>

namespace supvmod {

class TPB_Sumzaehler : public fw::TParameterBlock {
public:
    explicit TPB_Sumzaehler(int Nummer);
    fw::TParamListe GetKinder() override;
    std::string GetBezeichnung() override;
    void Aktualisieren() override;
    void ChangeEinheit(int AlteEinheit, int NeueEinheit) override;
    // Units and criteria of the family chosen in EINHEITENTYP.
    void EinheitenSetzen();
    // Counters and signs of linked flows shown, the exports offered while
    // one flow is linked.
    void VerknuepfungenPruefen();

    fw::TParameter RefString;
    fw::TAufzaehlParameter Einheitentyp;
    std::array<std::unique_ptr<fw::TAufzaehlParameter>, 8> Vorzeichen;
    std::array<std::unique_ptr<fw::TImportParameter>, 8> Durchfluss, Zaehler;
    TExporte Exporte;  // counter orig., counter cont., flow

private:
    void einheitenWerte();
    int nummer_;
};

class TPD_AlleSummenzaehler : public fw::TDruckblock {
public:
    TPD_AlleSummenzaehler() : fw::TDruckblock("", false) {}
    std::string GetBezeichnung() override;
    fw::TDruckEintraege GetEintraege() override;
};

class TPD_Summenzaehler : public fw::TDruckblock {
public:
    explicit TPD_Summenzaehler(int Nummer) : fw::TDruckblock("SUMZAEHLER" + std::to_string(Nummer), false) {}
    std::string GetBezeichnung() override;
    fw::TDruckEintraege GetEintraege() override;
    bool IstDruckbar() override;
};

} // namespace supvmod
