#pragma once
// The resistance input channel block: name, operating mode, limits, the
// characteristic curve in two or three support points and the scaling of a
// TPO_Widerstandseingang, its temperature export and its group.

#include "plugins/basis/u_kanalart.h"

namespace basis {

class TPB_Widerstandseingang : public TPB_Kanalart {
public:
    TPB_Widerstandseingang(const TBasisEdition& Edition, TPB_EAKarte* Karte, int Kanalnummer, int Kartenplatz);
    void Aktualisieren() override;
    void EichListeSammeln(fw::TStringListe& Liste, int SubListeId) override;

    void KennlinieGesetzt(const std::string& Text);
};

} // namespace basis
