#pragma once
// The temperature transmitter "TEMPERATURAUFNEHMER" (object "Temperatur"):
// its limits switch between the normal and the extended temperature range.
#include "plugins/convmod/u_pb_aufnehmer.h"

namespace convmod {

class TPB_Temp : public TPB_Aufnehmer {
public:
    explicit TPB_Temp(const TConvmodEdition& Edition);
    void Aktualisieren() override;
    void BereichSetzen(const std::string& Erweitert);

protected:
    void Melden(bool Verbunden) override;
};

} // namespace convmod
