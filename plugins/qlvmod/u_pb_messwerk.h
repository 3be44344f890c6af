#pragma once
// The analyser hardware as the controller sees it: measuring unit, gas
// management and raw values.

#include "plugins/qlvmod/u_pb_tabelle.h"

namespace qlvmod {

class TPB_Messwerk : public TPB_Tabelle {
public:
    explicit TPB_Messwerk(const TQlvEdition& Edition);
};

class TPB_GasZuordnung : public TPB_Tabelle {
public:
    explicit TPB_GasZuordnung(const TQlvEdition& Edition);
    fw::TParamListe GetKinder() override;
};

class TPB_GasAufschaltung : public TPB_Tabelle {
public:
    explicit TPB_GasAufschaltung(const TQlvEdition& Edition);
};

} // namespace qlvmod
