#pragma once
// The collection blocks: the item blocks of one kind, in creation order, and
// the dialog that creates a new record.

#include "plugins/gaszaehler/u_arten.h"
#include "plugins/gaszaehler/u_pb_eintrag.h"

#include "framework/u_druckblock.h"
#include "framework/uparamblock.h"

#include <memory>
#include <vector>

namespace gaszaehler {

class TPB_Sammlung : public fw::TParameterBlock {
public:
    explicit TPB_Sammlung(TArt Art);

    const TArt Art;
    std::vector<std::unique_ptr<TPB_Eintrag>> Bloecke;

    std::string GetInhalt() override;
    fw::TParamListe GetKinder() override;

    // Creates and appends the item block of that number.
    TPB_Eintrag* BlockAnlegen(int Nummer);
    // Takes the block out of the list; its former index, or -1 when not found.
    int BlockEntfernen(TPB_Eintrag* Block, std::unique_ptr<TPB_Eintrag>& Entfernt);
    void DruckbloeckeAnhaengen(fw::TDruckbloecke& Liste);
    // Asks for a name and creates a record; true when one was created.
    bool NeuDialog(bool NurLesen);
};

class TPB_AlleGaszaehler : public TPB_Sammlung {
public:
    TPB_AlleGaszaehler() : TPB_Sammlung(TArt::Gaszaehler) {}
};

class TPB_AlleSummenzaehler : public TPB_Sammlung {
public:
    TPB_AlleSummenzaehler() : TPB_Sammlung(TArt::Summenzaehler) {}
};

class TPB_AlleGasbeschaffenheiten : public TPB_Sammlung {
public:
    TPB_AlleGasbeschaffenheiten() : TPB_Sammlung(TArt::Gasbeschaffenheit) {}
};

} // namespace gaszaehler
