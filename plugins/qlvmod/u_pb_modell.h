#pragma once
// Model parameters, master calibration and the DSfG reference.

#include "plugins/qlvmod/u_pb_tabelle.h"

namespace qlvmod {

class TPB_Modell : public TPB_Tabelle {
public:
    TPB_Modell();
};

class TPB_Masterkalibrierung : public TPB_Tabelle {
public:
    TPB_Masterkalibrierung();
};

class TPB_DSfG : public TPB_Tabelle {
public:
    TPB_DSfG();
};

} // namespace qlvmod
