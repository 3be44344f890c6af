#pragma once
// The hidden reference to the DSfG instance the converter uses (object
// "DSfG-Referenzen"). The block never shows, whatever its module asks. The
// orifice converters carry the same block.
#include "plugins/convmod/edition.h"
#include "plugins/convmod/u_regeln.h"

#include "framework/uparamblock.h"

namespace convmod {

class TPB_DSfG : public fw::TParameterBlock {
public:
    explicit TPB_DSfG(const TConvmodEdition& Edition);
    fw::TParamListe GetKinder() override;
    bool GetSichtbar() override;

private:
    fw::TEintraege eintraege_;
};

} // namespace convmod
