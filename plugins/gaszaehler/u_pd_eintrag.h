#pragma once
// The print blocks of the item blocks: the caption with the name in double
// quotes, the visible parameters without .BEZEICHNUNG. The sum meter's lists
// its members as a calculation.

#include "plugins/gaszaehler/u_arten.h"

#include "framework/u_druckblock.h"

namespace gaszaehler {

class TPD_Eintrag : public fw::TDruckblock {
public:
    explicit TPD_Eintrag(TArt Art);

    std::string GetBezeichnung() override;
    fw::TDruckEintraege GetEintraege() override;

protected:
    // Whether a base entry stays in the print.
    virtual bool Drucken(const fw::TDruckParameter& Zeile);

private:
    TArt art_;
};

class TPD_Gaszaehler : public TPD_Eintrag {
public:
    TPD_Gaszaehler() : TPD_Eintrag(TArt::Gaszaehler) {}
};

class TPD_Gasbeschaffenheit : public TPD_Eintrag {
public:
    TPD_Gasbeschaffenheit() : TPD_Eintrag(TArt::Gasbeschaffenheit) {}
};

class TPD_Summenzaehler : public TPD_Eintrag {
public:
    TPD_Summenzaehler() : TPD_Eintrag(TArt::Summenzaehler) {}
    fw::TDruckEintraege GetEintraege() override;

protected:
    bool Drucken(const fw::TDruckParameter& Zeile) override;
};

} // namespace gaszaehler
