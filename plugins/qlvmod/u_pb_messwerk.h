#pragma once
// The analyser hardware as the controller sees it: measuring unit, gas
// management and raw values.

#include "plugins/qlvmod/u_pb_tabelle.h"

namespace qlvmod {

class TPB_Messwerk : public TPB_Tabelle {
public:
    TPB_Messwerk();
};

class TPB_GasZuordnung : public TPB_Tabelle {
public:
    TPB_GasZuordnung();
    fw::TParamListe GetKinder() override;
};

class TPB_GasAufschaltung : public TPB_Tabelle {
public:
    TPB_GasAufschaltung();
};

} // namespace qlvmod
