#pragma once
// Start-up and automatic calibration: six blocks named "AUTOKAL" over the
// record "Autokal".

#include "plugins/qlvmod/u_pb_tabelle.h"

#include <memory>

namespace qlvmod {

class TPB_Hochlauf : public TPB_Tabelle {
public:
    explicit TPB_Hochlauf(const TQlvEdition& Edition);
};

// The calibration message; in editions with acceptance limits also those.
class TPB_AutoKal : public TPB_Tabelle {
public:
    explicit TPB_AutoKal(const TQlvEdition& Edition);
};

class TPB_Nullung : public TPB_Tabelle {
public:
    explicit TPB_Nullung(const TQlvEdition& Edition);
};

class TPB_2Punkt : public TPB_Tabelle {
public:
    explicit TPB_2Punkt(const TQlvEdition& Edition);
    void Aktualisieren() override;
    // The factors F1 to F3 are shown while .CO2_KAL_KONSTANT is "1".
    void CO2FaktorenZeigen();
};

class TPB_1Punkt : public TPB_Tabelle {
public:
    explicit TPB_1Punkt(const TQlvEdition& Edition);
    void Aktualisieren() override;
    // Cycle "0" hides hour and weekday; any other shows the hour, and the
    // weekday for a whole number of weeks.
    void ZyklusGeaendert();
};

class TPB_T9Kal : public TPB_Tabelle {
public:
    explicit TPB_T9Kal(const TQlvEdition& Edition);
    ~TPB_T9Kal() override;
    fw::TParamListe GetKinder() override;

    std::unique_ptr<TPB_AutoKal> AutoKal;
    std::unique_ptr<TPB_Nullung> Nullung;
    std::unique_ptr<TPB_2Punkt> ZweiPunkt;
    std::unique_ptr<TPB_1Punkt> EinPunkt;
};

} // namespace qlvmod
