#pragma once
// The conversion factor record.

#include "plugins/gaszaehler/u_po_zaehlersatz.h"

namespace gaszaehler {

class TPO_Gasbeschaffenheit : public TPO_Zaehlersatz {
public:
    TPO_Gasbeschaffenheit(int Nummer, const TGaszaehlerEdition& Edition);
};

} // namespace gaszaehler
