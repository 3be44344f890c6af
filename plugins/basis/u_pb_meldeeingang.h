#pragma once
// The message input channel block: name, inversion, supply and cable-break
// monitoring of a TPO_Meldeeingang, its message export and its group.

#include "plugins/basis/u_kanalart.h"

namespace basis {

class TPB_Meldeeingang : public TPB_Kanalart {
public:
    TPB_Meldeeingang(const TBasisEdition& Edition, TPB_EAKarte* Karte, int Kanalnummer, int Kartenplatz);
};

} // namespace basis
