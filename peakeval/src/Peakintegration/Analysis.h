#pragma once

#include "AnalyzedComponent.h"
#include "ChromatogramData.h"
#include "Method.h"
#include "PeakGroup.h"
#include "Section.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace peakeval {

// One analysis of one module's chromatogram: sections, peaks, baselines, areas and
// external-standard concentrations of both analytics systems.
class Analysis {
public:
  Analysis(int32_t moduleNumber, std::shared_ptr<ChromatogramData> data,
           std::shared_ptr<Method> method);

  // The whole analysis of both systems.
  void analyse();

  std::shared_ptr<ChromatogramData> getChromatogramData() const { return data_; }
  std::shared_ptr<Method> getMethod() const { return method_; }
  std::shared_ptr<ResultMap> getResults() const { return results_; }
  const std::vector<std::vector<Section>>& getSections() const { return sections_; }
  const std::vector<double>& getBaseline(int s) const { return baseline_[static_cast<size_t>(s)]; }
  const std::map<int32_t, std::vector<PeakGroup>>& getPeakGroups() const { return peakGroups_; }
  // Group= value: the id of the group holding the component's PeakID in its system, or -1.
  int32_t groupIdOf(const AnalyzedComponent& c) const;

  int32_t RunNumber = 0;
  bool CalValid = false;
  bool VerValid = true;
  bool ParamValid = true;
  int32_t identifiedCount = 0;
  int32_t unknownCount = 0;
  double extStdSum = 0;

  // Steps of the analysis, reachable for tests.
  void StartAnalysis(int s);
  void smooth(int64_t to, const Channel& measurement, AnalyticValuesWithOffset& filtered,
              int32_t avgDepth, int64_t from);
  void identifyPeaks(int s, const Channel& temperature, const Channel& measurement,
                     Section& section);
  void assignPeaks(std::vector<DetectedPeak>& list, ResultMap& results);

  void calcBaseline(int s, const Section& section, const AnalyzedComponent& c);
  void calcBaselineBetween(int s, const SmoothedValueMap& map, int64_t from, int64_t to);
  void buildPeakGroups(int s);
  bool isSameGroup(int s, const AnalyzedComponent& a, const AnalyzedComponent& b);
  bool isInGroup(int s, const AnalyzedComponent& c) const;
  const PeakGroup* findGroup(const AnalyzedComponent& c) const;
  void correctGroupBaselines(int s);
  void separateGroupMembers(int s, PeakGroup& group);
  std::pair<int64_t, bool> findCrossing(int64_t from, int64_t to, const SmoothedValueMap& map,
                                        int s);
  bool addSeparationPoints(PeakGroup& group, int s);
  std::pair<int64_t, double> findMinSeparation(int64_t from, int64_t to,
                                               const AnalyzedComponent& c,
                                               const SmoothedValueMap& map, int s);
  bool checkGroupIntersection(int s, const SmoothedValueMap& map, AnalyzedComponent& first,
                              AnalyzedComponent& last);
  void correctSingleBaselines(int s);
  bool checkSingleIntersection(int s, AnalyzedComponent& c);
  void clearBaselineOutsidePeaks(int s);
  uint32_t refineRetention(const AnalyzedComponent& c, const std::vector<double>& baseline);
  void calcArea(AnalyzedComponent& c);
  void calcConcentration(AnalyzedComponent& c);
  SmoothedValueMap valuesFor(const AnalyzedComponent& c) const;
  // PeakIDs of the table components of system s, in table order, that hold a peak.
  std::vector<int32_t> foundPeakIds(int s) const;
  Section* getSectionByID(int s, int32_t id);

private:
  std::vector<double>& baselineOf(int s);
  AnalyzedComponent& firstPeakOf(int32_t peakId);
  Section& sectionOf(int s, const AnalyzedComponent& c);

  int32_t moduleNumber_;
  std::shared_ptr<ChromatogramData> data_;
  std::array<std::vector<double>, 2> baseline_;
  std::shared_ptr<Method> method_;
  std::shared_ptr<ResultMap> results_;
  std::map<int32_t, std::vector<PeakGroup>> peakGroups_;
  std::vector<std::vector<Section>> sections_;
};

// Smoothed value at sample i from the first section of the map whose range holds it.
double smoothedValue(const SmoothedValueMap& map, int64_t i);
bool smoothedValueExists(const SmoothedValueMap& map, int64_t i);
// Distance of the signal from the baseline, positive on the peak's side.
inline double signedDistance(int32_t polarity, double signal, double base)
{
  return polarity == 0 ? signal - base : base - signal;
}

} // namespace peakeval
