#pragma once

#include <cstdint>
#include <vector>

namespace peakeval {

// Straight baseline between the samples from and to (inclusive) through the given values.
struct StraightBaseline {
  int64_t from = 0;
  int64_t to = 0;

  void draw(std::vector<double>& baseline, double valueFrom, double valueTo) const;
};

} // namespace peakeval
