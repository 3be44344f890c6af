/*
 * Constructs components, sections and a whole method, some from deliberately odd values, and
 * checks what is stored and what is reported. Constructors repair doubtful input instead of
 * refusing it, so each repair is checked twice: in the field and in the text gathered by
 * CapturedErrors, which has to exist before the object is built. The last test fills a Method in
 * mixed order, queries its windows and prepares a result map from it.
 */
#include "Peakintegration/Method.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace peakeval;

namespace {
// The four coefficients and the factor all differ, so a swapped or dropped one changes the
// calibration result.
HDXComponent component(int id, double ret, double left, double right, int system = 0,
                       bool fix = false, double fixStart = 0, double fixEnd = 0)
{
  CalibrationBlock cal;
  cal.multiLevel = true;
  cal.LinCoeff = 2;
  cal.QuadCoeff = 0.5;
  cal.CubCoeff = 0.01;
  cal.IntCoeff = 3;
  cal.CalFactPar = 1.5;
  return HDXComponent(id, "C" + std::to_string(id), ret, left, right, system, cal, 0, fix,
                      fixStart, fixEnd);
}
} // namespace

TEST(PeakevalMethod, ComponentCorrectsDoubtfulParameters)
{
  test::CapturedErrors errors;
  // Signs are dropped before the limit applies: the left tolerance -12 becomes 12 and is then cut
  // to the retention time 10, so the window cannot begin before time 0.
  const HDXComponent c = component(1, -10, -12, -1);
  EXPECT_DOUBLE_EQ(c.PeakRet, 10);
  EXPECT_DOUBLE_EQ(c.RetTolLef, 10); // limited to PeakRet
  EXPECT_DOUBLE_EQ(c.RetTolRig, 1);
  const std::string log = errors.text();
  EXPECT_NE(log.find("Skipping sign of retention time parameter"), std::string::npos);
  EXPECT_NE(log.find("Skipping sign of retention left tolerance parameter"), std::string::npos);
  EXPECT_NE(log.find("Skipping sign of retention right tolerance parameter"), std::string::npos);
  EXPECT_NE(log.find("Limiting retention left tolerance to 10.000000"), std::string::npos);

  const HDXComponent equal = component(2, 10, 1, 1, 0, true, 5, 5);
  EXPECT_FALSE(equal.FixStartEnd); // equal start and end count as wrong order
  EXPECT_EQ(equal.FixStart, 0);
  EXPECT_NE(errors.text().find("Fix start (5.000000) has to be smaller than fix end (5.000000)"),
            std::string::npos);
}

TEST(PeakevalMethod, ExternalStandardIsThePolynomialTimesTheFactor)
{
  test::CapturedErrors errors;
  HDXComponent c = component(1, 10, 1, 1);
  const double x = 40;
  EXPECT_DOUBLE_EQ(c.calcExternalStandard(x), (0.01 * x * x * x + 0.5 * x * x + 2 * x + 3) * 1.5);
  // Without the multi-level flag the coefficients are left unused although they are still set; the
  // result is 0 and a message.
  c.multiLevel = false;
  EXPECT_EQ(c.calcExternalStandard(x), 0);
  EXPECT_NE(errors.text().find("No MultiLvl Calibration Points"), std::string::npos);
}

TEST(PeakevalMethod, SectionStoresMagnitudesAndSampleCounts)
{
  test::CapturedErrors errors;
  // Magnitudes are taken first, then cut to whole numbers: 1.239 * 100 = 123.9 gives 123, 25 / 10
  // gives 2 and 1234 / 10 gives 123.
  const Section s(1, -1.239, 5, 3, -3, 10, 5, -25, 5, -1234, 0, true);
  EXPECT_DOUBLE_EQ(s.Start, 1.239);
  EXPECT_EQ(s.startIndex, 123);
  EXPECT_EQ(s.minWidth, 2);
  EXPECT_EQ(s.groupDistance, 123);
  const std::string log = errors.text();
  EXPECT_NE(log.find("Skipping sign of section start time parameter"), std::string::npos);
  EXPECT_EQ(log.find("section end time"), std::string::npos);
  EXPECT_NE(log.find("Skipping sign of minimal peak width parameter"), std::string::npos);
  EXPECT_NE(log.find("Skipping sign of 'peaks grouped if closer' parameter"), std::string::npos);

  test::CapturedErrors quiet;
  // -0.0 carries a sign bit but is not less than zero, so it must not count as a negative
  // parameter.
  const Section minusZero(1, -0.0, 5, 3, -3, 10, 5, 25, 5, 0, 0, true);
  EXPECT_EQ(quiet.text(), "");
}

TEST(PeakevalMethod, WindowsAndResultMap)
{
  test::CapturedErrors errors;
  Method m;
  // Added out of order on purpose: the list has to come out sorted by retention time, with 1
  // before 2 at the shared time 10 as they were added.
  m.addComponent(component(3, 30, 2, 2));
  m.addComponent(component(1, 10, 2, 2));
  m.addComponent(component(2, 10, 2, 2, 1));
  m.addComponent(component(4, 20, 2, 2, 0, true, 18, 22));
  ASSERT_EQ(m.components.size(), 4u);
  EXPECT_EQ(m.components[0].PeakID, 1);
  EXPECT_EQ(m.components[1].PeakID, 2);

  auto ids = [](const std::vector<HDXComponent>& v) {
    std::vector<int> out;
    for (const auto& c : v)
      out.push_back(c.PeakID);
    return out;
  };
  // With retention 10 and tolerances of 2 the window is 8 to 12. Component 2 has the same window
  // but belongs to system 1, so it must not appear here.
  EXPECT_EQ(ids(m.getComponentsInWindow(9, 0)), std::vector<int>{1});
  EXPECT_EQ(ids(m.getComponentsInWindow(8, 0)), std::vector<int>{}); // bounds are strict
  EXPECT_EQ(ids(m.getComponentsInWindow(12, 0)), std::vector<int>{});
  EXPECT_EQ(ids(m.getComponentsInWindow(10, 1)), std::vector<int>{2});
  // The lower bound is inclusive, unlike the upper one: a fixed start of 18 fits a section
  // starting at 18.
  EXPECT_EQ(ids(m.getFixedComponents(0, 18, 22.5)), std::vector<int>{4});
  EXPECT_EQ(ids(m.getFixedComponents(0, 18, 22)), std::vector<int>{}); // FixEnd < sectionEnd

  ResultMap results;
  // A leftover peak shows that initResultMap empties existing lists. The five keys are the four
  // component ids and -1, which collects unknown peaks.
  results[3].push_back(AnalyzedComponent{});
  m.initResultMap(results);
  EXPECT_EQ(results.size(), 5u);
  EXPECT_TRUE(results[3].empty());
  EXPECT_TRUE(results.count(-1));
}
