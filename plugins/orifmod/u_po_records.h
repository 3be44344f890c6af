#pragma once
// The records of the orifice module in device order. "Temperatur" and
// "DSfG-Referenzen" are the volume converter's records; the others are that
// family's record classes fed with these tables, and "Blende" is a plain
// table record.
#include "framework/u_itemtabelle.h"

namespace orifmod {

struct TOrifmodEdition;

fw::TItemTabelle ItemsBlende(const TOrifmodEdition& Edition);
// The converter's pressure items with the orifice's limits.
fw::TItemTabelle ItemsDruck();
fw::TItemTabelle ItemsSGerg88(const TOrifmodEdition& Edition);
fw::TItemTabelle ItemsMU(const TOrifmodEdition& Edition);
fw::TItemTabelle ItemsArchiv(const TOrifmodEdition& Edition);

// The orifice record (Bedeutung 9).
class TPO_Blende : public fw::TPO_Datensatz {
public:
    explicit TPO_Blende(const TOrifmodEdition& Edition) : fw::TPO_Datensatz("Blende", 9, ItemsBlende(Edition)) {}
};

} // namespace orifmod
