#pragma once
// The legal-metrology volume converter: one gas meter with two transmitters,
// a pressure and a temperature transducer, the conversion by a constant
// k-number or by SGERG-88, an interval archive with the result exports and a
// DSfG instance reference. Its records and blocks are fixed.
#include "plugins/legalconv/edition.h"

#include "framework/umodul.h"

#include <memory>

namespace legalconv {

class TPO_GZ;
class TPO_Druck;
class TPO_Temp;
class TPO_SGerg88;
class TPO_MU;
class TPO_Archiv;
class TPO_DSfG;
class TPB_Archiv;
class TPB_Gaszaehler;
class TPB_Temp;
class TPB_Druck;
class TPB_Umwertung;
class TPB_DSfG;

class TLegalconvoffModul : public fw::TModul {
public:
    explicit TLegalconvoffModul(const TLegalconvEdition& Edition);
    ~TLegalconvoffModul() override;

    fw::TParamListe GetParameterListe() override;
    fw::TObjektListe GetObjektListe() override;
    std::string GetSektionsPrefix() override;
    std::string GetModulBezeichnung() override;

    std::unique_ptr<TPO_GZ> Gaszaehler;
    std::unique_ptr<TPO_Druck> Druck;
    std::unique_ptr<TPO_Temp> Temperatur;
    std::unique_ptr<TPO_SGerg88> SGerg88;
    std::unique_ptr<TPO_MU> Mengenumwerter;
    std::unique_ptr<TPO_Archiv> Archiv;
    std::unique_ptr<TPO_DSfG> DSfG;

    std::unique_ptr<TPB_Gaszaehler> BlockGaszaehler;
    std::unique_ptr<TPB_Druck> BlockDruck;
    std::unique_ptr<TPB_Temp> BlockTemp;
    std::unique_ptr<TPB_Umwertung> BlockUmwertung;
    std::unique_ptr<TPB_Archiv> BlockAllgemein;
    std::unique_ptr<TPB_DSfG> BlockDSfG;
};

} // namespace legalconv
