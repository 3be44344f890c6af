#pragma once
// Record 5 "Mengenumwerter": base conditions, k-number method and constants, limits, factors and the 20 x 20 compressibility table.
#include "framework/u_itemtabelle.h"

namespace convmod {

struct TConvmodEdition;

class TPO_MU : public fw::TPO_Datensatz {
public:
    // The edition's items (empty: the newest edition's).
    // Items: the table of another family; empty: the edition's.
    explicit TPO_MU(const TConvmodEdition& Edition, fw::TItemTabelle Items = {});
};

// The newest edition's items (the orifice converters carry parts of them).
fw::TItemTabelle MUItems();

} // namespace convmod
