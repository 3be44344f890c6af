/*
 * Checks how detected peaks are matched to the components whose windows they fall into. Each test
 * builds peaks with their candidates, passes the list to PeakAssigner and reads the result map
 * back as text. Within one list the loser of a contest goes to the unknown entry -1, while a peak
 * that loses to one filed by an earlier call disappears. The result map therefore has to survive
 * between calls for sections to compete.
 */
#include "Peakintegration/PeakAssigner.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace peakeval;

namespace {
HDXComponent comp(int id, double ret)
{
  HDXComponent c;
  c.PeakID = id;
  c.Name = "C" + std::to_string(id);
  c.PeakRet = ret;
  c.RetTolLef = 5;
  c.RetTolRig = 5;
  return c;
}

// The peak starts out as unknown, and its time is held in hundredths of a second: 11.5 becomes
// 1150.
DetectedPeak peak(double seconds, std::vector<HDXComponent> candidates)
{
  DetectedPeak p;
  p.peak.component = HDXComponent::unknown(0);
  p.peak.MeasuredRetention = static_cast<uint32_t>(seconds * 100);
  p.candidates = std::move(candidates);
  return p;
}

// "id@seconds" of every filed peak, by PeakID.
std::string filed(const ResultMap& results)
{
  // Key and stored PeakID are printed separately, so a peak filed under the wrong key shows. The
  // whole-number division prints 12.5 s as 12.
  std::string out;
  for (const auto& [id, peaks] : results)
    for (const auto& p : peaks)
      out += std::to_string(id) + ":" + std::to_string(p.component.PeakID) + "@" +
             std::to_string(p.MeasuredRetention / 100) + " ";
  return out;
}

// Indexing alone creates an empty list for the id; -1 takes the unknown peaks.
ResultMap emptyResults(std::initializer_list<int> ids)
{
  ResultMap r;
  for (int id : ids)
    r[id];
  r[-1];
  return r;
}
} // namespace

TEST(PeakevalPeakAssigner, AssignmentCases)
{
  test::CapturedErrors errors;
  const HDXComponent x = comp(1, 10), a = comp(2, 10), b = comp(3, 12), c4 = comp(4, 14);
  struct Case {
    const char* what;
    std::vector<DetectedPeak> list;
    const char* expected;
  };
  // A lies at 10, B at 12 and C at 14. A peak at 11 is 1 s from both A and B, so only the later
  // peaks or the order decide; at 11.5 B is nearer, 0.5 s against 1.5 s.
  std::vector<Case> cases = {
      {"no candidate is unknown", {peak(5, {})}, "-1:-1@5 "},
      {"the closer of two single-candidate peaks wins, farther first",
       {peak(7, {x}), peak(10, {x})}, "-1:-1@7 1:1@10 "},
      {"the closer of two single-candidate peaks wins, closer first",
       {peak(10, {x}), peak(13, {x})}, "-1:-1@13 1:1@10 "},
      {"choosing B would leave the next peak unmatched",
       {peak(11, {a, b}), peak(12, {b})}, "2:2@11 3:3@12 "},
      {"without a later peak the nearest candidate wins", {peak(11.5, {a, b})}, "3:3@11 "},
      {"equal deviation takes the earlier candidate", {peak(11, {a, b})}, "2:2@11 "},
      // B is chosen for the first peak (equal cost, nearer); B, not A, must leave the second
      // peak's list, or the second peak becomes B again, is dropped, and C stays unmatched.
      {"the chosen candidate is the one removed", {peak(12, {a, b}), peak(12.5, {a, b, c4})},
       "3:3@12 4:4@12 "},
  };
  for (auto& c : cases) {
    // A fresh map for each case, as peaks filed earlier would compete with the new ones.
    ResultMap results = emptyResults({1, 2, 3});
    PeakAssigner{}.assign(c.list, results);
    EXPECT_TRUE(c.list.empty());
    EXPECT_EQ(filed(results), c.expected) << c.what;
  }
}

TEST(PeakevalPeakAssigner, LaterSectionReplacesOnlyWhenStrictlyCloser)
{
  test::CapturedErrors errors;
  const HDXComponent x = comp(1, 10);
  ResultMap results = emptyResults({1});
  // Against retention 10 the three peaks are off by 2, 2 and 1 seconds, so only the last one may
  // replace what is filed.
  std::vector<DetectedPeak> first{peak(12, {x})};
  PeakAssigner{}.assign(first, results);
  std::vector<DetectedPeak> equal{peak(8, {x})};
  PeakAssigner{}.assign(equal, results);
  EXPECT_EQ(filed(results), "1:1@12 "); // equally far: kept, the other dropped
  std::vector<DetectedPeak> closer{peak(11, {x})};
  PeakAssigner{}.assign(closer, results);
  EXPECT_EQ(filed(results), "1:1@11 ");
}

TEST(PeakevalPeakAssigner, IdentifiedPeakKeepsItsOwnFixedWindowFields)
{
  // Name and calibration come from the matched component, but the fixed window is a property of
  // the detected peak: this one was not found through a fixed window, so the candidate's flag and
  // bounds must not be copied.
  HDXComponent x = comp(1, 10);
  x.FixStartEnd = true;
  x.FixStart = 9;
  x.FixEnd = 11;
  x.CalBase = 4;
  ResultMap results = emptyResults({1});
  std::vector<DetectedPeak> list{peak(10, {x})};
  PeakAssigner{}.assign(list, results);
  const HDXComponent& c = results[1].front().component;
  EXPECT_EQ(c.CalBase, 4);
  EXPECT_EQ(c.Name, "C1");
  EXPECT_FALSE(c.FixStartEnd);
  EXPECT_EQ(c.FixStart, 0);
}

TEST(PeakevalPeakAssigner, CountUnmatchedHandlesLongListsWithoutRecursion)
{
  std::vector<DetectedPeak> list;
  // Retentions alternate 1, 5, 1, 5. At this length one call level per peak could exhaust the
  // stack.
  for (int i = 0; i < 200000; ++i)
    list.push_back(peak(1, {comp(1, i % 2 ? 5 : 1)}));
  // From retention 0 the first two peaks find 1 and 5; nothing beyond 5 is left for the rest.
  EXPECT_EQ(PeakAssigner::countUnmatched(list, 0, 0), 199998);
  // Starting behind the last peak is allowed and counts nothing.
  EXPECT_EQ(PeakAssigner::countUnmatched(list, list.size(), 0), 0);
}
