#pragma once
// Record 5 "Mengenumwerter": the conversion: base conditions, k-number method and values, base-flow hint limits.
#include "framework/u_itemtabelle.h"

namespace legalconv {

class TPO_MU : public fw::TPO_Datensatz {
public:
    TPO_MU();
};

} // namespace legalconv
