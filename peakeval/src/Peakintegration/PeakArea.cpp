/*
 * Sums the strips between neighbouring distances; a strip wholly on the wrong side adds nothing
 * and logs an error.
 */
#include "PeakArea.h"

#include "Log.h"

namespace peakeval {

double PeakArea::integrate(const std::vector<double>& d) const
{
  double area = 0;
  for (size_t k = 0; k + 1 < d.size(); ++k) {
    const double u = d[k];
    const double v = d[k + 1];
    if (u >= 0 && v >= 0) {
      area += (u + v) / 2;
    } else if (u < 0 && v >= 0) {
      // Triangle beyond the zero crossing: u = -1, v = 3 gives 9 / 4 / 2 = 1.125.
      area += v * v / (v - u) / 2;
    } else if (u >= 0 && v < 0) {
      area += u * u / (u - v) / 2;
    } else if (polarity == 0) {
      PE_ERR("Baseline abow data for positive peak!");
    } else {
      PE_ERR("Baseline below data for negative peak!");
    }
  }
  return area;
}

} // namespace peakeval
