#pragma once
// A read-only line of the parameter tree whose caption and content the owning
// block computes on demand. Bound to no item: nothing is stored or sent.

#include "framework/uparameter.h"

#include <functional>
#include <string>

namespace linkmod {

class TAnzeigeParameter : public fw::TParameter {
public:
    using TTextHolen = std::function<void(std::string& Text)>;

    TAnzeigeParameter(std::string Name, TTextHolen BezeichnungHolen, TTextHolen InhaltHolen);

    std::string GetBezeichnung() override;
    std::string GetInhalt() override;

    TTextHolen BezeichnungHolen;
    TTextHolen InhaltHolen;
};

} // namespace linkmod
