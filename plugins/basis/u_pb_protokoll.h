#pragma once
// The serial-port channel block: the channel's name and the export by which
// another module runs its protocol over the channel.

#include "plugins/basis/u_kanalart.h"

namespace basis {

class TPB_Protokoll : public TPB_Kanalart {
public:
    TPB_Protokoll(const TBasisEdition& Edition, TPB_EAKarte* Karte, int Kanalnummer, int Kartenplatz);
};

} // namespace basis
