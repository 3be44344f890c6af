#pragma once

#include "HDXComponent.h"

#include <cstdint>
#include <map>
#include <vector>

namespace peakeval {

// One detected peak, identified or unknown.
struct AnalyzedComponent {
  HDXComponent component;
  int32_t moduleNumber = 0;
  uint32_t MeasuredRetention = 0; // sample index of the apex
  double RetentionTemperature = 0;
  uint32_t PeakStart = 0;
  uint32_t PeakEnd = 0;
  double RetentionHeight = 0;
  double Area = 0;
  double ConcESTD = 0;
  bool calFlag1 = false;
  bool calFlag2 = false;
  bool verFlag = false;
  int32_t polarity = 0;
  int32_t sectionId = 0;

  int32_t getSectionID() const { return sectionId; }
  // Takes over the identified component, keeping the peak's own fixed-window fields.
  void identifyAs(const HDXComponent& c)
  {
    const bool fixStartEnd = component.FixStartEnd;
    const double fixStart = component.FixStart;
    const double fixEnd = component.FixEnd;
    component = c;
    component.FixStartEnd = fixStartEnd;
    component.FixStart = fixStart;
    component.FixEnd = fixEnd;
  }
};

// A peak right after detection with the table components whose window holds its apex.
struct DetectedPeak {
  AnalyzedComponent peak;
  std::vector<HDXComponent> candidates;
};

// PeakID -> peaks filed under it; -1 collects the unknown peaks.
using ResultMap = std::map<int32_t, std::vector<AnalyzedComponent>>;

// Retention deviation in seconds of a peak against a retention time.
inline double retentionDeviation(const AnalyzedComponent& p, double retention)
{
  const double d = p.MeasuredRetention / 100.0 - retention;
  return d < 0 ? -d : d;
}

} // namespace peakeval
