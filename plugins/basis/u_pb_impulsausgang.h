#pragma once
// The pulse output channel block: name, inversion, pulse value, pulse width
// and highest frequency of a TPO_Impulsausgang, the counter it outputs and the
// output condition; the pulse value follows the unit of the linked counter.

#include "plugins/basis/u_kanalart.h"

namespace basis {

class TPB_Impulsausgang : public TPB_Kanalart {
public:
    TPB_Impulsausgang(const TBasisEdition& Edition, TPB_EAKarte* Karte, int Kanalnummer, int Kartenplatz);
    void Aktualisieren() override;
    void ChangeEinheit(int AlteEinheit, int NeueEinheit) override;

    void PulsbreiteGesetzt(const std::string& Text);
    void BelegungGesetzt(const std::string& Text);
};

// The highest output frequency in Hz for a pulse width in ms (0 for 0).
int MaxFrequenz(int PulsbreiteMs);

} // namespace basis
