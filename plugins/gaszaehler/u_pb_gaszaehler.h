#pragma once
// The meter block: inputs from other modules, target quantity, counter
// settings and the meter's exports.

#include "plugins/gaszaehler/u_pb_eintrag.h"

#include "framework/ueinheitparameter.h"
#include "framework/uimportpara.h"
#include "framework/upara_JaNein.h"

namespace gaszaehler {

class TPB_Gaszaehler : public TPB_Zaehler {
public:
    TPB_Gaszaehler(int Nummer, const TGaszaehlerEdition& Edition);

    void Aktualisieren() override;

    // A new unit type unlinks the three unit-bound inputs first; they take its units.
    void EinheitentypPruefen(const std::string& Neu);
    void EinheitenAnpassen() override;
    void SichtbarkeitAnpassen();
    void ZielgroesseGeaendert();

    fw::TImportParameter *ImpVk, *ImpNk, *ImpQ, *ImpGestoert;
    fw::TAufzaehlParameter* TypUmwertung;
    fw::TImportParameter* ImpGasbeschaffenheit;
    fw::TEinheitParameter *MaxTime, *Qmax;
    fw::TAufzaehlParameter *Stellen, *Zaehlerbildung;
    fw::TJaNeinParameter* Interpolieren;
    fw::TAufzaehlParameter* DSfGTyp;
    fw::TParameter* DSfGRepraesentation;
    fw::TExportwert *ExpGruppe, *ExpZaehlerOrig, *ExpZaehlerKont, *ExpDurchfluss, *ExpGestoert;
};

} // namespace gaszaehler
