#pragma once
// The orifice module: one orifice converter of a device. It owns the seven
// records and nine top-level blocks, answers the framework's module questions
// and, as the converter family's owner, shows and hides its blocks for the
// general block.
#include "plugins/convmod/u_umwertermodul.h"
#include "plugins/orifmod/edition.h"

#include <array>
#include <memory>

namespace fw {
class TPO_Datensatz;
}

namespace convmod {
class TPB_DSfG;
}

namespace orifmod {

class TPB_Archiv;
class TPB_blende;
class TPB_DiffDruck;
class TPB_Druck;
class TPB_Temp;
class TPB_Umwertung;

class TWirkdruckUmwerterModul : public convmod::TUmwerterModul {
public:
    TWirkdruckUmwerterModul(const TOrifmodEdition& Edition, const TInstanz& Instanz);
    ~TWirkdruckUmwerterModul() override;

    fw::TParamListe GetParameterListe() override;
    fw::TObjektListe GetObjektListe() override;
    fw::TDruckbloecke DruckbloeckeBauen(int Modus) override;
    std::string GetModulBezeichnung() override;
    bool IstAbgeschaltet() override;

    void ZweiFahrtrichtungenMelden(const std::string& Inhalt) override;

    // Druck, Temperatur, SGerg88, Mengenumwerter, Archiv, DSfG-Referenzen, Blende.
    std::array<std::unique_ptr<fw::TParamObjekt>, 7> Objekte;

    std::unique_ptr<TPB_Druck> BlockDruck;
    std::unique_ptr<TPB_Temp> BlockTemp;
    std::unique_ptr<TPB_Umwertung> BlockUmwertung;
    std::unique_ptr<TPB_Archiv> BlockAllgemein;
    std::unique_ptr<convmod::TPB_DSfG> BlockDSfG;
    std::unique_ptr<TPB_blende> BlockBlende;
    std::array<std::unique_ptr<TPB_DiffDruck>, 3> BlockDiffDruck;

private:
    void bloeckeSichtbar(bool Wert) override;

    const TOrifmodEdition& edition_;
};

} // namespace orifmod
