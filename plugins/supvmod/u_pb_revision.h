#pragma once
// The revision totals of the 1.1 editions: six exports, nothing shown.
#include "edition.h"

#include "framework/uparamblock.h"

namespace supvmod {

class TPB_Revision : public fw::TParameterBlock {
public:
    TPB_Revision();
    bool GetSichtbar() override { return false; }
    TExporte Exporte;
};

} // namespace supvmod
