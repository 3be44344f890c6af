/*
 * Converts a section's parameters from seconds and milliseconds into sample counts, at 100 samples
 * per second, and hands the smoothed values to the gradient correction.
 */
#include "Section.h"

#include "GradientCorrection.h"
#include "Log.h"
#include "Numbers.h"

#include <cmath>

namespace peakeval {

Section::Section(int32_t id_, double start, double end, double angStart, double angEnd,
                 int32_t vecLen, double miHiPe, double miWiPe, int32_t avgDepth, double difPeGrp,
                 int32_t detPeakPol, bool gradCorr)
    : id(id_), Start(std::fabs(start)), End(std::fabs(end)), AngStart(angStart), AngEnd(angEnd),
      VecLen(vecLen), MiHiPe(miHiPe), MiWiPe(std::fabs(miWiPe)), AVGDepth(avgDepth),
      DifPeGrp(std::fabs(difPeGrp)), DetPeakPol(detPeakPol), GradCorr(gradCorr)
{
  // Uses the members, whose sign is already removed: a start of -12.345 gives index 1234.
  startIndex = truncToInt32(Start * 100);
  endIndex = truncToInt32(End * 100);
  // One sample is 10 ms, so 125 ms become 12 samples.
  minWidth = truncToInt32(MiWiPe / 10);
  groupDistance = truncToInt32(DifPeGrp / 10);
  if (start < 0)
    PE_WARN("Skipping sign of section start time parameter");
  if (end < 0)
    PE_WARN("Skipping sign of section end time parameter");
  if (miWiPe < 0)
    PE_WARN("Skipping sign of minimal peak width parameter");
  if (difPeGrp < 0)
    PE_WARN("Skipping sign of 'peaks grouped if closer' parameter");
}

void Section::correctGradient()
{
  // The filtered values must be filled before this call; an empty set stays as it is.
  GradientCorrection{startIndex, endIndex}.apply(filtered);
}

} // namespace peakeval
