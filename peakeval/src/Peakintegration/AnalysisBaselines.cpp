// Baselines, peak groups and peak areas of an analysis.
#include "Analysis.h"

#include "Error.h"
#include "Log.h"
#include "PeakArea.h"
#include "StraightBaseline.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace peakeval {

namespace {
// Bounds the repeated splitting within one correction pass, which might otherwise go on without
// settling.
constexpr int kMaxSeparationCalls = 100;
// Both correction loops stop at pass 102, so at most 101 intersection checks are made for a group
// or a peak.
constexpr int kMaxCorrectionPasses = 101;

const char* const kUncorrected =
    "Correction of Peakgroup Baseline could not correct the Baseline for all intersections";

// The signal lies on the wrong side of the baseline for the polarity.
bool wrongSide(int32_t polarity, double signal, double base)
{
  // For polarities 0 and 1 this is true exactly when signedDistance is negative; a signal on the
  // baseline counts as right. With polarity 0, signal 10 and baseline 12 are wrong.
  return polarity == 1 ? base < signal : base > signal;
}
} // namespace

// Takes its values from the given map, so the line may span several sections of a group. If the
// range is empty or an end has no smoothed value, the existing baseline stays as it is.
void Analysis::calcBaselineBetween(int s, const SmoothedValueMap& map, int64_t from, int64_t to)
{
  if (from >= to || !smoothedValueExists(map, from) || !smoothedValueExists(map, to))
    return;
  PE_DEBUG("Calc Baseline Start - End: %lld, %lld ", static_cast<long long>(from),
           static_cast<long long>(to));
  StraightBaseline{from, to}.draw(baselineOf(s), smoothedValue(map, from), smoothedValue(map, to));
}

// Draws the baseline of a single peak from the signal at its start to the signal at its end. The
// apex must lie strictly inside the section and the component must belong to system s; otherwise
// nothing is drawn.
void Analysis::calcBaseline(int s, const Section& section, const AnalyzedComponent& c)
{
  const int64_t from = c.PeakStart;
  const int64_t to = c.PeakEnd;
  if (!(section.startIndex < static_cast<int64_t>(c.MeasuredRetention) &&
        static_cast<int64_t>(c.MeasuredRetention) < section.endIndex) ||
      c.component.systemIndex != s)
    return;
  const SmoothedValueMap map = valuesFor(c);
  if (from >= to || !smoothedValueExists(map, from) || !smoothedValueExists(map, to))
    return;
  PE_DEBUG("Calc Baseline: %lld, %lld , %d", static_cast<long long>(from),
           static_cast<long long>(to), s);
  StraightBaseline{from, to}.draw(baselineOf(s), smoothedValue(map, from), smoothedValue(map, to));
}

// Walks through the found peaks in table order and compares each with the last member of the
// current group only. Groups therefore grow as chains: if A fits B and B fits C, all three share a
// group even when A and C are far apart. Just the first peak of each PeakID takes part.
void Analysis::buildPeakGroups(int s)
{
  auto& groups = peakGroups_[s];
  groups.clear();
  // An empty group to begin with, so that back() is valid in the first round.
  groups.emplace_back();
  for (int32_t peakId : foundPeakIds(s)) {
    AnalyzedComponent& p = firstPeakOf(peakId);
    Section& section = sectionOf(s, p);
    PeakGroup& last = groups.back();
    if (!last.members.empty() && isSameGroup(s, firstPeakOf(last.members.back()), p)) {
      last.members.push_back(peakId);
      // Does nothing if the section is already in the map.
      last.map.emplace(section.id, &section.filtered);
      continue;
    }
    if (!last.members.empty())
      groups.emplace_back();
    // Fetched again, because emplace_back may have moved the groups and left the reference above
    // dangling.
    PeakGroup& group = groups.back();
    group.members.push_back(peakId);
    group.map.emplace(section.id, &section.filtered);
    // A group is named after its first member.
    group.id = peakId;
  }
  // Drops groups of one, whose peaks correctSingleBaselines handles, and the initial group if
  // nothing was found.
  groups.erase(std::remove_if(groups.begin(), groups.end(),
                              [](const PeakGroup& g) { return g.members.size() < 2; }),
               groups.end());
}

// Expects a to be the earlier peak. Overlapping peaks belong together if their apexes are in
// order, separate ones if the gap is at most groupDistance: with a ending at 500 and a distance of
// 20, a start at 520 still joins and 521 does not.
bool Analysis::isSameGroup(int s, const AnalyzedComponent& a, const AnalyzedComponent& b)
{
  const Section& sa = sectionOf(s, a);
  const Section& sb = sectionOf(s, b);
  if (a.PeakEnd > b.PeakStart) {
    if (!(a.MeasuredRetention < b.MeasuredRetention))
      return false;
  } else if (!(static_cast<int64_t>(a.PeakEnd) + sa.groupDistance >=
               static_cast<int64_t>(b.PeakStart))) {
    return false;
  }
  if (sa.id == sb.id)
    return true;
  // Across sections the smoothed signals must be comparable: same averaging depth and no gradient
  // correction on either side.
  if (sa.GradCorr || sb.GradCorr || sa.AVGDepth != sb.AVGDepth)
    return false;
  // The later section's values must begin inside the earlier one's, so that there is no hole
  // between them.
  return sa.filtered.offset <= sb.filtered.offset && sb.filtered.offset < sa.filtered.end();
}

// Each pass draws one line under the whole group, splits the members and pulls the line to the
// signal where it cuts in between them. If the outer flanks still cross it, checkGroupIntersection
// has moved an outer edge and the next pass starts over with the new range.
void Analysis::correctGroupBaselines(int s)
{
  for (PeakGroup& group : peakGroups_[s]) {
    PE_DEBUG("correct baseline for Peakgroup: %d", group.id);
    for (int pass = 1;; ++pass) {
      AnalyzedComponent& first = firstPeakOf(group.members.front());
      AnalyzedComponent& last = firstPeakOf(group.members.back());
      calcBaselineBetween(s, group.map, first.PeakStart, last.PeakEnd);
      separateGroupMembers(s, group);
      // Each call redraws the segments, which may cause new crossings, so it is repeated until
      // none is reported.
      for (int call = 1; call <= kMaxSeparationCalls; ++call) {
        if (!addSeparationPoints(group, s))
          break;
        if (call == kMaxSeparationCalls)
          PE_WARN("%s", kUncorrected);
      }
      // The final pass still redraws the baseline but no longer checks it, so the stored line
      // matches the last edges.
      if (pass == kMaxCorrectionPasses + 1) {
        PE_WARN("%s", kUncorrected);
        break;
      }
      if (!checkGroupIntersection(s, group.map, first, last))
        break;
    }
  }
}

// Sets the border between each pair of neighbours. It reads the baseline for opposite polarities,
// so the group's line must already be drawn.
void Analysis::separateGroupMembers(int s, PeakGroup& group)
{
  for (size_t k = 0; k + 1 < group.members.size(); ++k) {
    AnalyzedComponent& a = firstPeakOf(group.members[k]);
    AnalyzedComponent& b = firstPeakOf(group.members[k + 1]);
    PE_DEBUG("comp pol 1 %d, comp pol 2 %d", a.polarity, b.polarity);
    // Equal polarity: the border is the valley between the two apexes, or the highest point for
    // polarity 1. Of equal values the first is taken, and both peaks share that sample.
    if (a.polarity == b.polarity) {
      int64_t m = a.MeasuredRetention;
      double best = smoothedValue(group.map, m);
      for (int64_t i = a.MeasuredRetention; i <= static_cast<int64_t>(b.MeasuredRetention); ++i) {
        const double f = smoothedValue(group.map, i);
        if (a.polarity == 1 ? f > best : f < best) {
          best = f;
          m = i;
        }
      }
      PE_DEBUG("minTime %lld", static_cast<long long>(m));
      a.PeakEnd = static_cast<uint32_t>(m);
      b.PeakStart = static_cast<uint32_t>(m);
    } else {
      const auto [k2, exact] = findCrossing(a.MeasuredRetention, b.MeasuredRetention, group.map, s);
      PE_DEBUG("new start end %lld", static_cast<long long>(k2));
      // Without an exact hit the crossing lies between k2 and k2 + 1, so the peaks overlap by that
      // step and both contain it.
      a.PeakEnd = static_cast<uint32_t>(exact ? k2 : k2 + 1);
      b.PeakStart = static_cast<uint32_t>(k2);
    }
  }
}

// Returns the sample at or just before the crossing, and whether signal and baseline are equal
// there. Finding none is an error, which ends the analysis.
std::pair<int64_t, bool> Analysis::findCrossing(int64_t from, int64_t to,
                                                const SmoothedValueMap& map, int s)
{
  const std::vector<double>& base = baselineOf(s);
  for (int64_t i = from;; ++i) {
    // The last sample is handled apart, because the test below reads i + 1.
    if (i >= to) {
      if (smoothedValue(map, to) == base.at(static_cast<size_t>(to)))
        return {to, true};
      PE_THROW("No intersection found");
    }
    const double f = smoothedValue(map, i);
    const double b = base.at(static_cast<size_t>(i));
    if (f == b)
      return {i, true};
    const double fNext = smoothedValue(map, i + 1);
    const double bNext = base.at(static_cast<size_t>(i + 1));
    // A signal of 4 then 7 against a baseline of 5 crosses after i. If the next sample only
    // touches the baseline, the following round returns it as exact.
    if ((b > f && bNext < fNext) || (b < f && bNext > fNext))
      return {i, false};
  }
}

std::pair<int64_t, double> Analysis::findMinSeparation(int64_t from, int64_t to,
                                                       const AnalyzedComponent& c,
                                                       const SmoothedValueMap& map, int s)
{
  const std::vector<double>& base = baselineOf(s);
  int64_t position = from;
  // For an empty range infinity is returned, which callers read as no contact.
  double minimum = std::numeric_limits<double>::infinity();
  for (int64_t i = from; i <= to; ++i) {
    const double d = signedDistance(c.polarity, smoothedValue(map, i), base.at(static_cast<size_t>(i)));
    // Of equal distances the last position wins.
    if (d <= minimum) {
      minimum = d;
      position = i;
      PE_DEBUG("min sep time %lld first %f dif", static_cast<long long>(i), d);
    }
  }
  return {position, minimum};
}

// Looks between neighbours of equal polarity for places where the signal touches or passes the
// baseline, and draws the line anew through them. Returns true if it was really passed somewhere,
// so that the caller checks the new line again.
bool Analysis::addSeparationPoints(PeakGroup& group, int s)
{
  AnalyzedComponent& first = firstPeakOf(group.members.front());
  AnalyzedComponent& last = firstPeakOf(group.members.back());
  std::vector<int64_t> points{first.PeakStart};
  bool more = false;
  for (size_t k = 0; k + 1 < group.members.size(); ++k) {
    AnalyzedComponent& a = firstPeakOf(group.members[k]);
    AnalyzedComponent& b = firstPeakOf(group.members[k + 1]);
    // Opposite polarities were already parted at their crossing.
    if (a.polarity != b.polarity)
      continue;
    // Searches only the facing flanks: from a's apex to its end, and from b's start to its apex.
    const auto [ka, da] = findMinSeparation(a.MeasuredRetention, a.PeakEnd, a, group.map, s);
    const auto [kb, db] = findMinSeparation(b.PeakStart, b.MeasuredRetention, b, group.map, s);
    // A distance of 0 also becomes a point, which keeps borders found by an earlier call on the
    // signal. Only a negative one asks for another round.
    if (da <= 0) {
      a.PeakEnd = static_cast<uint32_t>(ka);
      points.push_back(ka);
      PE_DEBUG("seperation points added: %lld", static_cast<long long>(ka));
    }
    if (db <= 0) {
      b.PeakStart = static_cast<uint32_t>(kb);
      points.push_back(kb);
      PE_DEBUG("seperation points added: %lld", static_cast<long long>(kb));
    }
    if (da < 0 || db < 0) {
      more = true;
      PE_DEBUG("more intersections");
    }
  }
  points.push_back(last.PeakEnd);
  PE_DEBUG("seperation points added: %u", last.PeakEnd);
  // Two points would merely repeat the line already drawn. With 100, 150, 150 and 200 the segments
  // 150 to 200 and 100 to 150 are drawn, and the empty one between equal points is skipped.
  if (points.size() >= 3) {
    for (size_t k = points.size() - 1; k >= 1; --k)
      calcBaselineBetween(s, group.map, points[k - 1], points[k]);
  }
  return more;
}

// Checks the two outer flanks only, before the first apex and after the last; the space between
// members is the work of addSeparationPoints.
bool Analysis::checkGroupIntersection(int s, const SmoothedValueMap& map, AnalyzedComponent& first,
                                      AnalyzedComponent& last)
{
  const std::vector<double>& base = baselineOf(s);
  double minimum = 0;
  int64_t position = -1;
  auto examine = [&](int64_t i, int32_t polarity) {
    const double f = smoothedValue(map, i);
    const double b = base.at(static_cast<size_t>(i));
    if (!wrongSide(polarity, f, b))
      return;
    PE_DEBUG("Measurement %f, myBaseline %f", f, b);
    const double d = signedDistance(polarity, f, b);
    if (d < minimum) {
      minimum = d;
      position = i;
    }
  };
  for (int64_t i = first.PeakStart; i < static_cast<int64_t>(first.MeasuredRetention); ++i)
    examine(i, first.polarity);
  for (int64_t i = static_cast<int64_t>(last.MeasuredRetention) + 1;
       i < static_cast<int64_t>(last.PeakEnd); ++i)
    examine(i, last.polarity);
  PE_DEBUG("check PG component intersection for Baseline %lld, %f", static_cast<long long>(position),
           minimum);
  // Deviations up to 0.1 are tolerated. Otherwise the edge moves to the deepest point: with a
  // start at 100, an apex at 150 and the worst sample at 120, the first peak now starts at 120. If
  // nothing was on the wrong side, minimum is still 0 and position is not used.
  if (minimum < -0.1) {
    if (position < static_cast<int64_t>(first.MeasuredRetention))
      first.PeakStart = static_cast<uint32_t>(position);
    else if (position > static_cast<int64_t>(last.MeasuredRetention))
      last.PeakEnd = static_cast<uint32_t>(position);
    return true;
  }
  return false;
}

void Analysis::correctSingleBaselines(int s)
{
  const std::vector<int32_t> found = foundPeakIds(s);
  if (found.empty())
    PE_NOTICE("Nothing found for analytics %d", s);
  for (int32_t peakId : found) {
    // Covers every peak stored under the ID, not just the first as for groups.
    for (AnalyzedComponent& c : (*results_)[peakId]) {
      PE_DEBUG("Analyticnumber comp: %d, analyticnumber %d", c.component.systemIndex, s);
      PE_DEBUG("section %d", c.sectionId);
      const Section* section = getSectionByID(s, c.sectionId);
      if (!section)
        return;
      // Group members keep the common baseline drawn before.
      if (isInGroup(s, c) || c.component.systemIndex != s)
        continue;
      PE_DEBUG("Check Intersection for comp: %d AnalyticSystem: %d", peakId, s);
      for (int pass = 1;; ++pass) {
        if (pass == kMaxCorrectionPasses + 1) {
          PE_WARN("%s", kUncorrected);
          break;
        }
        // Draw and check alternate: each failed check has moved an edge inwards, so the line must
        // be redrawn before it is judged again.
        calcBaseline(s, *section, c);
        if (!checkSingleIntersection(s, c))
          break;
      }
    }
  }
}

bool Analysis::checkSingleIntersection(int s, AnalyzedComponent& c)
{
  const std::vector<double>& base = baselineOf(s);
  const SmoothedValueMap map = valuesFor(c);
  double minimum = 0;
  int64_t position = -1;
  // Unlike the group check this scans the whole peak, including the apex.
  for (int64_t i = c.PeakStart; i < static_cast<int64_t>(c.PeakEnd); ++i) {
    const double f = smoothedValue(map, i);
    const double b = base.at(static_cast<size_t>(i));
    if (!wrongSide(c.polarity, f, b))
      continue;
    const double d = signedDistance(c.polarity, f, b);
    if (d < minimum) {
      minimum = d;
      position = i;
    }
  }
  PE_DEBUG("check single component intersection for Baseline %lld, %f",
           static_cast<long long>(position), minimum);
  // The tolerance is 1.0 here, wider than for groups. With a peak from 200 to 300, its apex at 250
  // and the deepest point at 280, the end moves to 280 and the next line runs from 200 to 280.
  if (minimum < -1.0) {
    if (position < static_cast<int64_t>(c.MeasuredRetention))
      c.PeakStart = static_cast<uint32_t>(position);
    else
      c.PeakEnd = static_cast<uint32_t>(position);
    return true;
  }
  return false;
}

// Sets the baseline back to NaN between the peaks, so that only samples within them keep a value.
// It walks in table order and expects that to follow time.
void Analysis::clearBaselineOutsidePeaks(int s)
{
  std::vector<double>& base = baselineOf(s);
  if (base.empty())
    return;
  const auto& sections = sections_[static_cast<size_t>(s)];
  const int64_t last = static_cast<int64_t>(base.size()) - 1;
  int64_t b = sections.empty() ? 0 : sections.front().startIndex;
  // The section end is cut to the last valid index.
  const int64_t c = sections.empty() ? last : std::min<int64_t>(sections.back().endIndex, last);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  auto clear = [&](int64_t from, int64_t to) { // [from, to]
    for (int64_t i = std::max<int64_t>(0, from); i <= std::min(to, last); ++i)
      base[static_cast<size_t>(i)] = nan;
  };
  for (int32_t peakId : foundPeakIds(s)) {
    const AnalyzedComponent& p = firstPeakOf(peakId);
    // Peaks 100 to 200 and 300 to 400 in a section from 0 to 500 clear 0 to 99, 201 to 299 and,
    // after the loop, 401 to 500. If the next peak overlaps, the range is empty and nothing is
    // cleared.
    clear(b, static_cast<int64_t>(p.PeakStart) - 1);
    b = static_cast<int64_t>(p.PeakEnd) + 1;
  }
  if (b <= c)
    clear(b, c);
}

// Finds the sample farthest from the baseline on either side; the peak's end itself is left out.
// The first of equal distances wins, and without any distance above 0 the old retention stays.
uint32_t Analysis::refineRetention(const AnalyzedComponent& c, const std::vector<double>& baseline)
{
  const SmoothedValueMap map = valuesFor(c);
  uint32_t apex = c.MeasuredRetention;
  double largest = 0;
  for (int64_t i = c.PeakStart; i < static_cast<int64_t>(c.PeakEnd); ++i) {
    const double d = std::fabs(smoothedValue(map, i) - baseline.at(static_cast<size_t>(i)));
    if (d > largest) {
      largest = d;
      apex = static_cast<uint32_t>(i);
    }
  }
  return apex;
}

void Analysis::calcArea(AnalyzedComponent& c)
{
  const std::vector<double>& base = baselineOf(c.component.systemIndex);
  const SmoothedValueMap map = valuesFor(c);
  std::vector<double> distances;
  if (c.PeakEnd > c.PeakStart) {
    distances.reserve(c.PeakEnd - c.PeakStart + 1);
    // Both edges count, so a peak from 10 to 14 gives five distances. They are signed: samples on
    // the wrong side of the baseline enter as negative values.
    for (int64_t i = c.PeakStart; i <= static_cast<int64_t>(c.PeakEnd); ++i)
      distances.push_back(
          signedDistance(c.polarity, smoothedValue(map, i), base.at(static_cast<size_t>(i))));
  }
  // If the end is not behind the start, the list passed on is empty.
  c.Area = PeakArea{c.polarity}.integrate(distances);
}

} // namespace peakeval
