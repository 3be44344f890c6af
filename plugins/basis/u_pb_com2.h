#pragma once
// The communication block of COM2: its name and its two exports; never shown.

#include "framework/u_zeilen.h"

#include <span>

namespace fw {
class TParameter;
class TExportwert;
} // namespace fw

namespace basis {

struct TBasisEdition;

// The block's rows.
std::span<const fw::TParamZeile<TBasisEdition>> Com2Zeilen();

class TPB_COM2 : public fw::TZeilenBlock {
public:
    explicit TPB_COM2(const TBasisEdition& Edition);
    ~TPB_COM2() override;
    void Anzeigen(bool Vorhanden);

    // Rows of Eintraege.
    fw::TParameter* Name_ = nullptr;
    fw::TExportwert* ExpRefCOM2 = nullptr;
};

} // namespace basis
