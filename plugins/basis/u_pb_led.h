#pragma once
// One front-panel LED: defined or not, its name and the data point it shows.

#include "framework/uparamblock.h"

#include <memory>

namespace fw {
class TParameter;
class TJaNeinParameter;
class TImportParameter;
} // namespace fw

namespace basis {

class TPB_Led : public fw::TParameterBlock {
public:
    explicit TPB_Led(int Nummer);
    ~TPB_Led() override;
    fw::TParamListe GetKinder() override;
    void Aktualisieren() override;
    void ExistiertGeaendert(const std::string& Text);

    std::unique_ptr<fw::TJaNeinParameter> Existiert;
    std::unique_ptr<fw::TParameter> RefString;
    std::unique_ptr<fw::TImportParameter> Import;
};

} // namespace basis
