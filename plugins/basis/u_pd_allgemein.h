#pragma once
// Print block of the general settings: leaves out the locks and the
// country-variant texts.

#include "framework/u_druckblock.h"

namespace basis {

class TPD_Allgemein : public fw::TDruckblock {
public:
    TPD_Allgemein() : fw::TDruckblock("ALLGEMEIN", true) {}
    fw::TDruckEintraege GetEintraege() override;
};

// Removes the print lines of the parameters named by one of Schluessel.
void ZeilenEntfernen(fw::TDruckEintraege& Eintraege, std::initializer_list<const char*> Schluessel);

} // namespace basis
