#pragma once
// The pulse-width output channel block: name, inversion, pulse width, the
// value to output (mA) and the output condition of a TPO_Pulsbreitenausgang.

#include "plugins/basis/u_kanalart.h"

namespace basis {

class TPB_Pulsbreitenausgang : public TPB_Kanalart {
public:
    TPB_Pulsbreitenausgang(const TBasisEdition& Edition, TPB_EAKarte* Karte, int Kanalnummer, int Kartenplatz);
};

} // namespace basis
