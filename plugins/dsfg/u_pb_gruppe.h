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
inline constexpr fw::TWertZeile kEadr[] = {
    {0, 12},         {65, 0, "A"},    {66, 0, "B"},    {67, 0, "C"}, {68, 0, "D"}, {69, 0, "E"}, {70, 0, "F"},
    {71, 0, "G"},    {72, 0, "H"},    {73, 0, "I"},    {74, 0, "J"}, {75, 0, "K"}, {76, 0, "L"}, {77, 0, "M"},
    {78, 0, "N"},    {79, 0, "O"},    {80, 0, "P"},    {81, 0, "Q"}, {82, 0, "R"}, {83, 0, "S"}, {84, 0, "T"},
    {85, 0, "U"},    {86, 0, "V"},    {87, 0, "W"},    {88, 0, "X"}, {89, 0, "Y"}, {90, 0, "Z"}, {91, 10117},
    {92, 10118},     {93, 10119},     {94, 0, "^"},    {95, 13},
};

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
