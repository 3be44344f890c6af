#pragma once
// The settings telegram block: entity address, cycle or trigger, two access
// codes and the fill-level and telegram exports.

#include "plugins/dsfg/u_pb_sammlung.h"

namespace dsfg {

class TPB_Einstell : public TPB_Nummeriert {
public:
    TPB_Einstell(int Nummer, const TDSfGEdition& Edition);

    // A linked trigger sets the cycle to 0, a cycle other than 0 drops the
    // trigger; the other handler runs once with the neutral value.
    void TriggerGesetzt();
    void ZyklusGesetzt(const std::string& Inhalt);

private:
    bool wechsel_ = false;
};

} // namespace dsfg
