#pragma once
// A volume converter module's seven records (O...) and six top-level blocks
// (B...), of the family's own classes, on its module base class, which gives
// the framework their lists. Header only: the legal-metrology converter uses
// it too.
#include "framework/umodul.h"

#include <memory>

namespace convmod {

template <class Basis, class OGz, class ODruck, class OTemp, class OSGerg88, class OMU, class OArchiv, class ODSfG,
          class BGaszaehler, class BDruck, class BTemp, class BUmwertung, class BAllgemein, class BDSfG>
class TUmwerterTeile : public Basis {
public:
    using Basis::Basis;

    // The blocks in display order.
    fw::TParamListe GetParameterListe() override {
        fw::TParamListe l = fw::TModul::GetParameterListe();
        fw::Anhaengen(l, BlockAllgemein, BlockGaszaehler, BlockTemp, BlockDruck, BlockUmwertung, BlockDSfG);
        return l;
    }
    // The records in ini and binary order.
    fw::TObjektListe GetObjektListe() override {
        fw::TObjektListe l = fw::TModul::GetObjektListe();
        fw::Anhaengen(l, Gaszaehler, Druck, Temperatur, SGerg88, Mengenumwerter, Archiv, DSfG);
        return l;
    }

    std::unique_ptr<OGz> Gaszaehler;
    std::unique_ptr<ODruck> Druck;
    std::unique_ptr<OTemp> Temperatur;
    std::unique_ptr<OSGerg88> SGerg88;
    std::unique_ptr<OMU> Mengenumwerter;
    std::unique_ptr<OArchiv> Archiv;
    std::unique_ptr<ODSfG> DSfG;

    std::unique_ptr<BGaszaehler> BlockGaszaehler;
    std::unique_ptr<BDruck> BlockDruck;
    std::unique_ptr<BTemp> BlockTemp;
    std::unique_ptr<BUmwertung> BlockUmwertung;
    std::unique_ptr<BAllgemein> BlockAllgemein;
    std::unique_ptr<BDSfG> BlockDSfG;
};

} // namespace convmod
