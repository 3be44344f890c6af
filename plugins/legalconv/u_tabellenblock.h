#pragma once
// The common base of the family's blocks: a parameter block whose children are
// the rows of its parameter table and its sub-blocks, in creation order, built
// for the edition the block is made for. Row names start with "." and follow
// the block's name.
#include "plugins/legalconv/edition.h"

#include "framework/u_zeilen.h"

#include <span>
#include <string>

namespace fw {
class TParameter;
class TAufzaehlParameter;
} // namespace fw

namespace legalconv {

using TZeile = fw::TParamZeile<TLegalconvEdition>;
using TExportZeile = fw::TExportZeile<TLegalconvEdition>;

// What the source of an import row must be (the row's Zusatz): its data type
// and unit (0: any); the edition may ask for the unit's quantity group instead.
struct TQuelle {
    int Datentyp;
    int Einheit = 0;
    bool GruppeMoeglich = false;
};

class TTabellenBlock : public fw::TZeilenBlock {
public:
    TTabellenBlock(const TLegalconvEdition& Edition, std::string Name, int Bezeichnung);

protected:
    // Creates the rows of the edition in table order, bound to Objekt.
    void Bauen(std::span<const TZeile> Zeilen, const std::string& Objekt);

    const TLegalconvEdition& Edition;
};

// An order check of a limit pair: a new lower limit must not exceed the upper
// one, nor a new upper limit fall below the lower one (equal is accepted).
void GrenzenPaar(fw::TParameter& Unten, fw::TParameter& Oben);

// Value lines of an enumeration whose values are stored as their own texts;
// the empty value shows as the family's "<ungültig>".
void TextWerte(fw::TAufzaehlParameter& Parameter, std::span<const char* const> Werte);

} // namespace legalconv
