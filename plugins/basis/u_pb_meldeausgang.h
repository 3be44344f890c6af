#pragma once
// The message output channel block: name, contact operation, the message to
// output and the output condition of a TPO_Meldeausgang.

#include "plugins/basis/u_kanalart.h"

namespace basis {

class TPB_Meldeausgang : public TPB_Kanalart {
public:
    TPB_Meldeausgang(const TBasisEdition& Edition, TPB_EAKarte* Karte, int Kanalnummer, int Kartenplatz);
};

} // namespace basis
