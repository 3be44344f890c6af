/*
 * Checks that StraightBaseline writes a line from one index to another, both ends included, and
 * leaves the rest of the vector alone.
 */
#include "Peakintegration/StraightBaseline.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace peakeval;

TEST(PeakevalStraightBaseline, LineThroughBothEndsOnly)
{
  std::vector<double> bl(10, std::nan(""));
  StraightBaseline{2, 6}.draw(bl, 10, 0.3);
  EXPECT_TRUE(std::isnan(bl[1]));
  EXPECT_EQ(bl[2], 10);
  // Index 4 is halfway from 2 to 6, hence the mean of both end values.
  EXPECT_DOUBLE_EQ(bl[4], (10 + 0.3) / 2);
  EXPECT_EQ(bl[6], 0.3); // exactly the end value
  EXPECT_TRUE(std::isnan(bl[7]));

  std::vector<double> untouched(10, 1);
  StraightBaseline{6, 6}.draw(untouched, 5, 5);  // from must be before to
  StraightBaseline{8, 12}.draw(untouched, 5, 5); // beyond the end
  EXPECT_EQ(untouched, std::vector<double>(10, 1));
}
