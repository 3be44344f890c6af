#pragma once
// Record 3 "Temperatur": the temperature transducer: source, limits, substitute value, nameplate.
#include "framework/u_itemtabelle.h"

namespace legalconv {

class TPO_Temp : public fw::TPO_Datensatz {
public:
    TPO_Temp();
};

} // namespace legalconv
