/*
 * Checks SlopeAngle::at on a ramp with known angles, then checks fill against at for a short and a
 * long output. Sample indices count from f.offset, and both need the slope's full length on either
 * side of a sample.
 */
#include "Peakintegration/SlopeAngle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace peakeval;

TEST(PeakevalSlopeAngle, SumOfBackwardAndForwardAngle)
{
  AnalyticValuesWithOffset f;
  f.offset = 0;
  for (int i = 0; i < 30; ++i)
    f.values.push_back(i < 15 ? 10.0 * i : 150.0);
  // Length 5 needs samples i - 5 to i + 5. With indices 0 to 29, sample 24 just fits and 26
  // throws.
  const SlopeAngle slope{5};
  // Rising by 10 per sample: each slope is 10 * 5 / 100 / 5 = 0.1.
  EXPECT_NEAR(slope.at(f, 8), 2 * std::atan(0.1) * 180 / M_PI, 1e-12);
  // Sample 15 ends the ramp, so just the backward angle counts.
  EXPECT_NEAR(slope.at(f, 15), std::atan(0.1) * 180 / M_PI, 1e-12);
  EXPECT_DOUBLE_EQ(slope.at(f, 24), 0);
  EXPECT_THROW(slope.at(f, 26), std::runtime_error);
}

// fill gives at()'s values bit for bit, on one thread and on several.
TEST(PeakevalSlopeAngle, FillGivesTheSameAngles)
{
  for (const int count : {3, 600000}) {
    AnalyticValuesWithOffset f;
    f.offset = 40;
    // The 14 extra values are 7 on each side, so 47 is the first sample with enough before it and
    // 46 throws.
    for (int i = 0; i < count + 14; ++i)
      f.values.push_back(std::sin(i * 0.001) * 5000 + (i % 13) * 0.37);
    const SlopeAngle slope{7};
    std::vector<double> out(static_cast<size_t>(count));
    slope.fill(f, 47, out.data(), out.size());
    size_t differing = 0;
    for (int r = 0; r < count; ++r)
      differing += out[static_cast<size_t>(r)] != slope.at(f, 47 + r);
    EXPECT_EQ(differing, 0u) << count;
    EXPECT_THROW(slope.fill(f, 46, out.data(), out.size()), std::runtime_error);
  }
}
