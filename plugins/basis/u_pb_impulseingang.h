#pragma once
// The pulse input channel block: name, inversion, operating mode, counter unit,
// pulse value, supply and cable-break monitoring of a TPO_Impulseingang, and its
// counter, flow and group exports.

#include "plugins/basis/u_kanalart.h"

namespace fw {
class TAufzaehlParameter;
class TEinheitParameter;
class TExportwert;
} // namespace fw

namespace basis {

class TPB_Impulseingang : public TPB_Kanalart {
public:
    TPB_Impulseingang(const TBasisEdition& Edition, TPB_EAKarte* Karte, int Kanalnummer, int Kartenplatz);
    ~TPB_Impulseingang() override;

    void Aktualisieren() override;
    void ChangeEinheit(int AlteEinheit, int NeueEinheit) override;
    bool IstSubListe(int SubListeId) override;

    void EinheitGeaendert(const std::string& Einheit);

    fw::TAufzaehlParameter* Einheit = nullptr;
    fw::TEinheitParameter* CP = nullptr;
    fw::TExportwert *ExpZaehlwert = nullptr, *ExpBelastung = nullptr, *ExpGruppe = nullptr;

private:
    void einheitenListeBauen();
};

} // namespace basis
