#pragma once
// The Plivex ultrasonic meter channel block: name, tolerated communication
// failures, direction hysteresis and number of diagnostic paths of a
// TPO_Plivex; its totals, flows, flow direction, the two groups and the
// diagnostic exports, offered path by path.

#include "plugins/basis/u_kanalart.h"

namespace basis {

class TPB_Plivex : public TPB_Kanalart {
public:
    TPB_Plivex(const TBasisEdition& Edition, TPB_EAKarte* Karte, int Kanalnummer, int Kartenplatz);
    void Aktualisieren() override;
    void EichListeSammeln(fw::TStringListe& Liste, int SubListeId) override;
    bool IstSubListe(int SubListeId) override;

    void DiagnosepfadeGesetzt(const std::string& Text);
};

} // namespace basis
