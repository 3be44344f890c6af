#pragma once
// Item of one unsigned 32-bit value (0 to 4294967295 by default); 4 bytes, little-endian.
// Texts are compared with the limits over the full 64-bit range.

#include "framework/uparamitem_ganzzahl.h"

namespace fw {

class TParamItemDWord : public TParamItemGanzzahl<std::uint32_t, true> {
public:
    explicit TParamItemDWord(std::string_view Name) : TParamItemGanzzahl(Name) {}
};

} // namespace fw
