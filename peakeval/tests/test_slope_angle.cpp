#include "Peakintegration/SlopeAngle.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace peakeval;

TEST(PeakevalSlopeAngle, SumOfBackwardAndForwardAngle)
{
  AnalyticValuesWithOffset f;
  f.offset = 0;
  for (int i = 0; i < 30; ++i)
    f.values.push_back(i < 15 ? 10.0 * i : 150.0);
  const SlopeAngle slope{5};
  // Rising by 10 per sample: each slope is 10 * 5 / 100 / 5 = 0.1.
  EXPECT_NEAR(slope.at(f, 8), 2 * std::atan(0.1) * 180 / M_PI, 1e-12);
  EXPECT_NEAR(slope.at(f, 15), std::atan(0.1) * 180 / M_PI, 1e-12);
  EXPECT_DOUBLE_EQ(slope.at(f, 24), 0);
  EXPECT_THROW(slope.at(f, 26), std::runtime_error);
}
