#pragma once
// Print blocks of the DSfG settings: the assigned entities only, each with one
// line for its routing of attention telegrams.

#include "framework/u_druckblock.h"

#include <string>

namespace basis {

class TPD_DSfG : public fw::TDruckblock {
public:
    TPD_DSfG() : fw::TDruckblock("DSFG", true) {}
    fw::TDruckEintraege GetEintraege() override;
};

class TPD_DSfGInstanz : public fw::TDruckblock {
public:
    TPD_DSfGInstanz() : fw::TDruckblock("", true) {}
    fw::TDruckEintraege GetEintraege() override;
    bool IstDruckbar() override;
    // Adds the entry's letter to Buchstaben when the entry prints "yes".
    static void AttBuchstabeSammeln(fw::TDruckParameter& Eintrag, std::string& Buchstaben);
};

} // namespace basis
