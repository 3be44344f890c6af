#pragma once
// The general settings: editor, locks, identity, unit scheme and unit choices,
// HF smoothing, billing interval and the country specification; the summary
// exports of the base system.

#include "framework/u_zeilen.h"

#include <span>
#include <string>

namespace fw {
class TParameter;
class TAufzaehlParameter;
} // namespace fw

namespace basis {

struct TBasisEdition;

class TPB_Sonstiges : public fw::TZeilenBlock {
public:
    explicit TPB_Sonstiges(const TBasisEdition& Edition);
    ~TPB_Sonstiges() override;
    void Aktualisieren() override;

    void EinheitenSchemaGeaendert(const std::string& Text);
    // The check of a unit choice: refuses 0 and the current unit, announces a
    // change from a known unit.
    void EinheitPruefen(fw::TAufzaehlParameter& Parameter, const std::string& Text, bool& Abgelehnt);
    void AbrechnungsintervallGeaendert(const std::string& Text);
    // The check of the one energy unit choice of the editions that have it:
    // refuses the current unit and 0, announces the unit changes from a known
    // unit before the new value is stored.
    void EnergieAuswahlPruefen(const std::string& Text, bool& Abgelehnt);

    // Either the unit scheme with the four unit choices, or the one energy
    // unit choice .EINHEIT_ENERGIE of the editions that have it.
    fw::TAufzaehlParameter* EinheitVoreinstellung = nullptr;
    fw::TAufzaehlParameter *EinheitEnergie = nullptr, *EinheitBrennwert = nullptr, *EinheitLeistung = nullptr,
                           *EinheitDichte = nullptr;
    fw::TAufzaehlParameter* EnergieAuswahl = nullptr;
    fw::TParameter *PtbIntervall = nullptr, *Spec = nullptr;
};

// The block's rows, in display order.
std::span<const fw::TParamZeile<TBasisEdition>> SonstigesZeilen();

} // namespace basis
