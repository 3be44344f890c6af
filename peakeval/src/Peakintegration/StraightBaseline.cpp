#include "StraightBaseline.h"

#include <cstddef>

namespace peakeval {

void StraightBaseline::draw(std::vector<double>& baseline, double valueFrom, double valueTo) const
{
  if (from >= to || from < 0 || to >= static_cast<int64_t>(baseline.size()))
    return;
  const double span = static_cast<double>(to - from);
  for (int64_t i = from; i < to; ++i)
    baseline[static_cast<std::size_t>(i)] =
        valueFrom + static_cast<double>(i - from) * (valueTo - valueFrom) / span;
  // The end point exactly, so that the signal never seems to cross it by rounding.
  baseline[static_cast<std::size_t>(to)] = valueTo;
}

} // namespace peakeval
