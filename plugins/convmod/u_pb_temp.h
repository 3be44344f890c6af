#pragma once
// The temperature transmitter "TEMPERATURAUFNEHMER" (object "Temperatur"):
// its limits switch between the normal and the extended temperature range.
#include "plugins/convmod/u_pb_aufnehmer.h"

namespace convmod {

// The temperature transmitter's rows in display order, for every edition (the
// orifice converters take them too).
std::span<const TParamZeile> TempZeilen();

class TPB_Temp : public TPB_Aufnehmer {
public:
    explicit TPB_Temp(const TConvmodEdition& Edition);
    void Aktualisieren() override;
    // The limits' range for the switch; Ziehen: values outside it move onto it
    // (the user's choice), otherwise the limits are only stored (a refresh
    // leaves the numbers a file gave).
    void BereichSetzen(const std::string& Erweitert, bool Ziehen);

protected:
    void Melden(bool Verbunden) override;
};

} // namespace convmod
