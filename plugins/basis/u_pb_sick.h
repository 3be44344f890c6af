#pragma once
// The FLOWSIC ultrasonic meter channel block: name, slave id, tolerated
// communication failures, totalizer structure and flow-direction choice of a
// TPO_Sick; its totals, flows, flow direction, the two groups and the
// velocities and qualities of its four paths.

#include "plugins/basis/u_kanalart.h"

namespace basis {

class TPB_Sick : public TPB_Kanalart {
public:
    TPB_Sick(const TBasisEdition& Edition, TPB_EAKarte* Karte, int Kanalnummer, int Kartenplatz);
    void EichListeSammeln(fw::TStringListe& Liste, int SubListeId) override;
    bool IstSubListe(int SubListeId) override;
};

} // namespace basis
