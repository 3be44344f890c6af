#pragma once
// The characteristic-curve correction of the gas meter: the correction type
// and four curves of a test pressure and ten points of flow and deviation,
// two per flow direction; a direction-1 curve may copy to its partner.
#include "plugins/convmod/u_pb_umwertung.h"

#include "framework/uparamblock.h"

#include <array>
#include <memory>

namespace fw {
class TEinheitParameter;
class TParameter;
} // namespace fw

namespace convmod {

class TPB_Zaehlerkorrektur : public fw::TParameterBlock {
public:
    TPB_Zaehlerkorrektur(const TConvmodEdition& Edition, int Nr, TPB_Zaehlerkorrektur* Partner);
    ~TPB_Zaehlerkorrektur() override;
    fw::TParamListe GetKinder() override;
    std::string GetInhalt() override;
    void EichListeSammeln(fw::TStringListe& Liste, int SubListeId) override;

    void SetDruckEinheit(int Einheit);
    void SetMassezaehler(bool Wert);
    fw::TEinheitParameter* GetPruefdruck() const;
    // Point Index 1 .. 10; null for another index.
    fw::TEinheitParameter* GetDurchfluss(int Index) const;
    fw::TEinheitParameter* GetAbweichung(int Index) const;
    TPB_Zaehlerkorrektur* Partner() const { return partner_; }
    // The curve's dialog: true when its values were written.
    bool DialogAusfuehren(bool NurLesen);
    // Test pressure, then Q and deviation of each point.
    const TParameterReihe& Parameter() const { return parameter_; }

private:
    const TConvmodEdition& edition_;
    int nr_;
    TPB_Zaehlerkorrektur* partner_;
    TParameterReihe parameter_;
};

class TPB_GZKennlinien : public fw::TParameterBlock {
public:
    explicit TPB_GZKennlinien(const TConvmodEdition& Edition);
    ~TPB_GZKennlinien() override;
    fw::TParamListe GetKinder() override;
    void Aktualisieren() override;

    void SetZweiFahrtrichtungen(bool Wert);
    void SetDruckEinheit(int Einheit);
    void SetMassezaehler(bool Wert);
    // Curve Nr 1 .. 4.
    TPB_Zaehlerkorrektur& Kurve(int Nr) const { return *kurven_[Nr - 1]; }
    fw::TParameter* Korrekturart() const { return art_.get(); }

private:
    void korrekturartGesetzt(const std::string& Inhalt);
    const TConvmodEdition& edition_;
    std::array<std::unique_ptr<TPB_Zaehlerkorrektur>, 4> kurven_;
    std::unique_ptr<fw::TParameter> art_;
    bool zweiFahrtrichtungen_ = false;
};

} // namespace convmod
