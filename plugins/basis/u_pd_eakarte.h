#pragma once
// Print block of one board: a line per used channel with its kind and name.

#include "framework/u_druckblock.h"

namespace basis {

class TPB_EAKarte;

class TPD_EAKarte : public fw::TDruckblock {
public:
    explicit TPD_EAKarte(const std::string& BlockName) : fw::TDruckblock(BlockName, false) {}
    std::string GetBezeichnung() override;
    fw::TDruckEintraege GetEintraege() override;
    bool HatKanaele();

private:
    TPB_EAKarte* karte() const;
};

// The display contents of a block's children captioned "Name" (string 9), in order.
std::vector<std::string> KanalNamen(fw::TBasisParam& Block);

} // namespace basis
