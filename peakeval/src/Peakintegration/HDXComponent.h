#pragma once

#include <cstdint>
#include <string>

namespace peakeval {

struct CalibrationBlock {
  bool multiLevel = false;
  double LinCoeff = 0;
  double QuadCoeff = 0;
  double CubCoeff = 0;
  double IntCoeff = 0;
  double Conc = 0;
  double CalFactPar = 0;
  double CalFactParOld = 0;
};

// One peak-table entry.
struct HDXComponent {
  int32_t PeakID = -1;
  int32_t CalBase = 0;
  std::string Name;
  double PeakRet = 0;
  double RetTolLef = 0;
  double RetTolRig = 0;
  int32_t systemIndex = 0;
  bool multiLevel = false;
  double LinCoeff = 0;
  double QuadCoeff = 0;
  double CubCoeff = 0;
  double IntCoeff = 0;
  double Conc = 0;
  double CalFactPar = 0;
  double CalFactParOld = 0;
  bool FixStartEnd = false;
  double FixStart = 0;
  double FixEnd = 0;
  double VerDev = 0;

  HDXComponent() = default;
  // Stores the values and corrects doubtful ones with a warning.
  HDXComponent(int32_t peakId, std::string name, double peakRet, double retTolLef,
               double retTolRig, int32_t systemIndex, const CalibrationBlock& calibration,
               int32_t calBase, bool fixStartEnd, double fixStart, double fixEnd);

  // Placeholder of a peak that matched no table entry.
  static HDXComponent unknown(int32_t systemIndex);

  // External-standard concentration for a peak area or height x.
  double calcExternalStandard(double x) const;
};

} // namespace peakeval
