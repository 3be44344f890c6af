#pragma once
// Record 6 "Archiv": the general settings and the export data points of the converter, the archive names.
#include "framework/u_itemtabelle.h"

namespace convmod {

struct TConvmodEdition;

class TPO_Archiv : public fw::TPO_Datensatz {
public:
    // The edition's items (empty: the newest edition's).
    // Items: the table of another family; empty: the edition's.
    explicit TPO_Archiv(const TConvmodEdition& Edition, fw::TItemTabelle Items = {});
};

// The newest edition's items (the orifice converters carry parts of them).
fw::TItemTabelle ArchivItems();

} // namespace convmod
