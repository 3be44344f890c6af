#pragma once
// The gas-quality link module: up to two gas-quality sources, fed over the
// DSfG bus or by linkage, their limits, and the values offered as exports.
#include "plugins/qalink/edition.h"
#include "plugins/qalink/u_pb_dsfg.h"
#include "plugins/qalink/u_pb_gasqua.h"
#include "plugins/qalink/u_pb_gasqua_exports.h"
#include "plugins/qalink/u_po_gasqua.h"

#include "framework/u_blockbesitzer.h"
#include "framework/umodul.h"

#include <memory>
#include <vector>

namespace linkmod {
class TAnzeigeParameter;
}

namespace qalink {

class TQaLinkModul : public fw::TModul, public fw::IBlockBesitzer {
public:
    explicit TQaLinkModul(const TGasquaLayout& Layout);
    ~TQaLinkModul() override;

    fw::TParamListe GetParameterListe() override;
    fw::TObjektListe GetObjektListe() override;
    fw::TDruckbloecke DruckbloeckeBauen(int Modus) override;
    std::string GetSektionsPrefix() override;
    std::string GetModulBezeichnung() override;

    bool BlockZeigen(fw::TBasisParam& Block) override;
    bool SchalterEin(std::string_view Schalter) override;
    void StrukturGeaendertMelden() override;

    // Shows the sources (and hides "ALLES_UNSICHTBAR") while the module is active.
    void SetAktiv(bool Aktiv);
    // The single-component switch changed: exports and linkage follow it.
    void EinzelkomponentenAnbieten();
    std::string AllesUnsichtbarText();

    std::unique_ptr<TPO_DSfG> DSfG;
    std::vector<std::unique_ptr<TPO_Gasqua>> Quellen;
    std::vector<std::unique_ptr<TPO_Gasqua_Exports>> ExportObjekte;
    std::unique_ptr<TPB_DSfG> DSfGBlock;
    std::vector<std::unique_ptr<TPB_Gasqua>> QuellBloecke;
    std::vector<std::unique_ptr<TPB_Gasqua_Exports>> ExportBloecke;
    std::unique_ptr<linkmod::TAnzeigeParameter> AllesUnsichtbar;

private:
    const TGasquaLayout& layout_;
};

} // namespace qalink
