#pragma once
// The switches and LEDs of the front panel, an extended setting.

#include "framework/uparamblock.h"

#include <array>
#include <memory>

namespace fw {
class TParameter;
}

namespace basis {

class TPB_Schalter;
class TPB_Led;

class TPB_LedsUndSchalter : public fw::TParameterBlock {
public:
    TPB_LedsUndSchalter();
    ~TPB_LedsUndSchalter() override;
    fw::TParamListe GetKinder() override;
    // Bit 4 (extended) is always set.
    bool GetZugriffsflag(int Bit) override;

    std::unique_ptr<fw::TParameter> FernesBedienfeld;
    std::array<std::unique_ptr<TPB_Schalter>, 5> Schalter;
    std::array<std::unique_ptr<TPB_Led>, 8> Leds;
};

} // namespace basis
