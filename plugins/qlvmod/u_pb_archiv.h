#pragma once
// Process-value supervision and the archives with their names and exports.

#include "plugins/qlvmod/u_pb_tabelle.h"

namespace qlvmod {

class TPB_Prozesswerte : public TPB_Tabelle {
public:
    explicit TPB_Prozesswerte(const TQlvEdition& Edition);
};

class TPB_Archiv : public TPB_Tabelle {
public:
    explicit TPB_Archiv(const TQlvEdition& Edition);
    // An emptied name takes the default name of its parameter.
    void NamenVorgabe(const std::string& Suffix, const std::string& Inhalt);
};

} // namespace qlvmod
