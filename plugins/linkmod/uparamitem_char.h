#pragma once
// A one-byte signed item (-128 to 127): a number outside is refused and the
// value stays.

#include "framework/uparamitem_ganzzahl.h"

#include <cstdint>

namespace linkmod {

using TParamItemChar = fw::TParamItemGanzzahl<std::int8_t, false>;

} // namespace linkmod
