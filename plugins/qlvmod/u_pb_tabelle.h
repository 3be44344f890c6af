#pragma once
// A block whose parameters and export data points come from tables: each row
// names its kind, caption, item, unit and help context; the rows are in the
// order of the child list, and each carries its rank in the order of creation
// (which numbers the parameters). A row may exist only in editions that have,
// or lack, a named feature.

#include "framework/uparamblock.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace fw {
class TParameter;
class TExportwert;
} // namespace fw

namespace qlvmod {

struct TQlvEdition;
using TMerkmal = bool TQlvEdition::*;

// Whether the edition of this library has the row: Nur set and true, Ohne set and false.
bool ZeileVorhanden(TMerkmal Nur, TMerkmal Ohne);

enum class TParamArt : std::uint8_t { Parameter, Einheit, JaNein, Aufzaehl, Import, Ref };

// One choice of an enumeration: its value and the string of its text (0: the
// value itself is the text).
struct TWertDef {
    const char* Wert;
    int Text = 0;
};
using TWerteliste = std::span<const TWertDef>;

struct TParamDef {
    const char* Suffix;
    TParamArt Art;
    int Text;
    const char* Item;
    int Einheit = 0;
    int Hilfe = 0;     // 0: the block's parameter help context
    int Erzeugt = 0;   // rank in the order of creation; equal ranks keep the row order
    TWerteliste Werte = {};
    std::span<const char* const> Kriterien = {};  // criteria lines of an import
    const char* Objekt = nullptr;                  // null: the block's object
    bool Versteckt = false;
    TMerkmal Nur = nullptr;
    TMerkmal Ohne = nullptr;
};
using TParamTabelle = std::span<const TParamDef>;

// An export data point: its name string, item, criteria Datentyp (and
// Groesse when not 0), and the parameter whose content names it.
struct TExportDef {
    int Text;
    const char* Item;
    int Datentyp;
    int Groesse = 0;
    const char* Namensparameter = nullptr;  // suffix of a parameter of the block
    bool Archiv = false;                    // an archive group: Art 1
    TMerkmal Nur = nullptr;
    TMerkmal Ohne = nullptr;
};
using TExportTabelle = std::span<const TExportDef>;

class TPB_Tabelle : public fw::TParameterBlock {
public:
    TPB_Tabelle(std::string Name, int Text, std::uint8_t Bearbeitungsart = fw::BearbeitungKeine);
    ~TPB_Tabelle() override;

    fw::TParamListe GetKinder() override;

    // The parameter of that suffix; null when the edition has none.
    fw::TParameter* Param(std::string_view Suffix) const;
    const std::vector<std::unique_ptr<fw::TExportwert>>& Exporte() const { return exporte_; }

protected:
    void SeiteSetzen(int Text);
    // Creates the rows the edition has, by creation rank, bound to Objekt
    // unless a row names its own; Hilfe (when not 0) is the help context of
    // the rows that give none.
    void ParameterErzeugen(TParamTabelle Tabelle, const std::string& Objekt, int Hilfe = 0);
    void ExporteErzeugen(TExportTabelle Tabelle, const std::string& Objekt);

private:
    struct Eintrag {
        const TParamDef* Def;
        std::unique_ptr<fw::TParameter> Parameter;
    };
    std::vector<Eintrag> params_;  // list order
    std::vector<std::unique_ptr<fw::TExportwert>> exporte_;
};

// The string of a number from the edition's table.
std::string Text(int Nummer);

} // namespace qlvmod
