#pragma once
// One front-panel switch: defined or not, and its name.

#include "framework/u_zeilen.h"

#include <span>
#include <string>

namespace fw {
class TParameter;
} // namespace fw

namespace basis {

struct TBasisEdition;

class TPB_Schalter : public fw::TZeilenBlock {
public:
    TPB_Schalter(const TBasisEdition& Edition, int Nummer);
    ~TPB_Schalter() override;
    void Aktualisieren() override;
    void ExistiertGeaendert(const std::string& Text);

    fw::TParameter* Existiert = nullptr;
};

// The rows of switch Nummer (1 to 5), in display order.
std::span<const fw::TParamZeile<TBasisEdition>> SchalterZeilen(int Nummer);

} // namespace basis
