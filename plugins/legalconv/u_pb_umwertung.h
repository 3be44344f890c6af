#pragma once
// The conversion to base conditions (object "Mengenumwerter"): base pressure
// and temperature, the k-number method with the constant and substitute
// k-numbers, hint limits of the base flow, and the gas-quality sub-block.
// The method decides which of the dependent entries are shown.
#include "plugins/legalconv/u_tabellenblock.h"

namespace legalconv {

class TPB_Gasbeschaffenheit;

class TPB_Umwertung : public TTabellenBlock {
public:
    explicit TPB_Umwertung(const TLegalconvEdition& Edition);
    void Aktualisieren() override;
    // "1" constant k-number, "2" SGERG-88; any other text changes nothing.
    void KZahlTypGesetzt(const std::string& Text);

private:
    TPB_Gasbeschaffenheit* gas_ = nullptr;
};

} // namespace legalconv
