#pragma once
// Item of one signed 32-bit value; 4 bytes, little-endian, two's complement.

#include "framework/uparamitem_ganzzahl.h"

namespace fw {

class TParamItemInt : public TParamItemGanzzahl<std::int32_t, true> {
public:
    explicit TParamItemInt(std::string_view Name) : TParamItemGanzzahl(Name) {}
};

} // namespace fw
