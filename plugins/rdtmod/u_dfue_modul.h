#pragma once
// The module object of the remote data transmission: its records, its
// top-level blocks, and the queries and rules by which the blocks show and
// hide each other.

#include "framework/umodul.h"
#include "framework/ustrings.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace fw {
class TEintraege;
class TParamObjekt;
} // namespace fw

namespace rdtmod {

struct TRdtEdition;
class TPB_Allgemein;
class TPB_Dfue;
class TPB_SAP;
class TPB_Modem;
class TPB_Watchdog;

class TDfueModul : public fw::TModul {
public:
    explicit TDfueModul(const TRdtEdition& Edition);
    ~TDfueModul() override;

    fw::TParamListe GetParameterListe() override;
    fw::TObjektListe GetObjektListe() override;
    fw::TDruckbloecke DruckbloeckeBauen(int Modus) override;
    std::string GetSektionsPrefix() override;
    std::string GetModulBezeichnung() override;

    // Content of ALLGEMEIN.ANSCHLUSSTYP; "0" without it.
    std::string GetAnschlusstyp();
    // Content of MODEM.MODEMTYP; "0" without it.
    std::string GetModemtyp();
    bool IstGSM();
    // DFUE and the participants follow Aktiv, MODEM too (with a connection
    // type only for type 1).
    void BloeckeFreigeben(bool Aktiv);
    void SichtbarkeitAktualisieren();

    std::vector<std::unique_ptr<fw::TParamObjekt>> Objekte;
    std::unique_ptr<TPB_Allgemein> Allgemein;
    std::unique_ptr<TPB_Dfue> Dfue;
    std::vector<std::unique_ptr<TPB_SAP>> Teilnehmer;
    std::unique_ptr<TPB_Modem> Modem;
    std::unique_ptr<TPB_Watchdog> Watchdog;
    // The export data points (none in most editions).
    std::unique_ptr<fw::TEintraege> Exporte;

private:
    const TRdtEdition& edition_;
};

// The module Modul (a part's Modul()) as the blocks reach it; throws for none
// or another kind.
TDfueModul& DfueModul(fw::TModul* Modul);

// Creates the module of an edition with the family's framework profile.
std::unique_ptr<fw::TModul> DfueModulErzeugen(const TRdtEdition& Edition);

} // namespace rdtmod
