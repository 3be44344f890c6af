#pragma once

#include "AnalyticValuesWithOffset.h"

#include <cstddef>
#include <cstdint>

namespace peakeval {

// Slope angle at a sample: the backward plus the forward slope angle in degrees, each slope
// being the difference over vecLen samples divided by 100 * vecLen.
struct SlopeAngle {
  int32_t vecLen = 1;

  double at(const AnalyticValuesWithOffset& filtered, int64_t w) const;
  // The angles at first .. first + count - 1 (each with vecLen samples of filtered on both
  // sides), the same values as at(); every slope term is computed once for the two samples
  // that share it, long ranges on several threads.
  void fill(const AnalyticValuesWithOffset& filtered, int64_t first, double* out,
            size_t count) const;
};

} // namespace peakeval
