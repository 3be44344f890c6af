#pragma once
// The meter's flow limits of the approval, alarm limit, start-up and run-down
// times and low-flow cut-off (object "Gaszaehler").
#include "plugins/legalconv/u_tabellenblock.h"

namespace legalconv {

class TPB_Alarmgrenzen : public TTabellenBlock {
public:
    TPB_Alarmgrenzen(const TLegalconvEdition& Edition, const std::string& Eltern);
};

} // namespace legalconv
