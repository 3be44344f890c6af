#pragma once
// The seven records (O...) and six top-level blocks (B...) of a volume
// converter module, of the family's own classes, with their lists in the
// orders the framework asks for. Header only: the legal-metrology converter
// uses it too.
#include "framework/umodul.h"

#include <memory>

namespace convmod {

template <class OGz, class ODruck, class OTemp, class OSGerg88, class OMU, class OArchiv, class ODSfG,
          class BGaszaehler, class BDruck, class BTemp, class BUmwertung, class BAllgemein, class BDSfG>
struct TUmwerterTeile {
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

    // The records in ini and binary order.
    void ObjekteAnhaengen(fw::TObjektListe& Liste) const {
        fw::Anhaengen(Liste, Gaszaehler, Druck, Temperatur, SGerg88, Mengenumwerter, Archiv, DSfG);
    }
    // The blocks in display order.
    void BloeckeAnhaengen(fw::TParamListe& Liste) const {
        fw::Anhaengen(Liste, BlockAllgemein, BlockGaszaehler, BlockTemp, BlockDruck, BlockUmwertung, BlockDSfG);
    }
};

} // namespace convmod
