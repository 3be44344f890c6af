#pragma once
// Record 7 "DSfG-Referenzen": the reference to the DSfG instance.
#include "framework/u_itemtabelle.h"

namespace legalconv {

class TPO_DSfG : public fw::TPO_Datensatz {
public:
    TPO_DSfG();
};

} // namespace legalconv
