#pragma once
// Item of one unsigned 16-bit value (0 to 65535 by default); 2 bytes, little-endian.

#include "framework/uparamitem_ganzzahl.h"

namespace fw {

class TParamItemWord : public TParamItemGanzzahl<std::uint16_t, false> {
public:
    explicit TParamItemWord(std::string_view Name) : TParamItemGanzzahl(Name) {}
};

} // namespace fw
