/*
 * Turns raw table parameters into a consistent peak-table entry and converts a measured area or
 * height into a concentration. The constructor copies the values first and then corrects them in
 * place with a warning, so construction itself does not reject an entry.
 */
#include "HDXComponent.h"

#include "Log.h"

#include <cmath>

namespace peakeval {

HDXComponent::HDXComponent(int32_t peakId, std::string name, double peakRet, double retTolLef,
                           double retTolRig, int32_t system, const CalibrationBlock& cal,
                           int32_t calBase, bool fixStartEnd, double fixStart, double fixEnd)
    : PeakID(peakId), CalBase(calBase), Name(std::move(name)), PeakRet(peakRet),
      RetTolLef(retTolLef), RetTolRig(retTolRig), systemIndex(system),
      multiLevel(cal.multiLevel), LinCoeff(cal.LinCoeff), QuadCoeff(cal.QuadCoeff),
      CubCoeff(cal.CubCoeff), IntCoeff(cal.IntCoeff), Conc(cal.Conc), CalFactPar(cal.CalFactPar),
      CalFactParOld(cal.CalFactParOld), FixStartEnd(fixStartEnd), FixStart(fixStart),
      FixEnd(fixEnd), VerDev(0)
{
  // Signs are removed first, because the limit on the left tolerance further down compares the
  // corrected values.
  if (PeakRet < 0) {
    PE_WARN("Skipping sign of retention time parameter");
    PeakRet = std::fabs(PeakRet);
  }
  if (RetTolLef < 0) {
    PE_WARN("Skipping sign of retention left tolerance parameter");
    RetTolLef = std::fabs(RetTolLef);
  }
  if (RetTolRig < 0) {
    PE_WARN("Skipping sign of retention right tolerance parameter");
    RetTolRig = std::fabs(RetTolRig);
  }
  // Keeps the retention window from starting below zero: PeakRet 5 with tolerance 8 gets tolerance
  // 5.
  if (RetTolLef > PeakRet) {
    PE_WARN("Limiting retention left tolerance to %f", PeakRet);
    RetTolLef = PeakRet;
  }
  if (FixStartEnd && FixStart >= FixEnd) {
    PE_WARN("Fix start (%f) has to be smaller than fix end (%f). Fix start/end setting are not "
            "considered!",
            FixStart, FixEnd);
    FixStartEnd = false;
    FixStart = 0;
    FixEnd = 0;
  }
}

HDXComponent HDXComponent::unknown(int32_t system)
{
  // PeakID -1 is also the key under which the result map collects unknown peaks.
  HDXComponent c;
  c.PeakID = -1;
  c.Name = "Unknown";
  c.systemIndex = system;
  return c;
}

double HDXComponent::calcExternalStandard(double x) const
{
  if (!multiLevel) {
    PE_WARN("No MultiLvl Calibration Points");
    return 0;
  }
  // The factor scales the whole polynomial, intercept included: LinCoeff 2, IntCoeff 1, CalFactPar
  // 3 and x = 4 give (8 + 1) * 3 = 27.
  const double result = (CubCoeff * x * x * x + QuadCoeff * x * x + LinCoeff * x + IntCoeff) *
                        CalFactPar;
  PE_DEBUG("calculate externalStandard %f myArea %f", result, x);
  return result;
}

} // namespace peakeval
