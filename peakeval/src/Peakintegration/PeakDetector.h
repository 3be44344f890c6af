#pragma once

#include "AnalyticValuesWithOffset.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace peakeval {

// State machine over the slope angles of one section: a peak starts where the angle crosses
// angStart, has its apex where it crosses 0 and ends where it crosses angEnd (mirrored for
// negative peaks). Fixed windows force start and end.
class PeakDetector {
public:
  struct Parameters {
    double angStart = 0;
    double angEnd = 0;
    int32_t vecLen = 1;
    int32_t minWidth = 0;
    bool negative = false;
  };
  struct FixedWindow {
    int64_t start = -1;
    int64_t end = -1;
  };
  struct Peak {
    int64_t start = 0;
    int64_t apex = 0;
    int64_t end = 0;
  };

  PeakDetector(Parameters parameters, std::vector<FixedWindow> fixedWindows);

  // Fills the angles for every sample that has vecLen neighbours on both sides and reports
  // every peak at least minWidth wide, in order of detection.
  void detect(const AnalyticValuesWithOffset& filtered, AnalyticValuesWithOffset& angles,
              const std::function<void(const Peak&)>& onPeak) const;

private:
  Parameters p_;
  std::vector<FixedWindow> fixed_;
};

} // namespace peakeval
