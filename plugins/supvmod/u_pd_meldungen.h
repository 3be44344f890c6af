#pragma once
// Print blocks of the monitoring module: the rails and sums in use, the
// visible single messages and the message groups that are switched on.
#include "framework/u_druckblock.h"

#include <memory>

namespace supvmod {

// Appends the print blocks 1..Anzahl of a kind that found their block and are
// printable.
template <class TDruck>
void DruckbareAnhaengen(fw::TDruckEintraege& Eintraege, int Anzahl) {
    for (int n = 1; n <= Anzahl; ++n) {
        auto p = std::make_unique<TDruck>(n);
        if (p->Block && p->IstDruckbar()) Eintraege.push_back(std::move(p));
    }
}

class TPD_Parameter : public fw::TDruckblock {
public:
    TPD_Parameter() : fw::TDruckblock("", false) {}
    std::string GetBezeichnung() override;
    fw::TDruckEintraege GetEintraege() override;
};

class TPD_Meldungen : public fw::TDruckblock {
public:
    TPD_Meldungen() : fw::TDruckblock("BED_MELDUNG", false) {}
    std::string GetBezeichnung() override;
    fw::TDruckEintraege GetEintraege() override;
};

class TPD_Meldung : public fw::TDruckblock {
public:
    TPD_Meldung() : fw::TDruckblock("", true) {}
    std::string GetBezeichnung() override;
    fw::TDruckEintraege GetEintraege() override;
};

class TPD_Meldegruppen : public fw::TDruckblock {
public:
    TPD_Meldegruppen() : fw::TDruckblock("DIN19235", false) {}
    std::string GetBezeichnung() override;
    fw::TDruckEintraege GetEintraege() override;
};

class TPD_Meldegruppe : public fw::TDruckblock {
public:
    TPD_Meldegruppe() : fw::TDruckblock("", true) {}
    std::string GetBezeichnung() override;
    fw::TDruckEintraege GetEintraege() override;
};

} // namespace supvmod
