/*
 * Gives the rest of the plug-in direct pointers to the parameters and exports of one sum meter,
 * for refreshing, unit changes and the print. Both member arrays have kMitglieder slots, which are
 * null until something fills them.
 */
#pragma once
// The sum meter block: up to ten signed member meters and the sum's exports.

#include "plugins/gaszaehler/u_pb_eintrag.h"
#include "plugins/gaszaehler/u_po_summenzaehler.h"

#include "framework/uimportpara.h"
#include "framework/upara_JaNein.h"

#include <array>

namespace gaszaehler {

class TPB_Summenzaehler : public TPB_Zaehler {
public:
    TPB_Summenzaehler(int Nummer, const TGaszaehlerEdition& Edition);

    void Aktualisieren() override;

    void EinheitenAnpassen() override;
    void DSfGTypGeaendert();
    // The print block asks this and IstZaehlerImport for each row, to drop the raw member rows it
    // replaces by its own.
    bool IstVorzeichenParameter(const fw::TBasisParam* Parameter) const;
    bool IstZaehlerImport(const fw::TBasisParam* Parameter) const;

    fw::TJaNeinParameter* Anhalten;
    fw::TAufzaehlParameter* Stellen;
    std::array<fw::TAufzaehlParameter*, kMitglieder> Vorzeichen{};
    std::array<fw::TImportParameter*, kMitglieder> ImpGaszaehler{};
    fw::TParameter* DSfGRepraesentation;
    fw::TAufzaehlParameter* DSfGTyp;
    // Stays null where the edition lacks the item, so test it before use.
    fw::TJaNeinParameter* ZaehlerAddieren = nullptr;  // not in every edition
    fw::TExportwert *ExpZaehlerOrig, *ExpZaehlerKont, *ExpDurchfluss, *ExpGestoert;
};

} // namespace gaszaehler
