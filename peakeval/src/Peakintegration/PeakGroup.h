#pragma once

#include "AnalyticValuesWithOffset.h"

#include <cstdint>
#include <map>
#include <vector>

namespace peakeval {

// Section id -> smoothed values of that section.
using SmoothedValueMap = std::map<int32_t, const AnalyticValuesWithOffset*>;

// Neighbouring identified peaks of one system with one common baseline.
struct PeakGroup {
  int32_t id = -1;
  // PeakIDs of the members; each stands for the first peak filed under it.
  std::vector<int32_t> members;
  SmoothedValueMap map;
};

} // namespace peakeval
