#pragma once
// The hidden reference to the DSfG instance the converter uses (object
// "DSfG-Referenzen"). The block is never shown.
#include "plugins/legalconv/u_tabellenblock.h"

namespace legalconv {

class TPB_DSfG : public TTabellenBlock {
public:
    explicit TPB_DSfG(const TLegalconvEdition& Edition);
    bool GetSichtbar() override;
};

} // namespace legalconv
