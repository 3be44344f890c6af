#pragma once
// Whether every entry made is shown: the entries alive in the registry that
// the tree of the given roots does not reach through GetKinder, such as a
// row a block builds but leaves out of its display (and so of the window
// and the print).

#include "framework/uparabasis.h"

#include <cstddef>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace fwtest {

// Their names, in creation order, of the entries from P-number Ab on; empty
// when the tree reaches every one.
inline std::vector<std::string> NichtImBaum(const fw::TParamListe& Wurzeln, std::size_t Ab = 0) {
    std::set<const fw::TBasisParam*> gesehen;
    std::function<void(fw::TBasisParam*)> gehen = [&](fw::TBasisParam* b) {
        if (!b || !gesehen.insert(b).second) return;
        for (fw::TBasisParam* k : b->GetKinder()) gehen(k);
    };
    for (fw::TBasisParam* b : Wurzeln) gehen(b);
    std::vector<std::string> fehlt;
    const std::vector<fw::TRegisterEintrag>& reg = fw::BasisParamRegister();
    for (std::size_t i = Ab; i < reg.size(); ++i)
        if (reg[i].Eintrag && !gesehen.count(reg[i].Eintrag)) fehlt.push_back(reg[i].Name);
    return fehlt;
}

} // namespace fwtest
