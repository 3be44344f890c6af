#pragma once
// Record 3 "Temperatur": limits, substitute value, nameplate, the measured
// temperature's source and the extended-range switch, whose key differs by
// family. The orifice converters carry the same record.
#include "framework/u_itemtabelle.h"

namespace convmod {

class TPO_Temp : public fw::TPO_Datensatz {
public:
    // Erweiterung: the key of the extended-range switch (the last item; null: none).
    // Aeltere: the whole table of an older edition, or empty for the newest.
    explicit TPO_Temp(const char* Erweiterung = "ErwTempBereich", fw::TItemTabelle Aeltere = {});
};

} // namespace convmod
