#pragma once
// The general settings: editor, locks, identity, unit scheme and unit choices,
// HF smoothing, billing interval and the country specification; the summary
// exports of the base system.

#include "framework/uparamblock.h"

#include <array>
#include <memory>

namespace fw {
class TParameter;
class TAufzaehlParameter;
class TJaNeinParameter;
class TKennwortParameter;
class TExportwert;
} // namespace fw

namespace basis {

struct TBasisEdition;

class TPB_Sonstiges : public fw::TParameterBlock {
public:
    explicit TPB_Sonstiges(const TBasisEdition& Edition);
    ~TPB_Sonstiges() override;
    fw::TParamListe GetKinder() override;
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

    std::unique_ptr<fw::TParameter> Bearbeiter;
    std::unique_ptr<fw::TKennwortParameter> Kennwort1, Kennwort2;
    std::unique_ptr<fw::TParameter> Baujahr, Fabriknr, Messort;
    // Either the unit scheme with the four unit choices, or the one energy
    // unit choice .EINHEIT_ENERGIE of the editions that have it.
    std::unique_ptr<fw::TAufzaehlParameter> EinheitVoreinstellung;
    std::unique_ptr<fw::TAufzaehlParameter> EinheitEnergie, EinheitBrennwert, EinheitLeistung, EinheitDichte;
    std::unique_ptr<fw::TAufzaehlParameter> EnergieAuswahl;
    std::unique_ptr<fw::TJaNeinParameter> ImpNichtGlaetten;
    std::unique_ptr<fw::TAufzaehlParameter> PtbIntervall;
    std::unique_ptr<fw::TParameter> SpecString1, SpecString2, Spec;
    std::array<std::unique_ptr<fw::TExportwert>, 7> Exporte;
};

} // namespace basis
