#include "GradientCorrection.h"

#include <algorithm>

namespace peakeval {

void GradientCorrection::apply(AnalyticValuesWithOffset& filtered) const
{
  if (filtered.values.empty())
    return;
  // A section that reaches the end of the data has no smoothed value at endIndex itself.
  const int64_t end = std::min<int64_t>(endIndex, filtered.end() - 1);
  if (end <= startIndex)
    return;
  const double a = filtered.at(end);
  const double b = filtered.at(startIndex);
  const double slope = (a - b) / static_cast<double>(end - startIndex);
  for (size_t k = 0; k < filtered.values.size(); ++k) {
    const int64_t i = filtered.offset + static_cast<int64_t>(k);
    filtered.values[k] -= slope * static_cast<double>(i - startIndex);
  }
}

} // namespace peakeval
