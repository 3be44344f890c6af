#pragma once
// The query telegram block: entity address, trigger (cycle or attention
// letters), query DELs, CRC start value and three exports.

#include "plugins/dsfg/u_pb_sammlung.h"

#include "framework/uparaaufzaehl.h"

#include <cstdint>
#include <string>

namespace dsfg {

// The attention letters of the trigger mask, bit 1 first.
inline constexpr char kAttentionBuchstaben[] = {'Y', 'I', 'L', 'W', 'H', 'P', 'M', 'F', 'B'};

// The text of a trigger from the contents of .ATT_MASKE and .ZYKLUS.
std::string TriggerText(const std::string& Maske, const std::string& Zyklus);

// The entity-address choices of a telegram.
void EadrAuflisten(fw::TAufzaehlParameter& Parameter);

class TPB_Gruppe : public TPB_Nummeriert {
public:
    TPB_Gruppe(int Nummer, const TDSfGEdition& Edition);

    std::string TriggerText();
    bool TriggerDialog(bool NurLesen);
    // The station address of the telegram's EADR: the code minus 64, 0 unassigned.
    int Stationsadresse();

private:
    const TDSfGEdition& edition_;
};

} // namespace dsfg
