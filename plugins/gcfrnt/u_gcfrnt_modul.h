#pragma once
// The chromatograph front end: two gas streams of a process chromatograph
// read over Modbus, offered as export data points with the archive groups,
// external message imports, DSfG references and the dew-point calculations.
#include "plugins/gcfrnt/edition.h"

#include "framework/umodul.h"

#include <memory>

namespace gcfrnt {

class TPO_Allgemein;
class TPO_Messwerte;
class TPO_Archiv;
class TPO_DSfG;
class TPO_Meldungen;
class TPO_Berechnungen;
class TPB_GcFrnt;
class TPB_Archiv;
class TPB_DSfG;
class TPB_Meldungen;
class TPB_Berechnungen;

class TGcFrntModul : public fw::TModul {
public:
    explicit TGcFrntModul(const TGcFrntEdition& Edition);
    ~TGcFrntModul() override;

    fw::TParamListe GetParameterListe() override;
    fw::TObjektListe GetObjektListe() override;
    fw::TDruckbloecke DruckbloeckeBauen(int Modus) override;
    std::string GetSektionsPrefix() override;
    std::string GetModulBezeichnung() override;

    // Block A follows Taupunkt, block B stream B and Taupunkt.
    void BerechnungenSichtbarSetzen(bool StromB, bool Taupunkt);

    // Records; those the edition lacks stay empty.
    std::unique_ptr<TPO_Allgemein> Allgemein;
    std::unique_ptr<TPO_Messwerte> MesswerteA, MesswerteB;
    std::unique_ptr<TPO_Archiv> Archiv;
    std::unique_ptr<TPO_DSfG> DSfG;
    std::unique_ptr<TPO_Meldungen> Meldungen;
    std::unique_ptr<TPO_Berechnungen> BerechnungenA, BerechnungenB;

    std::unique_ptr<TPB_GcFrnt> BlockGcFrnt;
    std::unique_ptr<TPB_Archiv> BlockArchiv;
    std::unique_ptr<TPB_DSfG> BlockDSfG;
    std::unique_ptr<TPB_Meldungen> BlockMeldungen;
    std::unique_ptr<TPB_Berechnungen> BlockBerechnungenA, BlockBerechnungenB;
};

} // namespace gcfrnt
