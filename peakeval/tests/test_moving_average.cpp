#include "Peakintegration/MovingAverage.h"

#include <gtest/gtest.h>

using namespace peakeval;

TEST(PeakevalMovingAverage, WindowsShrinkAtTheChannelEnds)
{
  const std::vector<int32_t> x{1, 2, 4, 8, 16, 32, 64};
  // Reference: mean over the existing samples i - (w + 1) / 2 + 1 ... i + w / 2.
  for (int w : {1, 2, 3, 4, 5, 8, 100}) {
    const auto out = MovingAverage{w}.apply(x, 0, 7);
    ASSERT_EQ(out.values.size(), 7u);
    for (int i = 0; i < 7; ++i) {
      double sum = 0;
      int count = 0;
      for (int j = i - (w + 1) / 2 + 1; j <= i + w / 2; ++j) {
        if (j >= 0 && j < 7) {
          sum += x[j];
          ++count;
        }
      }
      EXPECT_DOUBLE_EQ(out.values[i], sum / count) << "w=" << w << " i=" << i;
    }
  }
  EXPECT_DOUBLE_EQ(MovingAverage{5}.apply(x, 0, 1).values[0], (1 + 2 + 4) / 3.0);
  EXPECT_DOUBLE_EQ(MovingAverage{4}.apply(x, 3, 4).values[0], (4 + 8 + 16 + 32) / 4.0);
}

TEST(PeakevalMovingAverage, SubRangeKeepsItsOffset)
{
  std::vector<int32_t> x(1000);
  for (size_t i = 0; i < x.size(); ++i)
    x[i] = static_cast<int32_t>(i * 3);
  const auto part = MovingAverage{7}.apply(x, 100, 200);
  EXPECT_EQ(part.offset, 100);
  ASSERT_EQ(part.values.size(), 100u);
  EXPECT_DOUBLE_EQ(part.at(150), 450); // a linear signal is unchanged inside
  EXPECT_TRUE(MovingAverage{7}.apply(x, 5, 5).values.empty());
  // A window far larger than the channel averages all of it.
  EXPECT_DOUBLE_EQ(MovingAverage{2000000000}.apply(x, 0, 1).values[0], 1498.5);
}
