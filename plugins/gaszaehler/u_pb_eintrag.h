#pragma once
// What the item blocks of the three kinds share: name and caption by number,
// the caption taken from .BEZEICHNUNG, the delete dialog, their parameters
// and exports built from rows; and the value lists and unit rules that the
// meter and the sum meter share.

#include "plugins/gaszaehler/edition.h"
#include "plugins/gaszaehler/u_arten.h"

#include "framework/u_zeilen.h"
#include "framework/uexportwert.h"
#include "framework/uparaaufzaehl.h"
#include "framework/uparameter.h"

#include <initializer_list>
#include <span>
#include <string>

namespace gaszaehler {

// The rows of an item block: parameters in display order (Rang the creation
// order), bound to the block's object with the kind's help context. A row
// whose Zusatz points to a number has a caption formatted with it. An export
// is named by string Name formatted with the record number until
// .BEZEICHNUNG holds a text, then by string Format of that text.
using TZeile = fw::TParamZeile<TGaszaehlerEdition>;
using TExportZeile = fw::TExportZeile<TGaszaehlerEdition>;

class TPB_Eintrag : public fw::TZeilenBlock {
public:
    TPB_Eintrag(TArt Art, int Nummer);
    ~TPB_Eintrag() override;

    const TArt Art;
    const int Nummer;
    const std::string ObjektName;
    fw::TParameter* Bezeichnung_ = nullptr;  // .BEZEICHNUNG

    std::string GetInhalt() override;
    std::string GetBezeichnung() override;

    // Asks the kind's delete question and removes the record on Yes.
    bool LoeschenDialog(bool NurLesen);

protected:
    // The parameters of the rows present in the edition, then the exports.
    void Bauen(const TGaszaehlerEdition& Edition, std::span<const TZeile> Zeilen,
               std::span<const TExportZeile> Exporte);
};

// The meter and the sum meter: a unit type whose value 2 names the current
// energy and power units, and the units that follow it.
class TPB_Zaehler : public TPB_Eintrag {
public:
    using TPB_Eintrag::TPB_Eintrag;

    fw::TAufzaehlParameter* Einheitentyp = nullptr;

    // The base, then the unit type's values with the current unit texts; the
    // units follow when the type is 2.
    void ChangeEinheit(int AlteEinheit, int NeueEinheit) override;
    virtual void EinheitenAnpassen() = 0;

protected:
    // Binds .EINHEITENTYP of the rows: its values, and the units follow it.
    void EinheitentypBinden();
};

// --- shared by the meter and the sum meter ---------------------------------

// The four unit types, value 2 with the current energy and power units.
void EinheitentypWerte(fw::TAufzaehlParameter& Parameter);
// Counter and flow unit of a unit type; false outside 0 to 3.
bool EingangsEinheiten(const std::string& Typ, int& Zaehler, int& Durchfluss);
// The counter unit through the export and its criterion "Einheit".
void ExportEinheitSetzen(fw::TExportwert& Export, int Einheit);
// Value lists of .STELLEN and .DSFG_TYP.
inline constexpr fw::TWertZeile kStellen[] = {{0, 2}, {4}, {5}, {6}, {7}, {8}, {9}, {10}, {11}, {12}};
inline constexpr fw::TWertZeile kDSfGTyp[] = {{0, 87}, {1, 88}, {2, 89}, {3, 90}, {4, 91}};
// Criteria lines of an import, replacing those it had.
void KriterienSetzen(fw::TBasisParam& Import, std::initializer_list<std::string> Zeilen);
// Whether an import is linked (it names an exporting module).
bool Verknuepft(fw::TBasisParam* Import);
// Marks the lists of the block's module as changed.
void StrukturGeaendertSetzen(const fw::TBasisParam& Block);

} // namespace gaszaehler
