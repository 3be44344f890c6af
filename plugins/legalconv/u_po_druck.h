#pragma once
// Record 2 "Druck": the pressure transducer: source, limits, substitute value, nameplate, range references.
#include "framework/u_itemtabelle.h"

namespace legalconv {

class TPO_Druck : public fw::TPO_Datensatz {
public:
    TPO_Druck();
};

} // namespace legalconv
