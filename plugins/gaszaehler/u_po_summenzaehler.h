#pragma once
// The sum meter record: ten signed members.

#include "plugins/gaszaehler/u_po_zaehlersatz.h"

namespace gaszaehler {

constexpr int kMitglieder = 10;

class TPO_Summenzaehler : public TPO_Zaehlersatz {
public:
    TPO_Summenzaehler(int Nummer, const TGaszaehlerEdition& Edition);
};

} // namespace gaszaehler
