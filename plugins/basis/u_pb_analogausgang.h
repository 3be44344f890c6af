#pragma once
// The analog output channel block: name, curve and support points of a
// TPO_Stromausgang, the value it outputs and the output condition; the
// physical support values follow the unit of the linked value.

#include "plugins/basis/u_kanalart.h"

namespace basis {

class TPB_Analogausgang : public TPB_Kanalart {
public:
    TPB_Analogausgang(const TBasisEdition& Edition, TPB_EAKarte* Karte, int Kanalnummer, int Kartenplatz);
    void Aktualisieren() override;

    void BelegungGesetzt(const std::string& Text);
    void KennlinieGesetzt(const std::string& Text);
};

} // namespace basis
