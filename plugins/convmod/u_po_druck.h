#pragma once
// Record 2 "Druck": the pressure transmitter: limits, substitute value, nameplate, source and pressure offset.
#include "framework/u_itemtabelle.h"

namespace convmod {

struct TConvmodEdition;

// The items of the newest edition.
fw::TItemTabelle DruckItems();

class TPO_Druck : public fw::TPO_Datensatz {
public:
    // The edition's items (empty: the newest edition's).
    // Items: the table of another family; empty: the edition's.
    explicit TPO_Druck(const TConvmodEdition& Edition, fw::TItemTabelle Items = {});
};

} // namespace convmod
