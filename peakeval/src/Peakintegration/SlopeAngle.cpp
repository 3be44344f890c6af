#include "SlopeAngle.h"

#include <cmath>

namespace peakeval {

double SlopeAngle::at(const AnalyticValuesWithOffset& f, int64_t w) const
{
  constexpr double degreesPerRadian = 57.29577951308232;
  const double l = static_cast<double>(static_cast<uint32_t>(vecLen));
  const double here = f.at(w);
  const double back = std::atan((here - f.at(w - vecLen)) / 100 / l) * degreesPerRadian;
  const double ahead = std::atan((f.at(w + vecLen) - here) / 100 / l) * degreesPerRadian;
  return back + ahead;
}

} // namespace peakeval
