#pragma once
// The conversion factor block: pressure and temperature inputs, k-number
// method and gas quality, and the factor's exports.

#include "plugins/gaszaehler/u_pb_eintrag.h"

#include "framework/ueinheitparameter.h"
#include "framework/uimportpara.h"
#include "framework/upara_JaNein.h"

namespace gaszaehler {

struct TGaszaehlerEdition;

class TPB_Gasbeschaffenheit : public TPB_Eintrag {
public:
    TPB_Gasbeschaffenheit(int Nummer, const TGaszaehlerEdition& Edition);

    void Aktualisieren() override;

    void KZahlTypGeaendert();
    void HonLebendGeaendert();
    // The unit of the pressure offset follows the unit of the linked pressure.
    void DruckEinheitUebernehmen(const std::string& Inhalt);

    fw::TImportParameter* ImpDruck;
    fw::TEinheitParameter* DruckOffset = nullptr;  // not in every edition
    fw::TImportParameter* ImpTemp;
    fw::TAufzaehlParameter* KZahlTyp;
    fw::TParameter* KZahlKonst;
    fw::TJaNeinParameter* HonLebend = nullptr;  // not in every edition
    fw::TImportParameter* ImpHon = nullptr;     // not in every edition
    fw::TEinheitParameter *Hon, *Rhon, *CO2;
    fw::TExportwert* ExpGruppe;
    fw::TExportwert* Exp_k = nullptr;
    fw::TExportwert* Exp_Z = nullptr;
};

} // namespace gaszaehler
