#pragma once
// An information object: one value of another module sent under an object
// and a station address, with its sending rules and the written value.

#include "framework/u_itemtabelle.h"

#include <string>

namespace iec870 {

inline constexpr std::int32_t kBedeutungExport = 2;

class TPO_Export : public fw::TPO_Datensatz {
public:
    TPO_Export(int Nummer, int Objekttyp);

    const int Nummer;
    // The place among objects of an equal key: the higher first. A new object
    // goes before the ones there; objects read keep the order of what was read.
    std::int64_t Rang = 0;

    // Station address "%.5d", object type, object address "%.8d".
    std::string Sortierschluessel();
    // Every item from the template section "IEC870_Export" (defaults mode).
    bool LeseVorgaben(const platform::IniFile& IniFile) override;
};

} // namespace iec870
