#pragma once
// The meter's hint limits of the flow with their hysteresis (object "Gaszaehler").
#include "plugins/legalconv/u_tabellenblock.h"

namespace legalconv {

class TPB_Hinweisgrenzen : public TTabellenBlock {
public:
    TPB_Hinweisgrenzen(const TLegalconvEdition& Edition, const std::string& Eltern);
};

} // namespace legalconv
