#pragma once
// Record 4 "SGerg88": the fixed gas-quality values of the SGERG-88 method.
#include "framework/u_itemtabelle.h"

namespace legalconv {

class TPO_SGerg88 : public fw::TPO_Datensatz {
public:
    TPO_SGerg88();
};

} // namespace legalconv
