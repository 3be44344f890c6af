/*
 * Runs the analysis on synthetic chromatograms and compares what it finds with the peaks they were
 * built from. A test fills a ChromatogramSpec, analyse turns it into file text and passes that to
 * analyseModule, and only fetches the single peak expected for a PeakID. Specs give times in
 * seconds, results give sample indexes, at 100 samples a second. A CapturedErrors stands at the
 * top of each test, before the first analysis, so that the log can be checked and stays out of the
 * next test.
 */
#include "Peakintegration/Analysis.h"
#include "SyntheticChromatogram.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace peakeval;
using namespace peakeval::synth;

namespace {

// Any polarity but 0 swaps the signs of the two angles, because a negative peak falls first and
// rises afterwards.
synth::SectionSpec section(int id, double start, double end, int polarity = 0)
{
  synth::SectionSpec s;
  s.id = id;
  s.start = start;
  s.end = end;
  s.angStart = polarity ? -3 : 3;
  s.angEnd = polarity ? 3 : -3;
  s.vecLen = 10;
  s.miHiPe = 100;
  s.miWiPe = 200;
  s.avgDepth = 5;
  s.detPeakPol = polarity;
  return s;
}

// The defaults left in place (linear coefficient and factor 1, other coefficients 0) make the
// concentration equal to the area.
ComponentSpec component(int id, double ret, int system = 1)
{
  ComponentSpec c;
  c.peakId = id;
  c.name = "C" + std::to_string(id);
  c.peakRet = ret;
  c.system = system;
  return c;
}

// Isolated peaks on a drifting, noisy baseline; a negative peak in system 2.
ChromatogramSpec isolatedPeaks()
{
  ChromatogramSpec spec;
  spec.rows = 10000;
  spec.systems[0].baseline = 1000;
  spec.systems[0].driftPerSecond = 2;
  spec.systems[0].noise = 3;
  spec.systems[0].peaks = {{20, 0.8, 8000}, {45, 1.0, 5000}, {70, 1.2, 3000}};
  spec.systems[1].baseline = 5000;
  spec.systems[1].driftPerSecond = -1;
  spec.systems[1].noise = 3;
  spec.systems[1].peaks = {{50, 1.0, -4000}};
  // Each section holds its peak with at least 5 sigmas on both sides: the one at 45 s with sigma 1
  // needs 40 to 50 s and gets 35 to 60 s.
  spec.sections[0] = {section(1, 10, 35), section(2, 35, 60), section(3, 60, 90)};
  spec.sections[1] = {section(1, 30, 70, 1)};
  ComponentSpec a = component(1, 20);
  // Together the components use each calibration term: linear, quadratic, constant and factor
  // here, cubic and height in b, the factor alone in c.
  a.linCoeff = 0.001;
  a.quadCoeff = 1e-9;
  a.intCoeff = 0.5;
  a.calFactPar = 1.1;
  ComponentSpec b = component(2, 45);
  b.calBase = 1; // calibrated on the height
  b.linCoeff = 0.01;
  b.cubCoeff = 1e-12;
  ComponentSpec c = component(3, 70);
  c.calFactPar = 0.5;
  spec.components = {a, b, c, component(4, 50, 2)};
  return spec;
}

std::shared_ptr<Analysis> analyse(const ChromatogramSpec& spec)
{
  return analyseModule(makeChromatogram(spec), spec.module);
}

// EXPECT_EQ records a wrong number of peaks and names the PeakID, but does not stop the test; with
// several peaks the first one is returned.
const AnalyzedComponent& only(const Analysis& a, int peakId)
{
  const auto& peaks = a.getResults()->at(peakId);
  EXPECT_EQ(peaks.size(), 1u) << "PeakID " << peakId;
  return peaks.front();
}

} // namespace

TEST(PeakevalAnalysis, IsolatedPeaksApexBordersAreasAndConcentrations)
{
  test::CapturedErrors errors;
  const ChromatogramSpec spec = isolatedPeaks();
  const auto analysis = analyse(spec);
  ASSERT_TRUE(analysis);
  // Entry k of both arrays belongs to PeakID k + 1: the first three peaks lie in system 0, the
  // negative one in system 1.
  const int systems[] = {0, 0, 0, 1};
  const GaussianPeak truth[] = {spec.systems[0].peaks[0], spec.systems[0].peaks[1],
                                spec.systems[0].peaks[2], spec.systems[1].peaks[0]};
  double sum = 0;
  for (int k = 0; k < 4; ++k) {
    const int id = k + 1;
    SCOPED_TRACE("PeakID " + std::to_string(id));
    const AnalyzedComponent& c = only(*analysis, id);
    const double apex = truth[k].apexSeconds * 100;
    const double sigma = truth[k].sigmaSeconds * 100;
    EXPECT_LE(std::fabs(c.MeasuredRetention - apex), 1.0);
    // The borders must lie between 2 and 5 sigmas from the apex. For PeakID 1, with apex 2000 and
    // sigma 80, the start has to fall between 1600 and 1840.
    EXPECT_LT(c.PeakStart, apex - 2 * sigma);
    EXPECT_GT(c.PeakStart, apex - 5 * sigma);
    EXPECT_GT(c.PeakEnd, apex + 2 * sigma);
    EXPECT_LT(c.PeakEnd, apex + 5 * sigma);
    // Integrated between the borders that were found, not the ideal ones, so this tests the area
    // alone and leaves the borders to the checks above.
    const double reference =
        referenceArea(spec.systems[systems[k]], c.PeakStart, c.PeakEnd, truth[k].height < 0);
    EXPECT_NEAR(c.Area, reference, 0.01 * reference);
    // Heights are reported as positive numbers for negative peaks too, hence fabs. For a height of
    // 4000 the tolerance is 200.
    EXPECT_NEAR(c.RetentionHeight, std::fabs(truth[k].height), 0.05 * std::fabs(truth[k].height));
    // The channel carries 800 tenths of a degree.
    EXPECT_DOUBLE_EQ(c.RetentionTemperature, 80);

    // Calculated from the area or height in the result itself, so a small detection error cannot
    // disturb the comparison of the calibration formula.
    const ComponentSpec& cal = spec.components[static_cast<size_t>(k)];
    const double x = cal.calBase ? c.RetentionHeight : c.Area;
    EXPECT_DOUBLE_EQ(c.ConcESTD, (cal.cubCoeff * x * x * x + cal.quadCoeff * x * x +
                                  cal.linCoeff * x + cal.intCoeff) *
                                     cal.calFactPar);
    sum += c.ConcESTD;
    // Outside the peaks the baseline is empty, under them it is drawn.
    const auto& bl = analysis->getBaseline(systems[k]);
    // NaN marks a sample without a baseline. The last sample before the peak start must still have
    // it.
    EXPECT_FALSE(std::isnan(bl[c.MeasuredRetention]));
    EXPECT_TRUE(std::isnan(bl[c.PeakStart - 1]));
  }
  // All four peaks match a component, so none may remain under -1.
  EXPECT_TRUE(analysis->getResults()->at(-1).empty());
  EXPECT_EQ(analysis->identifiedCount, 4);
  EXPECT_DOUBLE_EQ(analysis->extStdSum, sum); // both systems
  EXPECT_TRUE(analysis->ParamValid);
  EXPECT_EQ(errors.text(), "");
}

TEST(PeakevalAnalysis, SaturatedSectionIsSkipped)
{
  test::CapturedErrors errors;
  ChromatogramSpec spec = isolatedPeaks();
  // Sample 4100 is at 41 s, inside section 2 (35 to 60 s). Only the peak at 45 s may be lost.
  spec.systems[0].saturatedSamples = {4100};
  const auto analysis = analyse(spec);
  EXPECT_TRUE(analysis->getResults()->at(2).empty());
  EXPECT_EQ(analysis->getResults()->at(1).size(), 1u);
  EXPECT_EQ(analysis->getResults()->at(3).size(), 1u);
  // The message counts systems from 0 but names the section by its id.
  EXPECT_NE(errors.text().find("Saturated measurement found at 4100 in System 0, skipping section 2"),
            std::string::npos);
  // The skipped section keeps its place in the list, which is why index 1 still finds it; it just
  // has no angles.
  EXPECT_TRUE(analysis->getSections()[0][1].angles.values.empty());
}

TEST(PeakevalAnalysis, OverlappingPeaksFormOneGroupSplitAtTheValley)
{
  test::CapturedErrors errors;
  ChromatogramSpec spec;
  spec.rows = 6000;
  spec.systems[0].baseline = 2000;
  spec.systems[0].driftPerSecond = 1;
  spec.systems[0].noise = 2;
  // The apexes are 3.25 sigmas apart, so there is a dip but no return to the baseline: in the
  // middle, at 31.3 s, both peaks together still add about 2670.
  spec.systems[0].peaks = {{30, 0.8, 6000}, {32.6, 0.8, 4000}};
  spec.sections[0] = {section(1, 20, 45)};
  spec.sections[0][0].difPeGrp = 300;
  spec.components = {component(7, 30), component(8, 32.6)};
  const auto analysis = analyse(spec);

  const AnalyzedComponent& a = only(*analysis, 7);
  const AnalyzedComponent& b = only(*analysis, 8);
  const auto& groups = analysis->getPeakGroups().at(0);
  ASSERT_EQ(groups.size(), 1u);
  // The group takes the PeakID of its first member.
  EXPECT_EQ(groups[0].id, 7);
  EXPECT_EQ(groups[0].members, (std::vector<int32_t>{7, 8}));
  EXPECT_EQ(analysis->groupIdOf(a), 7);
  EXPECT_EQ(analysis->groupIdOf(b), 7);

  // Split at the lowest smoothed value between the apexes.
  EXPECT_EQ(a.PeakEnd, b.PeakStart);
  const auto& f = analysis->getSections()[0][0].filtered;
  uint32_t valley = a.MeasuredRetention;
  // The strict comparison keeps the first of several equally low samples, and the split is
  // expected exactly there.
  for (uint32_t i = a.MeasuredRetention; i <= b.MeasuredRetention; ++i)
    if (f.at(i) < f.at(valley))
      valley = i;
  EXPECT_EQ(a.PeakEnd, valley);
  // The tail of each peak pulls the apex of the other towards it, the first by about one sample
  // and the smaller second by about two.
  EXPECT_LE(std::fabs(a.MeasuredRetention - 3000.0), 1);
  EXPECT_LE(std::fabs(b.MeasuredRetention - 3260.0), 2);

  // One straight baseline under both, from the first start to the last end.
  const auto& bl = analysis->getBaseline(0);
  // The line is read at the valley, where a separate baseline for each peak would meet the signal
  // instead of passing below it.
  const double expected = f.at(a.PeakStart) + (f.at(b.PeakEnd) - f.at(a.PeakStart)) *
                                                  (valley - a.PeakStart) / (b.PeakEnd - a.PeakStart);
  EXPECT_NEAR(bl[valley], expected, 1e-9);
  // The sum is compared, so the result does not depend on how the overlap is shared between the
  // two peaks.
  const double total = referenceArea(spec.systems[0], a.PeakStart, b.PeakEnd, false);
  EXPECT_NEAR(a.Area + b.Area, total, 0.01 * total);
}

TEST(PeakevalAnalysis, DoubtfulSectionsAreSkippedOrTruncated)
{
  test::CapturedErrors errors;
  ChromatogramSpec spec;
  // 3000 rows are 30 s, the limit that sections 2 and 5 run into.
  spec.rows = 3000;
  spec.systems[0].peaks = {{10, 0.5, 3000}, {28.5, 0.3, 3000}};
  auto reversed = section(1, 12, 8);
  auto atEnd = section(2, 30, 40);            // starts at the last sample + 1
  auto noVector = section(3, 5, 15);
  noVector.vecLen = 0;
  auto tooShort = section(4, 0, 0.05);        // no margin before it: 15 values, 2 x 10 needed
  auto truncated = section(5, 25, 35);        // reaches past the data
  spec.sections[0] = {reversed, atEnd, noVector, tooShort, truncated};
  spec.components = {component(1, 28.5)};
  const auto analysis = analyse(spec);
  EXPECT_FALSE(analysis->ParamValid);
  const auto& kept = analysis->getSections()[0];
  // Sections dropped for their limits or length leave the list altogether, unlike a saturated one,
  // so the truncated section is now at index 0.
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(kept[0].id, 5);
  EXPECT_EQ(kept[0].endIndex, 3000);
  EXPECT_EQ(only(*analysis, 1).sectionId, 5); // the truncated section is analysed to its end
  const std::string log = errors.text();
  // This message gives seconds as in the file, while the next two give samples: 30 s is 3000 and
  // 35 s is 3500.
  EXPECT_NE(log.find("Section start 12.000000, bigger or equal to section end 8.000000, skipping section"),
            std::string::npos);
  EXPECT_NE(log.find("Section start: 3000 exceeds measurement time 3000, skipping section."),
            std::string::npos);
  EXPECT_NE(log.find("Section end: 3500 exceeds measurement time 3000, truncating section."),
            std::string::npos);
  EXPECT_NE(log.find("Section 3 too short for vector length 0, skipping section"), std::string::npos);
  EXPECT_NE(log.find("Section 4 too short for vector length 10, skipping section"), std::string::npos);

  // An end exactly at the number of samples is accepted without a warning.
  test::CapturedErrors quiet;
  // quiet has taken over the error stream from errors, so it sees only this second run. 30 s times
  // 100 is exactly the 3000 rows.
  spec.sections[0] = {section(1, 25, 30)};
  const auto exact = analyse(spec);
  EXPECT_TRUE(exact->ParamValid);
  EXPECT_EQ(quiet.text(), "");
}

TEST(PeakevalAnalysis, SmoothingWindowZeroEndsTheRun)
{
  test::CapturedErrors errors;
  ChromatogramSpec spec = isolatedPeaks();
  spec.sections[0][0].avgDepth = 0;
  // An exception of another type is not caught here and fails the test as well.
  try {
    analyse(spec);
    FAIL() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("windowSize is 0"), std::string::npos);
  }
}

TEST(PeakevalAnalysis, LowAndNarrowPeaksAreRemoved)
{
  test::CapturedErrors errors;
  ChromatogramSpec spec = isolatedPeaks();
  // A first run with the normal limits supplies the measured height and width from which the
  // stricter limits are derived, so no fixed numbers have to match the detection.
  const auto reference = analyse(spec);
  const double heightA = only(*reference, 1).RetentionHeight;
  const auto& c = only(*reference, 3);
  // A sample lasts 10 ms, so a peak of 500 samples is 5000 ms wide.
  const double widthC = (c.PeakEnd - c.PeakStart) * 10.0; // ms

  // A minimum height just above the final height of A, but within 90 % of it at detection.
  spec.sections[0][0].miHiPe = heightA * 1.02;
  // A minimum width just above the width of C.
  spec.sections[0][2].miWiPe = widthC + 10;
  const auto strict = analyse(spec);
  EXPECT_TRUE(strict->getResults()->at(1).empty());
  EXPECT_TRUE(strict->getResults()->at(3).empty());
  // The peak of the unchanged section 2 shows that the limits act per section; with PeakID 4 of
  // the other system two identified peaks remain.
  EXPECT_EQ(strict->getResults()->at(2).size(), 1u);
  EXPECT_EQ(strict->identifiedCount, 2);
}
