#pragma once
// The watchdog block: its values are read and written with the file, but the
// block never shows itself.

#include "framework/uparamblock.h"

#include <memory>
#include <vector>

namespace fw {
class TParameter;
}

namespace rdtmod {

class TPB_Watchdog : public fw::TParameterBlock {
public:
    TPB_Watchdog();
    ~TPB_Watchdog() override;

    fw::TParamListe GetKinder() override;
    bool GetSichtbar() override { return false; }

private:
    std::vector<std::unique_ptr<fw::TParameter>> kinder_;
};

} // namespace rdtmod
