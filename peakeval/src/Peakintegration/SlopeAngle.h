#pragma once

#include "AnalyticValuesWithOffset.h"

#include <cstdint>

namespace peakeval {

// Slope angle at a sample: the backward plus the forward slope angle in degrees, each slope
// being the difference over vecLen samples divided by 100 * vecLen.
struct SlopeAngle {
  int32_t vecLen = 1;

  double at(const AnalyticValuesWithOffset& filtered, int64_t w) const;
};

} // namespace peakeval
