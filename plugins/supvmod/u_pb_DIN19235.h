/*
 * Declares a block whose public references point at rows of its own Eintraege, and a folder that
 * owns these blocks and passes updates and the switching of exports on to each of them.
 */
#pragma once
// Message groups: one block per group with its three exports, and the folder.
#include "edition.h"
#include "uparabitliste.h"

#include "framework/uexportwert.h"
#include "framework/upara_JaNein.h"
#include "framework/uparaaufzaehl.h"
#include "framework/u_zeilen.h"
#include "framework/uparamblock.h"
#include "framework/uparameter.h"

#include <memory>
#include <vector>

namespace supvmod {

class TPB_DIN19235 : public fw::TZeilenBlock {
public:
    TPB_DIN19235(int Nummer, const TSupvEdition& Edition);
    std::string GetBezeichnung() override;
    void Aktualisieren() override;
    void ExporteAnbieten(bool Wert);
    int Nummer() const { return nummer_; }

    // Rows of Eintraege.
    fw::TParameter& RefString;
    fw::TAufzaehlParameter& MeldeTyp;
    fw::TParameter& LogbuchNr;
    fw::TJaNeinParameter& MldAnsteuern;
    fw::TAufzaehlParameter& AttTyp;
    TBitlisteParameter& AttBei;
    fw::TAufzaehlParameter& IFkt;
    TExporte Exporte;

private:
    // Fills Eintraege and returns it, so that the initialiser of RefString can call it; the
    // references declared after RefString depend on that order.
    fw::TEintraege& bauen(int Nummer, const TSupvEdition& Edition);
    int nummer_;
};

class TPB_DINGruppen : public fw::TParameterBlock {
public:
    explicit TPB_DINGruppen(const TSupvEdition& Edition);
    fw::TParamListe GetKinder() override;
    void Aktualisieren() override;
    void ExporteAnbieten(bool Wert);
    fw::TStringListe NamenListe();
    TPB_DIN19235* Gruppe(int Nummer);

private:
    // Index 0 holds group 1. The blocks keep their addresses when the vector grows, so pointers
    // from Gruppe stay valid as long as the folder lives.
    std::vector<std::unique_ptr<TPB_DIN19235>> gruppen_;
};

} // namespace supvmod
