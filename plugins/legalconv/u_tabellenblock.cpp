#include "plugins/legalconv/u_tabellenblock.h"

#include "plugins/legalconv/edition.h"

namespace legalconv {

TTabellenBlock::TTabellenBlock(std::string Name_, int Bezeichnung_)
    : fw::TParameterBlock(std::move(Name_), Text(Bezeichnung_), fw::BearbeitungKeine) {}

fw::TParamListe TTabellenBlock::GetKinder() { return Elemente.Liste(); }

} // namespace legalconv
