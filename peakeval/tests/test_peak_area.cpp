/*
 * Checks that integration counts only the area on the peak's own side of the baseline and reports
 * data lying on the other side.
 */
#include "Peakintegration/PeakArea.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace peakeval;

TEST(PeakevalPeakArea, StripsOnThePeaksSideOnly)
{
  test::CapturedErrors errors;
  // Samples are one step apart. {4, -1} crosses zero after 4/5 of the step, leaving a triangle of
  // 0.8 * 4 / 2 = 1.6.
  const struct {
    std::vector<double> d;
    double area;
  } cases[] = {
      {{0, 2, 4, 2, 0}, 8},
      {{-2, 2}, 0.5},  // only the triangle above the crossing
      {{2, -2}, 0.5},
      {{4, -1}, 16.0 / 5 / 2},
      {{1}, 0},
      {{}, 0},
  };
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(PeakArea{0}.integrate(c.d), c.area);
  EXPECT_EQ(errors.text(), "");
}

TEST(PeakevalPeakArea, BaselineOnTheWrongSideOrMissingIsReported)
{
  test::CapturedErrors errors;
  // The message does not stop the integration: the part above zero is still returned.
  EXPECT_EQ(PeakArea{0}.integrate({-1, -1, 2}), 2 * 2 / 3.0 / 2);
  EXPECT_NE(errors.text().find("Baseline abow data for positive peak!"), std::string::npos);
  EXPECT_EQ(PeakArea{1}.integrate({std::nan(""), 1}), 0);
  EXPECT_NE(errors.text().find("Baseline below data for negative peak!"), std::string::npos);
}
