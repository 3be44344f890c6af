#pragma once
// Record 6 "Archiv": the archive interval, the result exports and the measuring-point and gas-day references.
#include "framework/u_itemtabelle.h"

namespace legalconv {

class TPO_Archiv : public fw::TPO_Datensatz {
public:
    TPO_Archiv();
};

} // namespace legalconv
