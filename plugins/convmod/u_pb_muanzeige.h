#pragma once
// The counter display of the converter ("ALLGEMEIN" below the general block):
// which derived quantities are computed, in which order the device shows its
// counters and how many in large print. One tree row with a dialog; the
// parameters themselves are never shown.
#include "framework/uparamblock.h"

#include <memory>
#include <vector>

namespace fw {
class TParameter;
class TAufzaehlParameter;
} // namespace fw

namespace convmod {

class TPB_Archiv;
struct TConvmodEdition;

class TPB_MUAnzeige : public fw::TParameterBlock {
public:
    explicit TPB_MUAnzeige(const TConvmodEdition& Edition);
    ~TPB_MUAnzeige() override;

    fw::TParamListe GetKinder() override;
    std::string GetInhalt() override;

    bool DialogAusfuehren(bool NurLesen);
    // The value lists of the order for a mass meter or not; the codes stay.
    void ReihenfolgeWerteSetzen(bool Coriolis);

    fw::TParameter* P(const char* Suffix) const;

    // The general block that owns it: told of changed computations.
    TPB_Archiv* Eltern = nullptr;

private:
    std::vector<std::unique_ptr<fw::TParameter>> parameter_;
};

} // namespace convmod
