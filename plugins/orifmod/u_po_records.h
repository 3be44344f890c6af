#pragma once
// The records of the orifice module in device order. "Temperatur" and
// "DSfG-Referenzen" are the volume converter's records; the others are that
// family's record classes fed with these tables, and "Blende" is a plain
// table record.
#include "framework/u_itemtabelle.h"

namespace orifmod {

fw::TItemTabelle ItemsBlende();
fw::TItemTabelle ItemsDruck();
fw::TItemTabelle ItemsSGerg88();
fw::TItemTabelle ItemsMU();
fw::TItemTabelle ItemsArchiv();

// The orifice record (Bedeutung 9).
class TPO_Blende : public fw::TPO_Datensatz {
public:
    TPO_Blende() : fw::TPO_Datensatz("Blende", 9, ItemsBlende()) {}
};

} // namespace orifmod
