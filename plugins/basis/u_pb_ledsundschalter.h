#pragma once
// The switches and LEDs of the front panel, an extended setting.

#include "framework/u_zeilen.h"

#include <span>

namespace basis {

struct TBasisEdition;

class TPB_LedsUndSchalter : public fw::TZeilenBlock {
public:
    explicit TPB_LedsUndSchalter(const TBasisEdition& Edition);
    ~TPB_LedsUndSchalter() override;
    // Bit 4 (extended) is always set.
    bool GetZugriffsflag(int Bit) override;
};

// The block's rows, in display order: the remote panel, the switches and the LEDs.
std::span<const fw::TParamZeile<TBasisEdition>> LedsUndSchalterZeilen();

} // namespace basis
