#pragma once
// The settings block "GCFRNT": communication with the chromatograph, the
// analysis mode and the streams, and the general and per-stream export data
// points, offered where the mode and the streams deliver them.
#include "plugins/gcfrnt/u_bloecke.h"

namespace fw {
class TImportParameter;
}

namespace gcfrnt {

class TPB_GcFrnt : public TGcBlock {
public:
    explicit TPB_GcFrnt(const TGcFrntEdition& Edition);
    void Aktualisieren() override;

private:
    void stromPruefen(const std::string& Neu, fw::TParameter* Anderer, bool& Abgelehnt);
    void protokollPruefen(const std::string& Neu);
    void protokollGesetzt();
    // Offers the per-stream exports by mode and stream B and shows the calculation blocks.
    void verfuegbarkeitSetzen();

    const TGcFrntEdition& edition_;
    fw::TImportParameter* kanal_ = nullptr;
    fw::TParameter* protokoll_ = nullptr;
    fw::TParameter* modus_ = nullptr;
    fw::TParameter* stromA_ = nullptr;
    fw::TParameter* stromB_ = nullptr;
    fw::TParameter* zielIP_ = nullptr;
    std::vector<fw::TParameter*> seriell_;
    // Per stream: the export and its value row.
    struct TStromExport {
        fw::TExportwert* Export;
        const TStromWert* Wert;
    };
    std::vector<TStromExport> stromA_Exporte_, stromB_Exporte_;
};

} // namespace gcfrnt
