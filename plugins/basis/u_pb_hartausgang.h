#pragma once
// The HART output channel block: name, HART address and the value to output
// of a TPO_Hartausgang.

#include "plugins/basis/u_kanalart.h"

namespace basis {

class TPB_HartAusgang : public TPB_Kanalart {
public:
    TPB_HartAusgang(const TBasisEdition& Edition, TPB_EAKarte* Karte, int Kanalnummer, int Kartenplatz);
};

} // namespace basis
