#pragma once
// The converter's general block "ALLGEMEIN" (object "Archiv"): whether the
// conversion runs at all, the recording interval, one or two flow directions,
// a mass meter, the freeze command, the archive contents and the export data
// points that the converter offers other modules. It decides what the rest of
// the module shows and offers; every derived state is recomputed from the
// contents.
#include "plugins/convmod/edition.h"
#include "plugins/convmod/u_regeln.h"

#include "framework/uparamblock.h"

namespace convmod {

class TPB_Archivnamen;
class TPB_MUAnzeige;

class TPB_Archiv : public fw::TParameterBlock {
public:
    TPB_Archiv(const TConvmodEdition& Edition, const TInstanz& Instanz);
    ~TPB_Archiv() override;

    fw::TParamListe GetKinder() override;
    void Aktualisieren() override;
    void EichListeSammeln(fw::TStringListe& Liste, int SubListeId) override;
    bool IstSubListe(int SubListeId) override;

    // Queries of the module and its blocks.
    bool IstAktiv() const;
    bool MasseBerechnet() const;
    bool EnergieBerechnet() const;
    bool AnzeigeEinstellbar() const;
    bool IstCoriolis() const;

    // A new pressure unit: the converted pressure takes it when it is one.
    void DruckEinheitSetzen(int Einheit);
    // Flow direction 1 or 2 switched on or off.
    void FahrtrichtungSetzen(int Richtung, bool Aktiv);

    // A computation choice of the counter display changed.
    void BerechnungGeaendert();

    const fw::TEintraege& Eintraege() const { return eintraege_; }
    TPB_Archivnamen* Archivnamen() const;
    TPB_MUAnzeige* Anzeige() const;

private:
    void aktivierung(bool Aktiv);
    void archivwahlPruefen();
    void verfuegbarkeit();
    void coriolisUmschalten();
    bool doppelteMeldung(const std::string& Neu, const char* Andere) const;
    std::string berechnung(const char* Art) const;

    const TConvmodEdition& edition_;
    const TInstanz& instanz_;
    fw::TEintraege eintraege_;
};

} // namespace convmod
