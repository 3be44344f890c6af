#include "MovingAverage.h"

#include <algorithm>

namespace peakeval {

AnalyticValuesWithOffset MovingAverage::apply(std::span<const int32_t> x, int64_t from,
                                              int64_t to) const
{
  AnalyticValuesWithOffset out;
  out.offset = static_cast<int32_t>(from);
  if (to <= from)
    return out;
  out.values.resize(static_cast<size_t>(to - from));
  const int64_t n = static_cast<int64_t>(x.size());
  const int64_t h = windowSize / 2;
  const int64_t g = (static_cast<int64_t>(windowSize) + 1) / 2;

  // Running sum over the window [i - g + 1, i + h] clipped to the channel. The sum of int32
  // samples stays exact in double far beyond any realistic window.
  int64_t lo = std::max<int64_t>(0, from - g + 1);
  int64_t hi = std::min<int64_t>(n - 1, from + h);
  double sum = 0;
  for (int64_t j = lo; j <= hi; ++j)
    sum += x[static_cast<size_t>(j)];
  for (int64_t i = from; i < to; ++i) {
    out.values[static_cast<size_t>(i - from)] = sum / static_cast<double>(hi - lo + 1);
    const int64_t nextLo = std::max<int64_t>(0, i + 2 - g);
    const int64_t nextHi = std::min<int64_t>(n - 1, i + 1 + h);
    for (; lo < nextLo; ++lo)
      sum -= x[static_cast<size_t>(lo)];
    while (hi < nextHi)
      sum += x[static_cast<size_t>(++hi)];
  }
  return out;
}

} // namespace peakeval
