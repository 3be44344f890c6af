#pragma once
// The general block "ALLGEMEIN" (object "Archiv"): the orifice measurement on
// or off, the recording interval, the billing quantity, the second flow
// direction with its two switch messages, and the module's export data
// points. Its sub-block holds the archive group names, which name the
// archive exports. What the exports offer is derived from the contents on
// every pass.
#include "plugins/orifmod/u_pb_zeilen.h"

#include "plugins/convmod/u_pb_umwertung.h"

#include <vector>

namespace orifmod {

class TPB_Archivnamen : public fw::TParameterBlock {
public:
    TPB_Archivnamen(const TOrifmodEdition& Edition, const TInstanz& Instanz);
    fw::TParamListe GetKinder() override;
    // Interval, disturbed and daily names of direction 1 or 2.
    void RichtungSichtbar(int Richtung, bool Wert);
    // 0 to 5: the three names of direction 1, then of 2; then billing (where
    // there) and logbook. Export: the item of the export that name names.
    std::size_t Anzahl() const { return namen_.size(); }
    fw::TParameter* Name(std::size_t i) const { return namen_[i]; }
    const char* Export(std::size_t i) const { return exporte_[i]; }

private:
    convmod::TParameterReihe namen_;
    std::vector<const char*> exporte_;
};

class TPB_Archiv : public TPB_Zeilen {
public:
    TPB_Archiv(const TOrifmodEdition& Edition, const TInstanz& Instanz);
    void Aktualisieren() override;

    bool IstAktiv() const;
    void FahrtrichtungSetzen(int Richtung, bool Aktiv);
    TPB_Archivnamen& Archivnamen() const;

private:
    void umwertungAktivGesetzt(const std::string& Inhalt);
    void verfuegbarkeit();
    bool zweiRichtungen() const;
};

} // namespace orifmod
