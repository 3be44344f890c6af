#pragma once
// What the item blocks of the three kinds share: name and caption by number,
// the caption taken from .BEZEICHNUNG, the delete dialog, ownership of their
// parameters and exports; and the value lists and unit rules that the meter
// and the sum meter share.

#include "plugins/gaszaehler/u_arten.h"

#include "framework/uexportwert.h"
#include "framework/uparaaufzaehl.h"
#include "framework/uparamblock.h"
#include "framework/uparameter.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace gaszaehler {

class TPB_Eintrag : public fw::TParameterBlock {
public:
    TPB_Eintrag(TArt Art, int Nummer);
    ~TPB_Eintrag() override;

    const TArt Art;
    const int Nummer;
    const std::string ObjektName;
    fw::TParameter* Bezeichnung_ = nullptr;  // .BEZEICHNUNG

    std::string GetInhalt() override;
    fw::TParamListe GetKinder() override;
    std::string GetBezeichnung() override;

    // Asks the kind's delete question and removes the record on Yes.
    bool LoeschenDialog(bool NurLesen);

protected:
    // A parameter named by the block name and Schluessel, bound to the item of
    // the block's object, with the block's help context; appended to the
    // creation list (not to the children).
    template <class P, class... Args>
    P* Neu(const std::string& Schluessel, const std::string& Bezeichnung, const std::string& Item,
           Args&&... args) {
        auto p = std::make_unique<P>(Name + Schluessel, Bezeichnung, std::forward<Args>(args)..., ObjektName, Item,
                                     "Inhalt");
        P* roh = p.get();
        roh->HilfeKontext = ArtDef(Art).HilfeKontext;
        Parameter.push_back(std::move(p));
        return roh;
    }
    fw::TParameter* NeuEdit(const std::string& Schluessel, const std::string& Bezeichnung, const std::string& Item);
    // An export of the block's object named Name until .BEZEICHNUNG holds a
    // text, then Format of that text; the criteria pairs set in order.
    fw::TExportwert* NeuExport(const std::string& Item, const std::string& Name, const std::string& Format,
                               std::initializer_list<std::pair<const char*, int>> Kriterien);

    std::vector<std::unique_ptr<fw::TBasisParam>> Parameter;  // creation order
    fw::TParamListe Kinder;                                    // display order
    std::vector<std::unique_ptr<fw::TExportwert>> Exporte;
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
    fw::TAufzaehlParameter* NeuEinheitentyp(int Bezeichnung);
};

// --- shared by the meter and the sum meter ---------------------------------

// The four unit types, value 2 with the current energy and power units.
void EinheitentypWerte(fw::TAufzaehlParameter& Parameter);
// Counter and flow unit of a unit type; false outside 0 to 3.
bool EingangsEinheiten(const std::string& Typ, int& Zaehler, int& Durchfluss);
// The counter unit through the export and its criterion "Einheit".
void ExportEinheitSetzen(fw::TExportwert& Export, int Einheit);
// Value lists of .STELLEN and .DSFG_TYP.
void StellenWerte(fw::TAufzaehlParameter& Parameter);
void DSfGTypWerte(fw::TAufzaehlParameter& Parameter);
// Criteria lines of an import, replacing those it had.
void KriterienSetzen(fw::TBasisParam& Import, std::initializer_list<std::string> Zeilen);
// Whether an import is linked (it names an exporting module).
bool Verknuepft(fw::TBasisParam* Import);
// Marks the lists of the block's module as changed.
void StrukturGeaendertSetzen(const fw::TBasisParam& Block);

} // namespace gaszaehler
