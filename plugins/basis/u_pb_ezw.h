#pragma once
// The encoder totalizer channel block: name, the tolerated communication
// failures and the meter constant of a TPO_EZWEingang, its count, continuous
// volume and flow exports and its meter group.

#include "plugins/basis/u_kanalart.h"

#include <string>

namespace basis {

class TPB_EZW : public TPB_Kanalart {
public:
    TPB_EZW(const TBasisEdition& Edition, TPB_EAKarte* Karte, int Kanalnummer, int Kartenplatz);
    void EichListeSammeln(fw::TStringListe& Liste, int SubListeId) override;
    std::string GetBezeichnung() override;
    bool IstSubListe(int SubListeId) override;
};

} // namespace basis
