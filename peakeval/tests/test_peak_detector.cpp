/*
 * Runs the detector on synthetic signals and checks the reported start, apex and end. The detector
 * turns values into slope angles and hands each finished peak to a callback, which the helper
 * collects into a list. Positions are sample numbers of the whole channel, so the offset of the
 * values has to be carried through. Further tests cover signals too short for an angle, peaks that
 * are too narrow, forced limits and a slope that is already steep at the first angle.
 */
#include "Peakintegration/PeakDetector.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace peakeval;

namespace {
// Apex positions are absolute sample numbers, not positions within the values. The constant 100
// under the peaks shows that slope matters, not height above zero.
AnalyticValuesWithOffset gaussians(int offset, int size, std::vector<std::pair<double, double>> peaks,
                                   double sigma = 50)
{
  AnalyticValuesWithOffset f;
  f.offset = offset;
  for (int i = offset; i < offset + size; ++i) {
    double v = 100;
    for (auto [apex, height] : peaks)
      v += height * std::exp(-0.5 * std::pow((i - apex) / sigma, 2));
    f.values.push_back(v);
  }
  return f;
}

std::vector<PeakDetector::Peak> detect(const AnalyticValuesWithOffset& f,
                                       PeakDetector::Parameters p,
                                       std::vector<PeakDetector::FixedWindow> fixed = {})
{
  std::vector<PeakDetector::Peak> peaks;
  AnalyticValuesWithOffset angles;
  PeakDetector(p, std::move(fixed)).detect(f, angles, [&](const PeakDetector::Peak& k) {
    peaks.push_back(k);
  });
  return peaks;
}

// A negative peak begins with a falling slope and ends with a rising one, so its two angle limits
// swap signs.
PeakDetector::Parameters parameters(bool negative = false, int minWidth = 10)
{
  PeakDetector::Parameters p;
  p.angStart = negative ? -2 : 2;
  p.angEnd = negative ? 2 : -2;
  p.vecLen = 5;
  p.minWidth = minWidth;
  p.negative = negative;
  return p;
}
} // namespace

TEST(PeakevalPeakDetector, FindsStartApexAndEndOfPositiveAndNegativePeaks)
{
  test::CapturedErrors errors;
  for (bool negative : {false, true}) {
    // The peaks are 400 samples apart, eight sigma, so the signal returns to its base level
    // between them and two separate peaks must come out.
    const auto f = gaussians(1000, 1000, {{1300, negative ? -5000 : 5000}, {1700, negative ? -3000 : 3000}});
    const auto peaks = detect(f, parameters(negative));
    ASSERT_EQ(peaks.size(), 2u) << negative;
    EXPECT_NEAR(peaks[0].apex, 1300, 1);
    EXPECT_NEAR(peaks[1].apex, 1700, 1);
    for (const auto& p : peaks) {
      EXPECT_LT(p.start, p.apex - 100); // beyond two sigma on both sides
      EXPECT_GT(p.end, p.apex + 100);
    }
  }
}

TEST(PeakevalPeakDetector, AnglesCoverTheRangeWithNeighboursOnBothSides)
{
  const auto f = gaussians(200, 300, {});
  AnalyticValuesWithOffset angles;
  PeakDetector(parameters(), {}).detect(f, angles, [](const PeakDetector::Peak&) {});
  // An angle needs vecLen = 5 values on each side: the first is at 200 + 5 = 205, and 300 - 2 * 5
  // = 290 remain.
  EXPECT_EQ(angles.offset, 205);
  EXPECT_EQ(angles.values.size(), 290u);
  // Too few values for one angle: nothing, and no read beyond the values.
  AnalyticValuesWithOffset shortValues = gaussians(0, 10, {});
  // One angle would need 5 + 1 + 5 = 11 values and there are 10. The angles of the previous call
  // are passed in again, so they have to be cleared.
  PeakDetector(parameters(), {}).detect(shortValues, angles, [](const PeakDetector::Peak&) {});
  EXPECT_TRUE(angles.values.empty());
}

TEST(PeakevalPeakDetector, NarrowPeaksAreDropped)
{
  test::CapturedErrors errors;
  const auto f = gaussians(0, 1000, {{500, 5000}}, 8);
  EXPECT_EQ(detect(f, parameters(false, 10)).size(), 1u);
  EXPECT_EQ(detect(f, parameters(false, 500)).size(), 0u);
}

TEST(PeakevalPeakDetector, FixedWindowForcesStartAndEnd)
{
  test::CapturedErrors errors;
  const auto f = gaussians(0, 2000, {{1000, 5000}});
  // The bounds lie one sigma from the apex, well inside where the slopes alone would put start and
  // end, so exact equality shows that they were forced.
  auto peaks = detect(f, parameters(), {{950, 1050}});
  ASSERT_EQ(peaks.size(), 1u);
  EXPECT_EQ(peaks[0].start, 950);
  EXPECT_NEAR(peaks[0].apex, 1000, 1);
  EXPECT_EQ(peaks[0].end, 1050);

  // No apex before the fixed end: the peak is abandoned.
  EXPECT_TRUE(detect(f, parameters(), {{800, 900}}).empty());

  // A fixed end beyond the angles ends the peak at the last angle.
  peaks = detect(f, parameters(), {{950, 5000}});
  ASSERT_EQ(peaks.size(), 1u);
  // The last sample is 1999 and the last angle needs 5 values behind it: 1999 - 5 = 1994.
  EXPECT_EQ(peaks[0].end, 1994);
}

TEST(PeakevalPeakDetector, NoCrossingAtTheFirstAngle)
{
  // Steeply rising from the first sample on: the start crossing cannot be seen there.
  AnalyticValuesWithOffset f;
  // The ramp rises by 50 per sample up to 5000 and then decays. The first angle already exceeds
  // the start limit, so it is never crossed from below and the later apex and end belong to no
  // peak.
  for (int i = 0; i < 400; ++i)
    f.values.push_back(i < 100 ? 50.0 * i : 5000 * std::exp(-(i - 100) / 30.0));
  EXPECT_TRUE(detect(f, parameters()).empty());
}
