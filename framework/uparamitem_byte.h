#pragma once
// Item of one unsigned byte (0 to 255 by default); 1 byte in the binary image.

#include "framework/uparamitem_ganzzahl.h"

namespace fw {

class TParamItemByte : public TParamItemGanzzahl<std::uint8_t, false> {
public:
    explicit TParamItemByte(std::string_view Name) : TParamItemGanzzahl(Name) {}
};

} // namespace fw
