#pragma once
// The converter's general block (object "Archiv"): the archive interval, the
// hidden references of the measuring point and the gas day, and the export
// data points of the converter's results.
#include "plugins/legalconv/u_tabellenblock.h"

#include <memory>
#include <vector>

namespace fw {
class TExportwert;
}

namespace legalconv {

class TPB_Archiv : public TTabellenBlock {
public:
    TPB_Archiv();
    ~TPB_Archiv() override;

    // In creation order; always offered.
    std::vector<std::unique_ptr<fw::TExportwert>> Exporte;
};

} // namespace legalconv
