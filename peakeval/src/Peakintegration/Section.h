#pragma once

#include "AnalyticValuesWithOffset.h"

#include <cstdint>

namespace peakeval {

// One evaluation window of one analytics system with its detection parameters.
struct Section {
  int32_t id = 0;
  double Start = 0;       // seconds, without sign
  int32_t startIndex = 0; // Start * 100, truncated
  double End = 0;         // seconds, without sign
  int32_t endIndex = 0;   // End * 100, truncated
  double AngStart = 0;    // degrees
  double AngEnd = 0;      // degrees
  int32_t VecLen = 0;     // samples
  double MiHiPe = 0;      // signal units
  double MiWiPe = 0;      // milliseconds, without sign
  int32_t minWidth = 0;   // samples
  int32_t AVGDepth = 0;   // samples
  double DifPeGrp = 0;    // milliseconds, without sign
  int32_t groupDistance = 0; // samples
  int32_t DetPeakPol = 0; // 0 positive peaks, otherwise negative peaks
  bool GradCorr = true;
  AnalyticValuesWithOffset filtered;
  AnalyticValuesWithOffset angles;

  Section(int32_t id, double start, double end, double angStart, double angEnd, int32_t vecLen,
          double miHiPe, double miWiPe, int32_t avgDepth, double difPeGrp, int32_t detPeakPol,
          bool gradCorr);

  // Removes the linear drift between window start and end from the smoothed values.
  void correctGradient();
};

} // namespace peakeval
