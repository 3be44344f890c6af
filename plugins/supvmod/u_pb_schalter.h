#pragma once
// Switches: five named switches with their access protection and export, or
// the single older block with the fixed revision switches.
#include "edition.h"

#include "framework/u_zeilen.h"
#include "framework/uparaaufzaehl.h"
#include "framework/uparameter.h"

namespace supvmod {

class TPB_Schalter : public fw::TZeilenBlock {
public:
    TPB_Schalter(int Nummer, const TSupvEdition& Edition);
    std::string GetBezeichnung() override;
    void Aktualisieren() override;

    // Rows of Eintraege.
    fw::TParameter& NameP;
    fw::TAufzaehlParameter& Schutz;
    TExporte Exporte;

private:
    fw::TEintraege& bauen(int Nummer, const TSupvEdition& Edition);
    int nummer_;
};

// The older editions' one block: never shown, two revision switches and three
// switches as exports, and (from 1.2 on) the revision switch's protection.
class TPB_SchalterAlt : public TSupvZeilenBlock {
public:
    explicit TPB_SchalterAlt(const TSupvEdition& Edition);
    bool GetSichtbar() override { return false; }

    fw::TAufzaehlParameter& Schutz;  // a row of Eintraege
    TExporte Exporte;

private:
    fw::TEintraege& bauen(const TSupvEdition& Edition);
};

} // namespace supvmod
