#pragma once
// The records of the module: each made from its table rows that the edition
// has, created, owned and listed in device order.

#include "plugins/qlvmod/edition.h"

#include "framework/u_itemtabelle.h"

#include <vector>

namespace qlvmod {

// The rows of a record that the edition has (a base, so that they exist
// before the record's items are made from them).
struct TItemAuswahl {
    TItemAuswahl(const TQlvEdition& Edition, std::span<const TQlvItem> Zeilen);
    std::vector<fw::TItemDef> Auswahl;
};

class TPO_Qlv : private TItemAuswahl, public fw::TPO_Datensatz {
public:
    TPO_Qlv(const TQlvEdition& Edition, std::string_view Name, fw::Word Bedeutung, std::span<const TQlvItem> Zeilen);
};

// The record classes, each a table of the edition.
using TPO_Masterkalibrierung = TPO_Qlv;
using TPO_Kalibriergas = TPO_Qlv;
using TPO_GasZuordnung = TPO_Qlv;
using TPO_GasAufschaltung = TPO_Qlv;
using TPO_Endwerte = TPO_Qlv;
using TPO_Autokal = TPO_Qlv;
using TPO_Prozesswerte = TPO_Qlv;
using TPO_Archiv = TPO_Qlv;
using TPO_DSfG = TPO_Qlv;
using TPO_QLV_korr = TPO_Qlv;
using TPO_Modell = TPO_Qlv;
using TPO_KorrekturEndwerte = TPO_Qlv;
using TPO_KorrekturTrimmung = TPO_Qlv;

} // namespace qlvmod
