#pragma once
// Process-value supervision and the archives with their names and exports.

#include "plugins/qlvmod/u_pb_tabelle.h"

namespace qlvmod {

class TPB_Prozesswerte : public TPB_Tabelle {
public:
    TPB_Prozesswerte();
};

class TPB_Archiv : public TPB_Tabelle {
public:
    TPB_Archiv();
    // An emptied name takes the default name of its parameter.
    void NamenVorgabe(const std::string& Suffix, const std::string& Inhalt);
};

} // namespace qlvmod
