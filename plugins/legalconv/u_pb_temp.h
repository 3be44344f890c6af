#pragma once
// The temperature transducer (object "Temperatur").
#include "plugins/legalconv/u_pb_aufnehmer.h"

namespace legalconv {

class TPB_Temp : public TPB_Aufnehmer {
public:
    TPB_Temp();
};

} // namespace legalconv
