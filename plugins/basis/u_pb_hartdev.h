#pragma once
// One HART device of a HART input channel: whether the address is used, its
// name, unit and limits, and its value and group exports, bound to one of the
// four device objects of the channel's TPO_Harteingang.

#include "plugins/basis/u_kanalart.h"

#include "framework/uparamblock.h"

namespace basis {

class TPB_EAKarte;

class TPB_HartDevice : public fw::TParameterBlock {
public:
    TPB_HartDevice(const TKanalMerkmale& Merkmale, TPB_EAKarte* Karte, int Kartenplatz, int Kanalnummer, int Index);
    ~TPB_HartDevice() override;

    TPB_EAKarte* const Karte;
    const int Kartenplatz;
    const int Kanalnummer;
    const int Adresse;  // the device index plus 1
    fw::TEintraege Elemente;

    fw::TParamListe GetKinder() override;
    std::string GetBezeichnung() override;
    void Aktualisieren() override;
    void ChangeEinheit(int AlteEinheit, int NeueEinheit) override;
    void EichListeSammeln(fw::TStringListe& Liste, int SubListeId) override;
    bool IstSubListe(int SubListeId) override;

    void AdresseSetzen(const std::string& Text);
    void EinheitGesetzt(const std::string& Text);

private:
    const TKanalMerkmale& merkmale_;
};

} // namespace basis
