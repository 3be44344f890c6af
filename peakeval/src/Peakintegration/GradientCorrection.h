#pragma once

#include "AnalyticValuesWithOffset.h"

#include <cstdint>

namespace peakeval {

// Subtracts the straight line through the smoothed values at the window's start and end, so
// that both become equal. A window end beyond the smoothed values is taken at their last sample.
struct GradientCorrection {
  int32_t startIndex = 0;
  int32_t endIndex = 0;

  void apply(AnalyticValuesWithOffset& filtered) const;
};

} // namespace peakeval
