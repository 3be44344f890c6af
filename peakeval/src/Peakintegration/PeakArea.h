#pragma once

#include <cstdint>
#include <vector>

namespace peakeval {

// Trapezoid area between signal and baseline, counted on the peak's side only.
struct PeakArea {
  int32_t polarity = 0; // 0 positive peak, otherwise negative

  // distances[k]: signed distance of the signal from the baseline at sample start + k
  // (positive on the peak's side); one strip per neighbouring pair.
  double integrate(const std::vector<double>& distances) const;
};

} // namespace peakeval
