#pragma once
// Record 1 "Gaszaehler": the gas meter: its sources, limits, nameplate and references.
#include "framework/u_itemtabelle.h"

namespace legalconv {

class TPO_GZ : public fw::TPO_Datensatz {
public:
    TPO_GZ();
};

} // namespace legalconv
