#pragma once
// The conversion block "UMWERTUNG" (object "Mengenumwerter") with the hidden
// zb table of the converter family, and the gas-quality blocks (object
// "SGerg88"). What is shown follows the k-number method.
#include "plugins/orifmod/u_pb_zeilen.h"

namespace convmod {
class TPB_kZahlTabelle;
}

namespace orifmod {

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
