#pragma once

#include "AnalyticValuesWithOffset.h"

#include <cstdint>
#include <span>

namespace peakeval {

// Centred moving average over windowSize samples: sample i averages i - (windowSize + 1) / 2 + 1
// ... i + windowSize / 2, as far as they exist, divided by the number of samples summed.
struct MovingAverage {
  int32_t windowSize = 1;

  // Smoothed values for the absolute sample range [from, to) of the channel.
  AnalyticValuesWithOffset apply(std::span<const int32_t> channel, int64_t from, int64_t to) const;
};

} // namespace peakeval
