#pragma once
// A block whose parameters and export data points come from rows of the
// framework's row schema, built for the edition the block is made for.

#include "plugins/qlvmod/edition.h"

#include "framework/u_zeilen.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace fw {
class TParameter;
} // namespace fw

namespace qlvmod {

using TZeile = fw::TParamZeile<TQlvEdition>;
using TExportZeile = fw::TExportZeile<TQlvEdition>;

class TPB_Tabelle : public fw::TZeilenBlock {
public:
    TPB_Tabelle(const TQlvEdition& Edition, std::string Name, int Text,
                std::uint8_t Bearbeitungsart = fw::BearbeitungKeine);
    ~TPB_Tabelle() override;

    // The parameter of that row name; null when the edition has none.
    fw::TParameter* Param(std::string_view Name) const;

protected:
    void SeiteSetzen(int Text);
    // Creates the rows the edition has, by creation rank, bound to Objekt
    // unless a row names its own; Hilfe (when not 0) is the help context of
    // the rows that give none.
    void ParameterErzeugen(std::span<const TZeile> Zeilen, const std::string& Objekt, int Hilfe = 0);
    void ExporteErzeugen(std::span<const TExportZeile> Zeilen, const std::string& Objekt);

    const TQlvEdition& Edition;
};

// The string of a number from the edition's table.
std::string Text(int Nummer);

} // namespace qlvmod
