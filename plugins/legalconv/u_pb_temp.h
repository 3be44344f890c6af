#pragma once
// The temperature transducer (object "Temperatur").
#include "plugins/legalconv/u_pb_aufnehmer.h"

namespace legalconv {

class TPB_Temp : public TPB_Aufnehmer {
public:
    explicit TPB_Temp(const TLegalconvEdition& Edition);
};

} // namespace legalconv
