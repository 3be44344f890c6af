#pragma once
// The print block of a protocol: its kind's heading with the block's caption,
// and the block's lines without the Bezeichnung.

#include "plugins/fxlink/u_protokollart.h"

#include "framework/u_druckblock.h"

namespace fxlink {

class TPD_Protokoll : public fw::TDruckblock {
public:
    explicit TPD_Protokoll(const TProtokollArt& Art);
    std::string GetBezeichnung() override;
    fw::TDruckEintraege GetEintraege() override;

private:
    const TProtokollArt& art_;
};

} // namespace fxlink
