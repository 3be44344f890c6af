#pragma once
// The print of the gas meter: its visible blocks, the curve block replaced by
// one readable block per used curve.
#include "framework/u_druckblock.h"

namespace convmod {

class TPD_Gaszaehler : public fw::TDruckblock {
public:
    TPD_Gaszaehler();
    fw::TDruckEintraege GetEintraege() override;
};

// A curve as sentences: "bei Q = ..." / "beträgt die Abweichung ...".
class TPD_KennlinienKorrektur : public fw::TDruckblock {
public:
    TPD_KennlinienKorrektur(const std::string& BlockName, std::string KorrekturartText);
    std::string GetBezeichnung() override;
    fw::TDruckEintraege GetEintraege() override;
    bool IstDruckbar() override;
    std::string KorrekturartText;
};

} // namespace convmod
