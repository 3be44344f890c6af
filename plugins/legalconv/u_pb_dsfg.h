#pragma once
// The hidden reference to the DSfG instance the converter uses (object
// "DSfG-Referenzen"). The block is never shown.
#include "plugins/legalconv/u_tabellenblock.h"

namespace legalconv {

class TPB_DSfG : public TTabellenBlock {
public:
    TPB_DSfG();
    bool GetSichtbar() override;
};

} // namespace legalconv
