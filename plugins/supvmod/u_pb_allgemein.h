#pragma once
// The general settings block and the hidden DSfG-reference block.
#include "edition.h"

#include "framework/ueinheitparameter.h"
#include "framework/uexportwert.h"
#include "framework/uimportpara.h"
#include "framework/upara_JaNein.h"
#include "framework/uparaaufzaehl.h"
#include "framework/uparamblock.h"
#include "framework/uparameter.h"

#include <memory>
#include <vector>

namespace supvmod {

class TPB_Allgemein : public fw::TParameterBlock {
public:
    explicit TPB_Allgemein(const TSupvEdition& Edition);
    fw::TParamListe GetKinder() override;
    void Aktualisieren() override;

    fw::TJaNeinParameter LedAnsteuern;
    fw::TEinheitParameter Haltezeit;
    fw::TImportParameter ISchalter, Quittung, MelderQuittung;
    fw::TJaNeinParameter ErweiterteFunkt;
    fw::TAufzaehlParameter StdMeldungsverarbeitung;
    fw::TJaNeinParameter Summenzaehler;  // builds with summation counters only
    TExporte Exporte;

private:
    bool mitErweitert_, mitStdMeldung_, mitSummen_;
};

class TPB_DSfG : public fw::TParameterBlock {
public:
    TPB_DSfG();
    bool GetSichtbar() override { return false; }
    fw::TParamListe GetKinder() override;
    void Aktualisieren() override;

    fw::TParameter Instanz;
    fw::TJaNeinParameter MUnichtAnfragen, DSfGNachIKV, MitZaehlerschmierung, DSfGNachIKVBXK;
};

} // namespace supvmod
