#pragma once
// The common shape of the pressure and the temperature transducer block:
// nameplate, the measured value's source, alarm limits, substitute value, hint
// limits with hysteresis and, for pressure, the measuring range references.
#include "plugins/legalconv/u_tabellenblock.h"

#include <span>

namespace legalconv {

struct TAufnehmerDef {
    const char* Block;
    int Bezeichnung;
    const char* Objekt;
    int Einheit;  // of the limits and the substitute value
    const char* MessSchluessel;  // row name, "." and the key
    const char* MessItem;
    int MessBezeichnung;
    int HinweisUnten, HinweisOben;  // captions of the hint limits
    int HilfeTypschild, HilfeAlarm, HilfeErsatz;
    bool Messbereich;  // the hidden references PMIN and PMAX
    // Value lists of the manufacturer and the type; empty: free text.
    std::span<const char* const> Hersteller;
    std::span<const char* const> Typen;
};

class TPB_Aufnehmer : public TTabellenBlock {
public:
    TPB_Aufnehmer(const TLegalconvEdition& Edition, const TAufnehmerDef& Def);
};

} // namespace legalconv
