/*
 * Checks that the correction removes the straight slope between two samples, addressed by sample
 * number, from all values.
 */
#include "Peakintegration/GradientCorrection.h"

#include <gtest/gtest.h>

using namespace peakeval;

TEST(PeakevalGradientCorrection, StartAndEndBecomeEqual)
{
  AnalyticValuesWithOffset f;
  f.offset = 10;
  for (int i = 10; i < 40; ++i)
    f.values.push_back(100 + 2.0 * i + (i == 25 ? 50 : 0));
  GradientCorrection{15, 35}.apply(f);
  EXPECT_DOUBLE_EQ(f.at(15), f.at(35));
  EXPECT_DOUBLE_EQ(f.at(10), f.at(15)); // the margins are corrected too
  // The step was 52 before, 2 of it slope; the spike must survive.
  EXPECT_DOUBLE_EQ(f.at(25) - f.at(24), 50);
}

TEST(PeakevalGradientCorrection, EndBeyondTheValuesUsesTheLastSample)
{
  AnalyticValuesWithOffset f;
  f.offset = 0;
  for (int i = 0; i < 20; ++i)
    f.values.push_back(3.0 * i);
  // Sample 19 is the last. Everything levels at sample 5: 3 * 5 = 15.
  GradientCorrection{5, 20}.apply(f); // a section that reaches the end of the data
  for (double v : f.values)
    EXPECT_NEAR(v, 15, 1e-12);
}
