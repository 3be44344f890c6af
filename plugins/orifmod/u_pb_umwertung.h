#pragma once
// The conversion block "UMWERTUNG" (object "Mengenumwerter") with the hidden
// zb table of the converter family, and the gas-quality blocks (object
// "SGerg88"). What is shown follows the k-number method.
#include "plugins/orifmod/u_pb_zeilen.h"

namespace convmod {
class TPB_kZahlTabelle;
}

namespace orifmod {

// The gas-quality rows of the edition: the converter's tables with the
// orifice changes, whose captions are the orifice's strings. The constant
// values are those the converter has without the mole fractions; the live
// ones those of GbhUmwerterEdition: the newest converter (its group import)
// where the edition has the group import, else the converter without the
// mole fractions and the group import (one import per value).
std::vector<convmod::TParamZeile> FesteWerteZeilen(const TOrifmodEdition& Edition);
std::vector<convmod::TParamZeile> LebendeWerteZeilen(const TOrifmodEdition& Edition);
const convmod::TConvmodEdition& GbhUmwerterEdition(const TOrifmodEdition& Edition);

class TPB_GBHFesteWerte : public TPB_Zeilen {
public:
    explicit TPB_GBHFesteWerte(const TOrifmodEdition& Edition);
};

class TPB_GBHLebendeWerte : public TPB_Zeilen {
public:
    explicit TPB_GBHLebendeWerte(const TOrifmodEdition& Edition);
};

class TPB_Gasbeschaffenheit : public TPB_Zeilen {
public:
    explicit TPB_Gasbeschaffenheit(const TOrifmodEdition& Edition);
    void Aktualisieren() override;
    void LebendeWerteGesetzt();
    // The values the method needs; not a number changes nothing.
    void KZahlVerfahrenGesetzt(const std::string& Verfahren);

    TPB_GBHFesteWerte& Feste() const;
    TPB_GBHLebendeWerte& Lebende() const;
};

class TPB_Umwertung : public TPB_Zeilen {
public:
    explicit TPB_Umwertung(const TOrifmodEdition& Edition);
    void Aktualisieren() override;
    void KZahlTypGesetzt(const std::string& Verfahren);
    void FaktorenGesetzt();
    // The dialog of the gas name: true when a table was read.
    bool TabelleOeffnen(bool NurLesen);

    convmod::TPB_kZahlTabelle& KTabelle() const;
    TPB_Gasbeschaffenheit& Gasbeschaffenheit() const;
};

} // namespace orifmod
