#pragma once
// Small helpers of the family's blocks: blocks of rows, export data points
// with their criteria, value lists from strings.
#include "plugins/gcfrnt/edition.h"

#include "framework/u_zeilen.h"
#include "framework/uexportwert.h"
#include "framework/uparameter.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace fw {
class TAufzaehlParameter;
}

namespace gcfrnt {

using TZeile = fw::TParamZeile<TGcFrntEdition>;
using TExportZeile = fw::TExportZeile<TGcFrntEdition>;

// A block of rows with its help context; exports from the edition's tables
// are added beside the rows' own.
class TGcBlock : public fw::TZeilenBlock {
public:
    TGcBlock(std::string Name, std::string Bezeichnung, int Hilfe);
    ~TGcBlock() override;

    fw::TExportwert* Export(std::string Name, std::string Objekt, std::string Item, int Datentyp,
                            int Einheit = -1);

    std::vector<std::unique_ptr<fw::TExportwert>> Exporte;
};

void CodeWerte(fw::TAufzaehlParameter& Parameter, std::span<const TCodeText> Werte);
// "1=1" ... "n=n".
void ZahlWerte(fw::TAufzaehlParameter& Parameter, int Von, int Bis);
void Vorhanden(fw::TExportwert& Export, bool Wert);
// The structure-changed mark of the block's module.
void StrukturGeaendert(const fw::TBasisParam& Block);

} // namespace gcfrnt
