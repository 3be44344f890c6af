#pragma once
// The general block: switches the module on. Listed only while the module is off.

#include "framework/u_zeilen.h"
#include "framework/upara_JaNein.h"
#include "framework/urefparameter.h"

namespace gaszaehler {

struct TGaszaehlerEdition;

class TPB_Allgemein : public fw::TZeilenBlock {
public:
    explicit TPB_Allgemein(const TGaszaehlerEdition& Edition);

    bool GetSichtbar() override;
    void Aktualisieren() override;

    // Shows the collections exactly when .AKTIV is "1".
    void AktivGeaendert();

    fw::TJaNeinParameter* Aktiv = nullptr;
    fw::TRefParameter* Instanz = nullptr;
};

} // namespace gaszaehler
