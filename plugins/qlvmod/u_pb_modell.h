#pragma once
// Model parameters, master calibration and the DSfG reference.

#include "plugins/qlvmod/u_pb_tabelle.h"

namespace qlvmod {

class TPB_Modell : public TPB_Tabelle {
public:
    explicit TPB_Modell(const TQlvEdition& Edition);
};

class TPB_Masterkalibrierung : public TPB_Tabelle {
public:
    explicit TPB_Masterkalibrierung(const TQlvEdition& Edition);
};

class TPB_DSfG : public TPB_Tabelle {
public:
    explicit TPB_DSfG(const TQlvEdition& Edition);
};

} // namespace qlvmod
