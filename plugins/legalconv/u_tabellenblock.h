#pragma once
// The common base of the family's blocks: a parameter block whose children are
// the rows of its parameter table and its sub-blocks, in creation order.
#include "plugins/legalconv/u_elemente.h"

#include "framework/uparamblock.h"

namespace legalconv {

class TTabellenBlock : public fw::TParameterBlock {
public:
    TTabellenBlock(std::string Name, int Bezeichnung);
    fw::TParamListe GetKinder() override;

    TElemente Elemente;
};

} // namespace legalconv
