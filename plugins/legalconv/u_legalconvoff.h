#pragma once
// The legal-metrology volume converter: one gas meter with two transmitters,
// a pressure and a temperature transducer, the conversion by a constant
// k-number or by SGERG-88, an interval archive with the result exports and a
// DSfG instance reference. Its records and blocks are fixed.
#include "plugins/legalconv/edition.h"

#include "plugins/convmod/u_umwerterteile.h"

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

using TTeile = convmod::TUmwerterTeile<fw::TModul, TPO_GZ, TPO_Druck, TPO_Temp, TPO_SGerg88, TPO_MU, TPO_Archiv, TPO_DSfG,
                                       TPB_Gaszaehler, TPB_Druck, TPB_Temp, TPB_Umwertung, TPB_Archiv, TPB_DSfG>;

class TLegalconvoffModul : public TTeile {
public:
    explicit TLegalconvoffModul(const TLegalconvEdition& Edition);
    ~TLegalconvoffModul() override;

    std::string GetSektionsPrefix() override;
    std::string GetModulBezeichnung() override;
};

} // namespace legalconv
