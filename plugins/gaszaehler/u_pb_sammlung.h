#pragma once
// The collection blocks: the records of one kind (object and item block), in
// creation order, and the dialog that creates a new record.

#include "plugins/gaszaehler/u_arten.h"
#include "plugins/gaszaehler/u_pb_eintrag.h"
#include "plugins/gaszaehler/u_po_zaehlersatz.h"

#include "framework/u_druckblock.h"
#include "framework/u_dynamisch.h"
#include "framework/uparamblock.h"

namespace gaszaehler {

class TPB_Sammlung : public fw::TParameterBlock {
public:
    TPB_Sammlung(TArt Art, const TGaszaehlerEdition& Edition);

    const TArt Art;
    const TGaszaehlerEdition& Edition;
    // Object and item block, index for index.
    fw::TDynamischeSammlung<TPO_Zaehlersatz, TPB_Eintrag> Saetze;

    std::string GetInhalt() override;
    fw::TParamListe GetKinder() override;

    // Appends the record of that number: its object, then its item block.
    TPB_Eintrag& SatzAnlegen(int Nummer);
    void DruckbloeckeAnhaengen(fw::TDruckbloecke& Liste);
    // Asks for a name and creates a record; true when one was created.
    bool NeuDialog(bool NurLesen);
};

class TPB_AlleGaszaehler : public TPB_Sammlung {
public:
    explicit TPB_AlleGaszaehler(const TGaszaehlerEdition& e) : TPB_Sammlung(TArt::Gaszaehler, e) {}
};

class TPB_AlleSummenzaehler : public TPB_Sammlung {
public:
    explicit TPB_AlleSummenzaehler(const TGaszaehlerEdition& e) : TPB_Sammlung(TArt::Summenzaehler, e) {}
};

class TPB_AlleGasbeschaffenheiten : public TPB_Sammlung {
public:
    explicit TPB_AlleGasbeschaffenheiten(const TGaszaehlerEdition& e) : TPB_Sammlung(TArt::Gasbeschaffenheit, e) {}
};

} // namespace gaszaehler
