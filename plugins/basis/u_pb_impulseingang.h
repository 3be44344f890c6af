#pragma once
// The pulse input channel block: name, inversion, operating mode, counter unit,
// pulse value, supply and cable-break monitoring of a TPO_Impulseingang, and its
// counter, flow and group exports.

#include "plugins/basis/u_pb_eakanal.h"

#include <memory>

namespace fw {
class TParameter;
class TAufzaehlParameter;
class TJaNeinParameter;
class TEinheitParameter;
class TExportwert;
} // namespace fw

namespace basis {

class TPB_Impulseingang : public TPB_EAKanal {
public:
    TPB_Impulseingang(const TBasisEdition& Edition, TPB_EAKarte* Karte, int Kanalnummer, int Kartenplatz);
    ~TPB_Impulseingang() override;

    fw::TParamListe GetKinder() override;
    void Aktualisieren() override;
    void ChangeEinheit(int AlteEinheit, int NeueEinheit) override;
    bool IstSubListe(int SubListeId) override;

    void EinheitGeaendert(const std::string& Einheit);
    void RefStringGeaendert(const std::string& Text);

    std::unique_ptr<fw::TParameter> RefString;
    std::unique_ptr<fw::TJaNeinParameter> Invertiert;
    std::unique_ptr<fw::TAufzaehlParameter> HF;
    std::unique_ptr<fw::TJaNeinParameter> Kabelbruch;
    std::unique_ptr<fw::TAufzaehlParameter> Einheit;
    std::unique_ptr<fw::TEinheitParameter> CP;
    std::unique_ptr<fw::TAufzaehlParameter> Speisung;
    std::unique_ptr<fw::TExportwert> ExpZaehlwert;
    std::unique_ptr<fw::TExportwert> ExpBelastung;
    std::unique_ptr<fw::TExportwert> ExpGruppe;

private:
    void einheitenListeBauen();
};

} // namespace basis
