#pragma once
// One front-panel LED: defined or not, its name and the data point it shows.

#include "framework/u_zeilen.h"

#include <span>
#include <string>

namespace fw {
class TParameter;
} // namespace fw

namespace basis {

struct TBasisEdition;

class TPB_Led : public fw::TZeilenBlock {
public:
    TPB_Led(const TBasisEdition& Edition, int Nummer);
    ~TPB_Led() override;
    void Aktualisieren() override;
    void ExistiertGeaendert(const std::string& Text);

    fw::TParameter* Existiert = nullptr;
};

// The rows of LED Nummer (1 to 8), in display order.
std::span<const fw::TParamZeile<TBasisEdition>> LedZeilen(int Nummer);

} // namespace basis
