#pragma once
// The analog input channel block: name, operating mode, input range, unit,
// the characteristic curve in two or three support points of a
// TPO_Stromeingang, its measured-value export and its group.

#include "plugins/basis/u_kanalart.h"

namespace basis {

class TPB_Analogeingang : public TPB_Kanalart {
public:
    TPB_Analogeingang(const TBasisEdition& Edition, TPB_EAKarte* Karte, int Kanalnummer, int Kartenplatz);
    void Aktualisieren() override;
    void ChangeEinheit(int AlteEinheit, int NeueEinheit) override;
    void EichListeSammeln(fw::TStringListe& Liste, int SubListeId) override;

    void EinheitGesetzt(const std::string& Text);
    void KennlinieGesetzt(const std::string& Text);
};

} // namespace basis
