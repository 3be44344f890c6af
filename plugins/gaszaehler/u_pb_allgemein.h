#pragma once
// The general block: switches the module on. Listed only while the module is off.

#include "framework/upara_JaNein.h"
#include "framework/uparamblock.h"
#include "framework/urefparameter.h"

#include <memory>

namespace gaszaehler {

class TPB_Allgemein : public fw::TParameterBlock {
public:
    TPB_Allgemein();

    fw::TParamListe GetKinder() override;
    bool GetSichtbar() override;
    void Aktualisieren() override;

    // Shows the collections exactly when .AKTIV is "1".
    void AktivGeaendert();

    std::unique_ptr<fw::TJaNeinParameter> Aktiv;
    std::unique_ptr<fw::TRefParameter> Instanz;
};

} // namespace gaszaehler
