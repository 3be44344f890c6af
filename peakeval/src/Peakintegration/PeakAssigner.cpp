/*
 * Matches peaks to table components in one pass, in order of detection. A peak without candidates
 * becomes unknown, a peak with one candidate may lose it to a closer later peak, and a peak with
 * several takes the one that leaves the fewest later peaks unmatched. A component that is taken
 * leaves the later peaks' candidate lists, so each decision changes the input of the following
 * ones.
 */
#include "PeakAssigner.h"

#include "Log.h"

#include <algorithm>
#include <limits>

namespace peakeval {

int PeakAssigner::countUnmatched(const std::vector<DetectedPeak>& list, size_t k, double r)
{
  // Iterative: a crafted input with many peaks must not exhaust the stack.
  int unmatched = 0;
  for (; k < list.size(); ++k) {
    const auto& candidates = list[k].candidates;
    const auto next = std::find_if(candidates.begin(), candidates.end(),
                                   [r](const HDXComponent& c) { return c.PeakRet > r; });
    // Only a match moves r on. From r = 10, peaks with the single candidates 8, 12 and 11 give two
    // unmatched: 8 is not beyond 10, and 11 is not beyond 12.
    if (next != candidates.end())
      r = next->PeakRet;
    else
      ++unmatched;
  }
  return unmatched;
}

void PeakAssigner::removeCandidate(std::vector<DetectedPeak>& list, size_t k, int32_t peakId)
{
  for (; k < list.size(); ++k) {
    auto& candidates = list[k].candidates;
    const auto it = std::find_if(candidates.begin(), candidates.end(),
                                 [peakId](const HDXComponent& c) { return c.PeakID == peakId; });
    if (it != candidates.end())
      candidates.erase(it);
  }
}

void PeakAssigner::assign(std::vector<DetectedPeak>& list, ResultMap& results) const
{
  for (size_t k = 0; k < list.size(); ++k) {
    AnalyzedComponent& p = list[k].peak;
    const auto& candidates = list[k].candidates;

    if (candidates.empty()) {
      if (!results[-1].empty())
        PE_DEBUG(" Added more than one Component %d", -1);
      results[-1].push_back(p);
      continue;
    }

    if (candidates.size() == 1) {
      const HDXComponent c = candidates.front();
      const double deviation = retentionDeviation(p, c.PeakRet);
      // Only later peaks whose sole candidate is this same component compete here. The comparison
      // is strict, so on equal deviation the earlier peak keeps it.
      const bool closerLater = std::any_of(list.begin() + static_cast<long>(k) + 1, list.end(),
                                           [&](const DetectedPeak& q) {
                                             return q.candidates.size() == 1 &&
                                                    q.candidates.front().PeakID == c.PeakID &&
                                                    retentionDeviation(q.peak, q.candidates.front().PeakRet) <
                                                        deviation;
                                           });
      if (closerLater) {
        results[-1].push_back(p);
        continue;
      }
      p.identifyAs(c);
      // Starts at k + 1, so this peak's own candidates stay intact. A later peak that loses its
      // last candidate here ends up unknown.
      removeCandidate(list, k + 1, c.PeakID);
      // The map is not cleared here, so an entry may already exist from before this call; the
      // closer peak stays, and on a tie the one filed first.
      auto& filed = results[c.PeakID];
      if (filed.empty()) {
        filed.push_back(p);
        continue;
      }
      PE_DEBUG("tried adding more than one Component %d", c.PeakID);
      PE_INFO("tried adding more than one Component %d", c.PeakID);
      if (retentionDeviation(filed.front(), c.PeakRet) > deviation) {
        filed.clear();
        filed.push_back(p);
      }
      continue;
    }

    // Two or more candidates: prefer the ones that leave the later peaks matchable, then the
    // smallest retention deviation; the earlier one on a tie.
    int bestCost = std::numeric_limits<int>::max();
    std::vector<size_t> kept;
    for (size_t i = 0; i < candidates.size(); ++i) {
      // Example: this peak has candidates 10 and 20, the next one only 20. Choosing 10 costs 0,
      // choosing 20 costs 1 because 20 is not beyond 20, so 10 wins even if 20 is closer to this
      // peak.
      const int cost = countUnmatched(list, k + 1, candidates[i].PeakRet);
      if (cost < bestCost) {
        bestCost = cost;
        kept.clear();
      }
      if (cost == bestCost)
        kept.push_back(i);
    }
    size_t chosen = kept.front();
    for (size_t i : kept) {
      if (retentionDeviation(p, candidates[i].PeakRet) <
          retentionDeviation(p, candidates[chosen].PeakRet))
        chosen = i;
    }
    const HDXComponent c = candidates[chosen];
    p.identifyAs(c);
    // The chosen component is the one taken: it leaves the later peaks' lists.
    removeCandidate(list, k + 1, c.PeakID);
    auto& filed = results[c.PeakID];
    if (filed.empty()) {
      filed.push_back(p);
    } else if (retentionDeviation(filed.front(), c.PeakRet) > retentionDeviation(p, c.PeakRet)) {
      PE_INFO("Peak was already found but this is a better match %d", c.PeakID);
      filed.clear();
      filed.push_back(p);
    }
  }
  list.clear();
}

} // namespace peakeval
