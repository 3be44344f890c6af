#pragma once
// End values with their export data points, the master/slave correction, the
// operating-gas adjustment and the specimen calibration.

#include "plugins/qlvmod/u_pb_tabelle.h"

namespace qlvmod {

class TPB_Endwerte : public TPB_Tabelle {
public:
    explicit TPB_Endwerte(const TQlvEdition& Edition);
};

class TPB_QLV_korr : public TPB_Tabelle {
public:
    explicit TPB_QLV_korr(const TQlvEdition& Edition);
};

class TPB_KorrekturEndwerte : public TPB_Tabelle {
public:
    explicit TPB_KorrekturEndwerte(const TQlvEdition& Edition);
    void Aktualisieren() override;
    // The twelve coefficients are shown while .VERWENDEN is "1".
    void VerwendenGeaendert();
};

class TPB_KorrekturTrimmung : public TPB_Tabelle {
public:
    explicit TPB_KorrekturTrimmung(const TQlvEdition& Edition);
};

} // namespace qlvmod
