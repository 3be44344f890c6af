#pragma once
// The print of the conversion block: its visible parameters, then the
// AGA8-92DC limits, the fixed gas-quality values with the substitute strategy
// in their caption, and those of flow direction 2.
#include "framework/u_druckblock.h"

namespace convmod {

class TPD_Umwertung : public fw::TDruckblock {
public:
    // Format: string number of the gas-quality caption with the strategy.
    explicit TPD_Umwertung(int Format = 342);
    fw::TDruckEintraege GetEintraege() override;

private:
    int format_;
};

// Drops the line of the on/off switch "UMWERTUNG_AKTIV" and the sub-blocks
// for which IstWeg answers true.
void SchalterUndBloeckeEntfernen(fw::TDruckEintraege& Eintraege, bool (*IstWeg)(const fw::TBasisParam& Block));

class TPD_GBHWerte : public fw::TDruckblock {
public:
    // Format: string number of "caption (strategy)".
    TPD_GBHWerte(const std::string& BlockName, std::string Strategie, int Format = 342);
    std::string GetBezeichnung() override;
    bool IstDruckbar() override;
    std::string Strategie;
    int Format;
};

// One line per component: "<minimum> bis <maximum>".
class TPD_AGA8Grenzwerte : public fw::TDruckblock {
public:
    TPD_AGA8Grenzwerte();
    fw::TDruckEintraege GetEintraege() override;
    bool IstDruckbar() override;
};

} // namespace convmod
