#pragma once
// The pressure and temperature transmitter blocks "DRUCKAUFNEHMER" (object
// "Druck") and "TEMPERATURAUFNEHMER" (object "Temperatur"): the volume
// converter's rows (with its newest edition's features) and the orifice
// converter's changes of them, created in row order. In each, a lower alarm
// or hint limit never exceeds its upper one.
#include "plugins/orifmod/u_pb_zeilen.h"

#include <vector>

namespace orifmod {

// The rows of the edition's transmitter blocks: the converter's table with
// the orifice changes, whose captions are the orifice's strings.
std::vector<convmod::TParamZeile> DruckZeilen(const TOrifmodEdition& Edition,
                                              std::span<const convmod::TParamZeile> Umwerter);
std::vector<convmod::TParamZeile> TempZeilen(const TOrifmodEdition& Edition,
                                             std::span<const convmod::TParamZeile> Umwerter);

class TPB_Druck : public TPB_Zeilen {
public:
    explicit TPB_Druck(const TOrifmodEdition& Edition);
};

class TPB_Temp : public TPB_Zeilen {
public:
    explicit TPB_Temp(const TOrifmodEdition& Edition);
    // A set read with the extended range gets its limits; the refresh only
    // widens them, so no stored value moves.
    void Aktualisieren() override;
    // The range switch: -30 to 80 when extended, else -10 to 60, for the
    // lower limit of the lower values and the upper limit of the upper ones.
    // Ziehen: values outside the range move onto it (the user's choice);
    // otherwise the limits are only stored (a refresh leaves the numbers read).
    void TemperaturbereichSetzen(const std::string& Erweitert, bool Ziehen);
};

} // namespace orifmod
