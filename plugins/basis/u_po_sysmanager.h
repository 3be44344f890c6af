#pragma once
// The system manager record: board types of the slots, editor, locks, device
// identity, unit choices and the summary exports.

#include "plugins/basis/edition.h"

namespace basis {

class TPO_SysManager : public TPO_Datensatz {
public:
    TPO_SysManager(std::string_view Name, fw::Word Bedeutung, TItemTabelle Items)
        : TPO_Datensatz(Name, Bedeutung, Items) {}

    // Serial number and year of manufacture are written empty (and left empty)
    // except in the save after a binary container (mode 3).
    void SchreibeIni(std::string_view Prefix, platform::IniFile& IniFile, int Modus) override;

    // The access-flag bit of KartenIdentNr<Platz>; false for a slot above 7.
    bool KartenZugriffsflag(int Platz, int Bit) const;
};

} // namespace basis
