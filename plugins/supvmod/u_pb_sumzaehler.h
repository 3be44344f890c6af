#pragma once
// Summation counters of builds 3.0.0 to 3.0.2: up to eight signed flows added
// up in the device, offered back as a counter pair and a flow.
#include "edition.h"

#include "framework/u_druckblock.h"
#include "framework/uimportpara.h"
#include "framework/uparaaufzaehl.h"
#include "framework/u_zeilen.h"

#include <array>
#include <memory>

namespace supvmod {

class TPB_Sumzaehler : public fw::TZeilenBlock {
public:
    TPB_Sumzaehler(int Nummer, const TSupvEdition& Edition);
    std::string GetBezeichnung() override;
    void Aktualisieren() override;
    void ChangeEinheit(int AlteEinheit, int NeueEinheit) override;
    // Units and criteria of the family chosen in EINHEITENTYP.
    void EinheitenSetzen();
    // Counters and signs of linked flows shown, the exports offered while
    // one flow is linked.
    void VerknuepfungenPruefen();

    // Rows of Eintraege.
    fw::TParameter& RefString;
    fw::TAufzaehlParameter& Einheitentyp;
    std::array<fw::TAufzaehlParameter*, 8> Vorzeichen;
    std::array<fw::TImportParameter*, 8> Durchfluss, Zaehler;
    TExporte Exporte;  // counter orig., counter cont., flow

private:
    fw::TEintraege& bauen(int Nummer, const TSupvEdition& Edition);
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
