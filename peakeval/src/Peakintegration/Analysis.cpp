/*
 * Finds the peaks in the two measurement channels and gives them retention, height, area and
 * concentration. analyse first prepares the sections of both systems, then runs StartAnalysis for
 * each, which smooths every section, detects and assigns peaks, corrects the baselines and finally
 * drops peaks that are too narrow or too low. The steps communicate through sections_, baseline_,
 * peakGroups_ and results_, so their order matters. Peak groups and value maps point at the
 * smoothed data inside sections_, which must therefore not be resized once StartAnalysis has
 * begun.
 */
#include "Analysis.h"

#include "Error.h"
#include "Log.h"
#include "MovingAverage.h"
#include "Numbers.h"
#include "PeakAssigner.h"
#include "PeakDetector.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace peakeval {

namespace {
// One sample with this value makes identifyPeaks give up the whole section.
constexpr int32_t kSaturated = 0x7FFFFF;

// Half-open sample range: from is included, to is not.
struct SmoothingRange {
  int64_t from = 0;
  int64_t to = 0;
};

// The section extended by VecLen samples on both sides as far as the channel reaches.
SmoothingRange smoothingRange(const Section& p, int64_t n)
{
  const int64_t vecLen = std::max<int64_t>(0, p.VecLen);
  const int64_t d = std::min<int64_t>(n, p.endIndex);
  SmoothingRange r;
  // Both extensions are cut at the channel's ends. With startIndex 5, endIndex 100, VecLen 10 and
  // 105 samples the range is 0 to 105.
  r.from = p.startIndex - std::min<int64_t>(p.startIndex, vecLen);
  r.to = d + std::min<int64_t>(n - d, vecLen);
  return r;
}

// A window needs a positive vector length and at least one sample with a slope on both sides.
bool fitsVectorLength(const Section& p, int64_t n)
{
  if (p.VecLen < 1 || p.endIndex <= p.startIndex)
    return false;
  const SmoothingRange r = smoothingRange(p, n);
  // Strictly more than two vector lengths: VecLen 10 needs at least 21 samples.
  return r.to - r.from > 2 * static_cast<int64_t>(p.VecLen);
}
} // namespace

double smoothedValue(const SmoothedValueMap& map, int64_t i)
{
  // Entries are searched in map order and null ones passed over, so where two sections overlap the
  // first one wins. A sample that no section holds is an error; callers that can't be sure ask
  // smoothedValueExists first.
  for (const auto& [id, values] : map) {
    if (values && values->contains(i))
      return values->at(i);
  }
  PE_THROW("Index index " + std::to_string(i) + ", out of bound");
}

bool smoothedValueExists(const SmoothedValueMap& map, int64_t i)
{
  return std::any_of(map.begin(), map.end(),
                     [i](const auto& entry) { return entry.second && entry.second->contains(i); });
}

Analysis::Analysis(int32_t moduleNumber, std::shared_ptr<ChromatogramData> data,
                   std::shared_ptr<Method> method)
    : moduleNumber_(moduleNumber), data_(std::move(data)), method_(std::move(method)),
      results_(std::make_shared<ResultMap>())
{
}

std::vector<double>& Analysis::baselineOf(int s)
{
  // There are exactly two baselines, one per analytics system.
  if (s < 0 || s > 1)
    PE_THROW("invalid analytics system " + std::to_string(s));
  return baseline_[static_cast<size_t>(s)];
}

AnalyzedComponent& Analysis::firstPeakOf(int32_t peakId)
{
  // Indexing creates an empty entry for an unknown ID before the check throws. The returned
  // reference lasts until that ID's vector changes.
  auto& peaks = (*results_)[peakId];
  if (peaks.empty())
    PE_THROW("AnalyzedComponents[index: " + std::to_string(peakId) + "] vector empty!");
  return peaks.front();
}

// Gives null for an unknown system or ID. The pointer leads into sections_, so changes made
// through it are seen by the later steps.
Section* Analysis::getSectionByID(int s, int32_t id)
{
  if (s < 0 || static_cast<size_t>(s) >= sections_.size())
    return nullptr;
  for (auto& section : sections_[static_cast<size_t>(s)]) {
    if (section.id == id)
      return &section;
  }
  return nullptr;
}

// For callers that can't go on without the section: a missing one is thrown as
// std::invalid_argument rather than returned as null.
Section& Analysis::sectionOf(int s, const AnalyzedComponent& c)
{
  Section* section = getSectionByID(s, c.getSectionID());
  if (!section)
    throw std::invalid_argument(sourceLocated(
        __FILE__, __LINE__, "getSectionByID( analytik, c.getSectionID() ) is NULL"));
  return *section;
}

// Expects a fresh object, because sections_ is appended to and the counters and the sum are not
// reset. Faulty sections are skipped or cut and clear ParamValid, and the analysis goes on with
// the rest.
void Analysis::analyse()
{
  PE_INFO("start Analysis");
  method_->initResultMap(*results_);
  for (int s = 0; s < 2; ++s) {
    // Added even if the method has no such series, so that the index in sections_ stays equal to
    // the system number.
    sections_.emplace_back();
    const int64_t n = static_cast<int64_t>(data_->measurement(s).size());
    if (static_cast<size_t>(s) >= method_->analytics.size())
      continue;
    for (const Section& p : method_->analytics[static_cast<size_t>(s)].sections) {
      if (p.Start >= p.End) {
        PE_WARN("Section start %f, bigger or equal to section end %f, skipping section", p.Start,
                p.End);
        ParamValid = false;
        continue;
      }
      if (p.startIndex >= n) {
        PE_WARN("Section start: %d exceeds measurement time %lld, skipping section.", p.startIndex,
                static_cast<long long>(n));
        ParamValid = false;
        continue;
      }
      if (p.endIndex > n) {
        PE_WARN("Section end: %d exceeds measurement time %lld, truncating section.", p.endIndex,
                static_cast<long long>(n));
        ParamValid = false;
      }
      // A new section is built with its end cut to the measured time, leaving the method's own
      // section as it was. There are 100 samples per time unit: with 6000 samples an End of 70
      // becomes 60.
      Section prepared(p.id, p.Start, std::min(p.End, static_cast<double>(n) / 100), p.AngStart,
                       p.AngEnd, p.VecLen, p.MiHiPe, p.MiWiPe, p.AVGDepth, p.DifPeGrp,
                       p.DetPeakPol, p.GradCorr);
      // Tested on the cut section, since cutting can make it too short.
      if (!fitsVectorLength(prepared, n)) {
        PE_WARN("Section %d too short for vector length %d, skipping section", prepared.id,
                prepared.VecLen);
        ParamValid = false;
        continue;
      }
      sections_[static_cast<size_t>(s)].push_back(std::move(prepared));
    }
  }
  StartAnalysis(0);
  StartAnalysis(1);
}

// Runs all steps for one system. Smoothing and detection go section by section; grouping, baseline
// correction and the final selection need the peaks of all sections and follow afterwards.
void Analysis::StartAnalysis(int s)
{
  const Channel& measurement = data_->measurement(s);
  const Channel& temperature = data_->temperature(s);
  const int64_t n = static_cast<int64_t>(measurement.size());
  // NaN marks samples without a baseline. The vector is as long as the measurement, so sample
  // numbers index it directly.
  baselineOf(s).assign(static_cast<size_t>(n), std::numeric_limits<double>::quiet_NaN());

  const size_t series = method_->analytics.size();
  if (series < 2)
    PE_WARN("less than 2 Series in method (%zu)", series);
  // A single missing series only warns above; the analysis stops when the missing one is the
  // system asked for.
  if (static_cast<size_t>(s) >= series) {
    PE_ERR("Error: No series for this analytics");
    PE_THROW("No series for this analytics");
  }

  auto& sections = sections_[static_cast<size_t>(s)];
  for (size_t k = 0; k < sections.size(); ++k) {
    Section& p = sections[k];
    try {
      // Smooths beyond the section's edges by up to VecLen samples, so the detector has values on
      // both sides of them.
      const SmoothingRange r = smoothingRange(p, n);
      smooth(r.to, measurement, p.filtered, p.AVGDepth, r.from);
      if (p.GradCorr)
        p.correctGradient();
      PE_DEBUG("Section %d: Range: %f .. %f", p.id, p.Start, p.End);
      identifyPeaks(s, temperature, measurement, p);
    } catch (const std::out_of_range& e) {
      // Logs which section failed and passes the same exception on.
      PE_ERR("StartAnalysis: Vector access failure @section %zu:'%s'", k, e.what());
      throw;
    } catch (...) {
      PE_ERR("StartAnalysis: Unknown exception");
      throw;
    }
  }

  // Groups must exist first: their members get a common baseline, and correctSingleBaselines
  // leaves out whatever isInGroup finds.
  buildPeakGroups(s);
  correctGroupBaselines(s);
  correctSingleBaselines(s);

  const std::vector<int32_t> found = foundPeakIds(s);
  if (found.empty())
    PE_NOTICE("Nothing found for analytics %d", s);
  for (int32_t peakId : found) {
    auto& peaks = (*results_)[peakId];
    // No increment here: after an erase the next peak has moved to index i.
    for (size_t i = 0; i < peaks.size();) {
      AnalyzedComponent& c = peaks[i];
      const Section& sec = sectionOf(s, c);
      // The difference is taken in 64 bits, so an end before the start gives a negative width and
      // not a huge unsigned one.
      if (static_cast<int64_t>(c.PeakEnd) - static_cast<int64_t>(c.PeakStart) < sec.minWidth) {
        peaks.erase(peaks.begin() + static_cast<long>(i));
        continue;
      }
      const std::vector<double>& base = baselineOf(c.component.systemIndex);
      // The corrected baseline can shift the point of greatest distance, so the retention is
      // refined before the height is read at it.
      c.MeasuredRetention = refineRetention(c, base);
      c.RetentionHeight =
          std::fabs(smoothedValue(valuesFor(c), c.MeasuredRetention) - base.at(c.MeasuredRetention));
      // Detection let peaks pass from 90 % of the minimum height, as their baseline was still
      // provisional. With MiHiPe 100, a peak of 92 gets this far but must now reach 100.
      if (c.RetentionHeight < sec.MiHiPe) {
        peaks.erase(peaks.begin() + static_cast<long>(i));
        continue;
      }
      if (peakId == -1) {
        ++unknownCount;
      } else {
        ++identifiedCount;
        calcArea(c);
        calcConcentration(c);
        // Not reset between the systems, so the sum covers both.
        extStdSum += c.ConcESTD;
        PE_INFO("Peak ID %d, Unknown: %d, external Standard: %1.10f, extStd Sum %1.10f", peakId,
                peakId == -1 ? 1 : 0, c.ConcESTD, extStdSum);
      }
      ++i;
    }
  }
  // Comes last, because the heights and areas above still read the baseline.
  clearBaselineOutsidePeaks(s);
}

void Analysis::smooth(int64_t to, const Channel& measurement, AnalyticValuesWithOffset& filtered,
                      int32_t avgDepth, int64_t from)
{
  if (avgDepth == 0)
    PE_THROW("windowSize is 0");
  if (avgDepth < 0)
    PE_THROW("windowSize is negative");
  if (to > static_cast<int64_t>(measurement.size()))
    PE_THROW("range end beyond the data");
  // from equal to to is accepted as an empty range.
  if (from > to || from < 0)
    PE_THROW("range start beyond the range end");
  PE_INFO("Ws: %d, from: %lld, to: %lld", avgDepth, static_cast<long long>(from),
          static_cast<long long>(to));
  // Overwrites the section's own values in place, so pointers to them stay valid.
  filtered = MovingAverage{avgDepth}.apply(measurement, from, to);
}

void Analysis::identifyPeaks(int s, const Channel& temperature, const Channel& measurement,
                             Section& section)
{
  const int64_t end = std::min<int64_t>(section.endIndex, static_cast<int64_t>(measurement.size()));
  for (int64_t i = section.startIndex; i < end; ++i) {
    if (measurement[static_cast<size_t>(i)] == kSaturated) {
      PE_WARN("Saturated measurement found at %lld in System %d, skipping section %d",
              static_cast<long long>(i), s, section.id);
      // Leaves before detection, so a saturated section adds no peaks at all, not even from its
      // unaffected part.
      return;
    }
  }
  PE_DEBUG("Identifying peaks: Dev %d, Analytic %d, Section [%d %d]", moduleNumber_, s,
           section.startIndex, section.endIndex);

  std::vector<PeakDetector::FixedWindow> fixed;
  // Windows are given in time and converted to samples, dropping the fraction: 1.239 becomes 123.
  for (const auto& c : method_->getFixedComponents(s, section.Start, section.End))
    fixed.push_back({truncToInt32(c.FixStart * 100), truncToInt32(c.FixEnd * 100)});

  PeakDetector::Parameters parameters;
  parameters.angStart = section.AngStart;
  parameters.angEnd = section.AngEnd;
  parameters.vecLen = section.VecLen;
  parameters.minWidth = section.minWidth;
  parameters.negative = section.DetPeakPol != 0;

  std::vector<DetectedPeak> list;
  std::vector<double>& base = baselineOf(s);
  PeakDetector(parameters, std::move(fixed))
      .detect(section.filtered, section.angles, [&](const PeakDetector::Peak& found) {
        AnalyzedComponent c;
        // Each peak starts as unknown; the candidates collected below let the assigner decide on
        // its component.
        c.component = HDXComponent::unknown(s);
        c.moduleNumber = moduleNumber_;
        c.PeakStart = static_cast<uint32_t>(found.start);
        c.MeasuredRetention = static_cast<uint32_t>(found.apex);
        c.PeakEnd = static_cast<uint32_t>(found.end);
        c.RetentionTemperature = temperature.at(static_cast<size_t>(found.apex)) / 10.0;
        c.polarity = section.DetPeakPol;
        c.sectionId = section.id;
        // Must precede the height, which is measured against the line drawn here. If no line was
        // drawn and the baseline is still NaN, the height is NaN too, the comparison fails and the
        // peak is dropped.
        calcBaseline(s, section, c);
        c.RetentionHeight =
            std::fabs(smoothedValue(valuesFor(c), found.apex) - base.at(static_cast<size_t>(found.apex)));
        // The line may still be corrected later, so 10 % below the minimum is tolerated for now.
        if (c.RetentionHeight >= 0.9 * section.MiHiPe) {
          PE_DEBUG("###Peak ready: start %u, retention %u, end %u", c.PeakStart,
                   c.MeasuredRetention, c.PeakEnd);
          list.push_back({c, method_->getComponentsInWindow(found.apex / 100.0, s)});
        } else {
          PE_DEBUG("Peak too low is %f min %f", c.RetentionHeight, section.MiHiPe);
        }
      });
  // Called once per section, after its last peak, so the assigner sees all of the section's peaks
  // together.
  assignPeaks(list, *results_);
}

void Analysis::assignPeaks(std::vector<DetectedPeak>& list, ResultMap& results)
{
  PeakAssigner{}.assign(list, results);
}

void Analysis::calcConcentration(AnalyzedComponent& c)
{
  // CalBase 0 calibrates on the area, anything else on the height; calcArea must have run before.
  c.ConcESTD = c.component.calcExternalStandard(c.component.CalBase != 0 ? c.RetentionHeight
                                                                         : c.Area);
}

// Goes by the method's table, so peaks stored under an ID that the table lacks for this system are
// not reported. The order of the table decides the order in which groups are built and baselines
// cleared.
std::vector<int32_t> Analysis::foundPeakIds(int s) const
{
  std::vector<int32_t> ids;
  for (const auto& c : method_->components) {
    if (c.systemIndex != s)
      continue;
    const auto it = results_->find(c.PeakID);
    if (it == results_->end() || it->second.empty())
      continue;
    // A PeakID that the table holds twice is handled once.
    if (std::find(ids.begin(), ids.end(), c.PeakID) == ids.end())
      ids.push_back(c.PeakID);
  }
  return ids;
}

int32_t Analysis::groupIdOf(const AnalyzedComponent& c) const
{
  const PeakGroup* group = findGroup(c);
  return group ? group->id : -1;
}

// Searches the groups of the component's own system, whereas isInGroup takes the system from its
// caller. The pointer is valid until buildPeakGroups rebuilds that system's groups.
const PeakGroup* Analysis::findGroup(const AnalyzedComponent& c) const
{
  const auto it = peakGroups_.find(c.component.systemIndex);
  if (it == peakGroups_.end())
    return nullptr;
  for (const auto& group : it->second) {
    if (std::find(group.members.begin(), group.members.end(), c.component.PeakID) !=
        group.members.end())
      return &group;
  }
  return nullptr;
}

bool Analysis::isInGroup(int s, const AnalyzedComponent& c) const
{
  const auto it = peakGroups_.find(s);
  if (it == peakGroups_.end())
    return false;
  return std::any_of(it->second.begin(), it->second.end(), [&](const PeakGroup& g) {
    return std::find(g.members.begin(), g.members.end(), c.component.PeakID) != g.members.end();
  });
}

SmoothedValueMap Analysis::valuesFor(const AnalyzedComponent& c) const
{
  // A group's map covers the sections of all its members, because its baseline may run from one
  // section into another. A peak outside any group gets just its own section.
  if (const PeakGroup* group = findGroup(c))
    return group->map;
  SmoothedValueMap map;
  const int32_t s = c.component.systemIndex;
  if (s >= 0 && static_cast<size_t>(s) < sections_.size()) {
    for (const auto& section : sections_[static_cast<size_t>(s)]) {
      if (section.id == c.sectionId) {
        map.emplace(section.id, &section.filtered);
        return map;
      }
    }
  }
  PE_ERR("Smoothed values not found for component %d in section %d", c.component.PeakID,
         c.sectionId);
  // An empty map makes the next smoothedValue call throw, while smoothedValueExists simply answers
  // false.
  return map;
}

} // namespace peakeval
