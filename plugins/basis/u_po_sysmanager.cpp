/*
 * Blanks two device identity items before the record is written and answers access-flag queries by
 * slot number.
 */
#include "plugins/basis/u_po_sysmanager.h"

namespace basis {

void TPO_SysManager::SchreibeIni(std::string_view Prefix, platform::IniFile& IniFile, int Modus) {
    if (Modus != fw::ModusBinaerContainer) {
        // Must precede the base call, which does the writing; items the edition lacks are skipped.
        for (const char* name : {"Fabriknr", "Baujahr"})
            if (fw::TParamItem* item = Items.Suche(name)) item->SetAttribut("Inhalt", "");
    }
    TPO_Datensatz::SchreibeIni(Prefix, IniFile, Modus);
}

bool TPO_SysManager::KartenZugriffsflag(int Platz, int Bit) const {
    // Slots run from 0 to 7.
    if (Platz < 0 || Platz > 7) return false;
    const fw::TParamItem* item = Items.Suche("KartenIdentNr" + std::to_string(Platz));
    return item && item->GetZugriffsflag(Bit);
}

} // namespace basis
