#pragma once
// One front-panel switch: defined or not, and its name.

#include "framework/uparamblock.h"

#include <memory>

namespace fw {
class TParameter;
class TJaNeinParameter;
} // namespace fw

namespace basis {

class TPB_Schalter : public fw::TParameterBlock {
public:
    explicit TPB_Schalter(int Nummer);
    ~TPB_Schalter() override;
    fw::TParamListe GetKinder() override;
    void Aktualisieren() override;
    void ExistiertGeaendert(const std::string& Text);

    std::unique_ptr<fw::TJaNeinParameter> Existiert;
    std::unique_ptr<fw::TParameter> RefString;
};

} // namespace basis
