#pragma once
// The DSfG references of the link module: never shown; its "inactive" switch
// hides every source, and in 1.0.1 its single-component switch.
#include "plugins/qalink/u_pb_gasqua.h"

namespace qalink {

class TPB_DSfG : public TGasquaBlock {
public:
    explicit TPB_DSfG(const TGasquaLayout& Layout);
    bool GetSichtbar() override { return false; }
    void Aktualisieren() override;

    void InaktivGeaendert();
    void EinzelkomponentenGeaendert();
    bool Aktiv() const;
    bool Einzelkomponenten() const;
};

} // namespace qalink
