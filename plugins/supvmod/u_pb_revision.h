#pragma once
// The revision totals of the 1.1 editions: six exports, nothing shown.
#include "edition.h"

#include "framework/u_zeilen.h"

namespace supvmod {

class TPB_Revision : public fw::TZeilenBlock {
public:
    explicit TPB_Revision(const TSupvEdition& Edition);
    bool GetSichtbar() override { return false; }
    TExporte Exporte;
};

} // namespace supvmod
