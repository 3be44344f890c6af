#pragma once
// The meter record.

#include "plugins/gaszaehler/u_po_zaehlersatz.h"

namespace gaszaehler {

class TPO_Gaszaehler : public TPO_Zaehlersatz {
public:
    TPO_Gaszaehler(int Nummer, const TGaszaehlerEdition& Edition);
};

} // namespace gaszaehler
