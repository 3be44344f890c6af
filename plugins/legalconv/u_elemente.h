#pragma once
// The parameters of a block as data: one row per parameter in creation order
// (which is also the order of the children), built for one object of the
// module. Sub-blocks are appended in their place by the block.
#include "framework/uparabasis.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace fw {
class TParameter;
class TAufzaehlParameter;
} // namespace fw

namespace legalconv {

enum class TParamArt : std::uint8_t { Param, Aufzaehl, JaNein, Einheit, Import, Ref };

struct TParamDef {
    const char* Schluessel;  // joins the block name after a dot
    TParamArt Art;
    int Bezeichnung;         // caption string
    const char* Item;        // bound to attribute Inhalt of this item
    int Hilfe = 0;           // help context; 0 keeps the framework's
    int Einheit = 0;         // unit of a TEinheitParameter
    bool Sichtbar = true;
    bool Referenzierbar = false;  // entered in the list of referable parameters
    // Import: the data type and unit the source must have (unit 0: any).
    int Datentyp = 0;
    int QuellEinheit = 0;
    // Import: the edition may ask for the unit's quantity group instead.
    bool GruppeMoeglich = false;
};

class TElemente {
public:
    TElemente();
    ~TElemente();
    TElemente(const TElemente&) = delete;
    TElemente& operator=(const TElemente&) = delete;

    // Creates the rows in table order; parameters are named "<Block>.<key>".
    void Bauen(const std::string& Block, const std::string& Objekt, std::span<const TParamDef> Zeilen);
    // Appends a sub-block as the next child; the list owns it.
    void Anhaengen(std::unique_ptr<fw::TBasisParam> Unterblock);

    fw::TParamListe Liste() const;
    // By key; null when the block has no such parameter.
    fw::TParameter* P(std::string_view Schluessel) const;
    fw::TAufzaehlParameter* Aufzaehl(std::string_view Schluessel) const;

private:
    std::vector<std::unique_ptr<fw::TBasisParam>> kinder_;
    std::vector<std::string> schluessel_;
};

// An order check of a limit pair: a new lower limit must not exceed the upper
// one, nor a new upper limit fall below the lower one (equal is accepted).
void GrenzenPaar(fw::TParameter& Unten, fw::TParameter& Oben);

// Value lines of an enumeration whose values are stored as their own texts;
// the empty value shows as the family's "<ungültig>".
void TextWerte(fw::TAufzaehlParameter& Parameter, std::span<const char* const> Werte);

// Value lines "value=text of string n" in the given order.
struct TCodeText {
    std::int64_t Code;
    int Text;
};
void CodeWerte(fw::TAufzaehlParameter& Parameter, std::span<const TCodeText> Werte);

} // namespace legalconv
