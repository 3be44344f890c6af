#pragma once

#include <cstdint>
#include <vector>

namespace peakeval {

// Values for the absolute sample indices offset ... offset + size - 1.
struct AnalyticValuesWithOffset {
  int32_t offset = 0;
  std::vector<double> values;

  bool contains(int64_t i) const
  {
    return i >= offset && i < static_cast<int64_t>(offset) + static_cast<int64_t>(values.size());
  }
  int64_t end() const { return static_cast<int64_t>(offset) + static_cast<int64_t>(values.size()); }
  // Value at absolute index i; throws outside the range.
  double at(int64_t i) const;
  double& at(int64_t i);
};

} // namespace peakeval
