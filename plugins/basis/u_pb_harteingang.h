#pragma once
// The HART input channel block: the four HART devices of a TPO_Harteingang,
// addresses 1 to 4; in the editions without device blocks the channel's own
// name, HART address and measured-value export.

#include "plugins/basis/u_kanalart.h"
#include "plugins/basis/u_pb_eakanal.h"

#include <array>
#include <memory>

namespace basis {

class TPB_HartDevice;

class TPB_HartEingang : public TPB_EAKanal {
public:
    TPB_HartEingang(const TBasisEdition& Edition, TPB_EAKarte* Karte, int Kanalnummer, int Kartenplatz);
    ~TPB_HartEingang() override;

    fw::TParamListe GetKinder() override;

    // Empty without device blocks.
    std::array<std::unique_ptr<TPB_HartDevice>, 4> Geraete;
    // Empty with device blocks.
    fw::TEintraege Elemente;
};

} // namespace basis
