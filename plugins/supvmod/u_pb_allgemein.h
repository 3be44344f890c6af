#pragma once
// The general settings block and the hidden DSfG-reference block.
#include "edition.h"

#include "framework/ueinheitparameter.h"
#include "framework/uexportwert.h"
#include "framework/uimportpara.h"
#include "framework/upara_JaNein.h"
#include "framework/uparaaufzaehl.h"
#include "framework/u_zeilen.h"
#include "framework/uparameter.h"

#include <memory>
#include <vector>

namespace supvmod {

class TPB_Allgemein : public TSupvZeilenBlock {
public:
    explicit TPB_Allgemein(const TSupvEdition& Edition);
    void Aktualisieren() override;

    // Rows of Eintraege; the extended-functions and summation-counter switches
    // never shown, the three listed only in the builds that have them.
    fw::TJaNeinParameter& LedAnsteuern;
    fw::TEinheitParameter& Haltezeit;
    fw::TImportParameter &ISchalter, &Quittung, &MelderQuittung;
    fw::TJaNeinParameter& ErweiterteFunkt;
    fw::TAufzaehlParameter& StdMeldungsverarbeitung;
    fw::TJaNeinParameter& Summenzaehler;  // builds with summation counters only
    TExporte Exporte;

private:
    fw::TEintraege& bauen(const TSupvEdition& Edition);
    bool mitErweitert_, mitSummen_;
};

class TPB_DSfG : public fw::TZeilenBlock {
public:
    explicit TPB_DSfG(const TSupvEdition& Edition);
    bool GetSichtbar() override { return false; }
    void Aktualisieren() override;

    // Rows of Eintraege.
    fw::TParameter& Instanz;
    fw::TJaNeinParameter &MUnichtAnfragen, &DSfGNachIKV, &MitZaehlerschmierung, &DSfGNachIKVBXK;

private:
    fw::TEintraege& bauen(const TSupvEdition& Edition);
};

} // namespace supvmod
