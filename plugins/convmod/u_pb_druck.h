#pragma once
// The pressure transmitter "DRUCKAUFNEHMER" (object "Druck"): its limits
// follow the unit of the linked pressure, which it passes to the converter.
#include "plugins/convmod/u_pb_aufnehmer.h"

namespace convmod {

// The pressure transmitter's rows in display order, for every edition (the
// orifice converters take them too).
std::span<const TParamZeile> DruckZeilen();

class TPB_Druck : public TPB_Aufnehmer {
public:
    explicit TPB_Druck(const TConvmodEdition& Edition);

protected:
    void ImportGesetzt() override;
    void Melden(bool Verbunden) override;
};

} // namespace convmod
