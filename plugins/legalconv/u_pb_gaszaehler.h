#pragma once
// The gas meter of the converter: nameplate data, the sources of the two
// transmitters and the service switch, the transmitter comparison tolerance,
// and the alarm and hint limit sub-blocks (object "Gaszaehler").
#include "plugins/legalconv/u_tabellenblock.h"

namespace legalconv {

class TPB_Gaszaehler : public TTabellenBlock {
public:
    explicit TPB_Gaszaehler(const TLegalconvEdition& Edition);
};

} // namespace legalconv
