#pragma once
// Record 7 "DSfG-Referenzen": the reference to the DSfG instance the converter
// uses. The orifice converters carry the same record.
#include "framework/u_itemtabelle.h"

namespace convmod {

class TPO_DSfG : public fw::TPO_Datensatz {
public:
    TPO_DSfG();
};

} // namespace convmod
