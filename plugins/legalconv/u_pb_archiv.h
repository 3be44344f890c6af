#pragma once
// The converter's general block (object "Archiv"): the archive interval, the
// hidden references of the measuring point and the gas day, and the export
// data points of the converter's results (always offered).
#include "plugins/legalconv/u_tabellenblock.h"

namespace legalconv {

class TPB_Archiv : public TTabellenBlock {
public:
    explicit TPB_Archiv(const TLegalconvEdition& Edition);
};

} // namespace legalconv
