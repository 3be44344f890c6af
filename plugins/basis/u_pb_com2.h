#pragma once
// The communication block of COM2: its name and its two exports; never shown.

#include "framework/uparamblock.h"

#include <memory>

namespace fw {
class TParameter;
class TExportwert;
} // namespace fw

namespace basis {

class TPB_COM2 : public fw::TParameterBlock {
public:
    TPB_COM2();
    ~TPB_COM2() override;
    fw::TParamListe GetKinder() override;
    void Anzeigen(bool Vorhanden);

    std::unique_ptr<fw::TParameter> Name_;
    std::unique_ptr<fw::TExportwert> ExpRefCOM2;
    std::unique_ptr<fw::TExportwert> ExpRelZeit;
};

} // namespace basis
