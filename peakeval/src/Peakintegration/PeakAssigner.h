#pragma once

#include "AnalyzedComponent.h"

#include <vector>

namespace peakeval {

// Decides for the detected peaks of one section, in order of detection, which table
// component each one is, or that it stays unknown, and files it in the results.
struct PeakAssigner {
  // Consumes the list.
  void assign(std::vector<DetectedPeak>& list, ResultMap& results) const;

  // Later peaks from position k on that find no candidate when each takes the first
  // candidate beyond the previous one's retention, starting at retention r.
  static int countUnmatched(const std::vector<DetectedPeak>& list, size_t k, double r);
  // Erases the first candidate with the PeakID in every peak from position k on.
  static void removeCandidate(std::vector<DetectedPeak>& list, size_t k, int32_t peakId);
};

} // namespace peakeval
