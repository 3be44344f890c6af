/*
 * Computes all slope angles of a smoothed section, then walks through them once and reports peaks
 * through a callback. The search cycles through start, apex and end with at most one transition
 * per step, so a reported peak has start < apex < end. Fixed windows are used up one after another
 * in the given order, and in each state they are tested before the angle crossings.
 */
#include "PeakDetector.h"

#include "Log.h"
#include "SlopeAngle.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace peakeval {

PeakDetector::PeakDetector(Parameters parameters, std::vector<FixedWindow> fixedWindows)
    : p_(parameters), fixed_(std::move(fixedWindows))
{
}

void PeakDetector::detect(const AnalyticValuesWithOffset& filtered,
                          AnalyticValuesWithOffset& angles,
                          const std::function<void(const Peak&)>& onPeak) const
{
  const int64_t l = p_.vecLen;
  const int64_t size = static_cast<int64_t>(filtered.values.size());
  angles.offset = static_cast<int32_t>(filtered.offset + l);
  angles.values.clear();
  if (l < 1 || size <= 2 * l)
    return;
  // An angle needs vecLen neighbours on both sides: 10 samples with vecLen 2 leave 6 angles, the
  // first at offset + 2.
  angles.values.resize(static_cast<size_t>(size - 2 * l));
  const int64_t first = filtered.offset + l;
  const int64_t stop = filtered.offset + size - l; // one past the last sample with an angle
  // Every angle is computed up front; the search below only reads them.
  SlopeAngle{p_.vecLen}.fill(filtered, first, angles.values.data(), angles.values.size());

  size_t fixIndex = 0;
  // -1 stands for no window left.
  auto fixStart = [&] { return fixIndex < fixed_.size() ? fixed_[fixIndex].start : -1; };
  auto fixEnd = [&] { return fixIndex < fixed_.size() ? fixed_[fixIndex].end : -1; };

  enum class State { SeekStart, SeekApex, SeekEnd } state = State::SeekStart;
  // Comparisons with NaN are false, so the first angle cannot count as a crossing.
  double prev = std::numeric_limits<double>::quiet_NaN();
  int64_t start = 0, apex = 0;

  // Strict on the previous angle and inclusive on the current one, so touching the threshold
  // counts once: with angStart 5, the step 4 to 5 is a start, the step 5 to 6 is not.
  auto crossesStart = [&](double a) {
    return p_.negative ? (prev > p_.angStart && p_.angStart >= a)
                       : (prev < p_.angStart && p_.angStart <= a);
  };
  auto crossesApex = [&](double a) {
    return p_.negative ? (prev < 0 && 0 <= a) : (prev > 0 && 0 >= a);
  };
  auto crossesEnd = [&](double a) {
    return p_.negative ? (prev > p_.angEnd && p_.angEnd >= a) : (prev < p_.angEnd && p_.angEnd <= a);
  };
  auto endFound = [&](int64_t end) {
    PE_DEBUG("Peak end found at %lld, width: %lld", static_cast<long long>(end),
             static_cast<long long>(end - start));
    if (end - start < p_.minWidth)
      PE_DEBUG("Peak too narrow, is %lld min %d", static_cast<long long>(end - start), p_.minWidth);
    else
      onPeak(Peak{start, apex, end});
    // The search restarts even after a peak that was too narrow.
    state = State::SeekStart;
  };

  for (int64_t w = first; w < stop; ++w) {
    const double a = angles.values[static_cast<size_t>(w - first)];
    PE_DEBUG("Data at %lld: %.4f angle: %.3f", static_cast<long long>(w), filtered.at(w), a);
    switch (state) {
    case State::SeekStart:
      if (w == fixStart()) {
        start = w;
        state = State::SeekApex;
        PE_DEBUG("Fixed Peak start at %lld", static_cast<long long>(w));
      } else if (crossesStart(a)) {
        start = w;
        state = State::SeekApex;
        PE_DEBUG("Peak start found at %lld", static_cast<long long>(w));
      }
      break;
    case State::SeekApex:
      if (w == fixStart()) {
        // A fixed start overrides the start found by angle.
        start = w;
        PE_DEBUG("Fixed Peak start at %lld", static_cast<long long>(w));
      } else if (w == fixEnd()) {
        PE_DEBUG("Fix end reached at %lld during search for retention", static_cast<long long>(w));
        // The window ended without an apex, so nothing is reported for it.
        ++fixIndex;
        state = State::SeekStart;
      } else if (crossesApex(a)) {
        apex = w;
        state = State::SeekEnd;
        PE_DEBUG("Retention found at %lld", static_cast<long long>(w));
      }
      break;
    case State::SeekEnd:
      if (w == fixStart()) {
        // The peak in progress is given up unreported in favour of the fixed window.
        start = w;
        state = State::SeekApex;
        PE_DEBUG("Fixed Peak start at %lld", static_cast<long long>(w));
      } else if (fixIndex < fixed_.size() && start == fixStart()) {
        // The fixed end is taken as it is, but never beyond the last angle nor backwards.
        w = std::max(w, std::min(fixEnd(), stop - 1));
        // w has jumped, so the loop goes on behind the fixed end. With apex 120, fixed end 200 and
        // stop 180, the peak ends at 179; with fixed end 110 it ends at 121.
        ++fixIndex;
        endFound(w);
      } else if (crossesEnd(a)) {
        endFound(w);
      }
      break;
    }
    prev = a;
  }
}

} // namespace peakeval
