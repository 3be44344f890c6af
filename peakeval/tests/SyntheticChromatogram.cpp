/*
 * Builds chromatogram text from a spec. makeChromatogram writes a device block and lets
 * appendModule add one module's sections, whose data rows come from measurement: idealSignal plus
 * seeded noise and saturation. referenceArea integrates the same idealSignal without noise, so a
 * test can hold a result against the signal its data was made from. Nothing but the spec enters
 * the text, so equal specs give equal text.
 */
#include "SyntheticChromatogram.h"

#include <cmath>
#include <random>

namespace peakeval::synth {

// The peaks simply add up, so close ones overlap. With baseline 1000, drift 2 and a peak of 8000
// at 20 s, sample 2000 gives 1000 + 2 * 20 + 8000 = 9040.
double idealSignal(const SystemSignal& system, double sample)
{
  const double t = sample / 100.0;
  double v = system.baseline + system.driftPerSecond * t;
  for (const auto& p : system.peaks) {
    // Distance from the apex in sigmas, so sigmaSeconds must not be 0. One sigma away a peak still
    // adds about 0.607 of its height.
    const double x = (t - p.apexSeconds) / p.sigmaSeconds;
    v += p.height * std::exp(-0.5 * x * x);
  }
  return v;
}

std::vector<int32_t> measurement(const SystemSignal& system, size_t rows, uint32_t seed)
{
  // One number is drawn per sample even when the noise is 0, so the noise of a sample depends only
  // on the seed and its index, not on the number of rows.
  std::mt19937 rng(seed);
  std::vector<int32_t> values(rows);
  for (size_t i = 0; i < rows; ++i) {
    // Uniform in [-noise, noise], independent of the library's distributions.
    const double u = static_cast<double>(rng()) / 4294967295.0 * 2 - 1;
    values[i] = static_cast<int32_t>(std::lround(idealSignal(system, static_cast<double>(i)) +
                                                 u * system.noise));
  }
  // Set after the noise, so that these samples hold exactly the saturation value. Indexes beyond
  // the rows are ignored.
  for (size_t i : system.saturatedSamples) {
    if (i < rows)
      values[i] = 0x7FFFFF;
  }
  return values;
}

// The step is one sample, so the area is in signal units times samples, not seconds. Distances 0,
// 4, 0 from the line give 2 + 2 = 4.
double referenceArea(const SystemSignal& system, int64_t start, int64_t end, bool negative)
{
  const double a = idealSignal(system, static_cast<double>(start));
  const double b = idealSignal(system, static_cast<double>(end));
  double area = 0;
  double previous = 0;
  for (int64_t i = start; i <= end; ++i) {
    const double base = a + (b - a) * static_cast<double>(i - start) / static_cast<double>(end - start);
    double d = idealSignal(system, static_cast<double>(i)) - base;
    // Turns a negative peak over, so that its area comes out positive too.
    if (negative)
      d = -d;
    // The first sample has no left neighbour and only sets previous.
    if (i > start)
      area += (previous + d) / 2;
    previous = d;
  }
  return area;
}

namespace {
std::string num(double v)
{
  char text[64];
  // 15 significant digits give back a decimal such as 32.6 as it was written in the spec, and
  // whole numbers without a decimal point.
  std::snprintf(text, sizeof text, "%.15g", v);
  return text;
}
} // namespace

void appendModule(std::string& text, const ChromatogramSpec& spec)
{
  const std::string prefix = "[HDX" + std::to_string(spec.module) + ".";
  // With module 1, section("Run") appends the line [HDX1.Run].
  auto section = [&](const std::string& name) { text += prefix + name + "]\n"; };
  section("Run");
  text += "Type=A\nRunNumber=17\nModuleNumber=" + std::to_string(spec.module) +
          "\nStreamNumber=2\n";
  section("System");
  // The integer division gives whole seconds at 100 samples a second: 70001 rows become 700.
  text += "MwVers=3\nCarrierGas=1\nMeasurementTime=" + std::to_string(spec.rows / 100) +
          "\nSerialnumber=123456\nCount=42\nProductCode=HDXA-B-C-DE-FG-H-IJ-KL-M-NO\n"
          "EPCPressCarrierSet=150\nEPCPressCarrierCur=149\nEPCTemp=40\nOnboard1=1\n"
          "Onboard2=2\nTempAnalytik=60\nCRC=4711\n";
  for (int n = 1; n <= 2; ++n) {
    section("Analytik" + std::to_string(n));
    text += "TempTCD=80\nTempInj=70\nTempVarMin=50\nTempVarStandby=40\nInj1Time=100\n"
            "TimeInject1=20\nInj1Mode=1\nTimeHeatdelay=5\nRise_1=3\nTempPlateau_1=90\n"
            "HoldTemp=85\nTimeHeatMore=7\n";
  }
  // Entries are numbered by their place in the list, whatever their PeakID: a first component with
  // PeakID 7 is still PeakTableEntry1.
  int k = 1;
  for (const auto& c : spec.components) {
    section("PeakTableEntry" + std::to_string(k++));
    text += "PeakID=" + std::to_string(c.peakId) + "\nName=" + c.name + "\nPeakRet=" +
            num(c.peakRet) + "\nRetTolLef=" + num(c.retTolLef) + "\nRetTolRig=" +
            num(c.retTolRig) + "\nSystem=" + std::to_string(c.system) +
            "\nCalBase=" + std::to_string(c.calBase) + "\nConc=" + num(c.conc) +
            "\nCalFactPar=" + num(c.calFactPar) + "\nLinCoeff=" + num(c.linCoeff) +
            "\nQuadCoeff=" + num(c.quadCoeff) + "\nCubCoeff=" + num(c.cubCoeff) +
            "\nIntCoeff=" + num(c.intCoeff) + "\n";
    // Without fixed the three keys are absent, and fixStart and fixEnd have no effect.
    if (c.fixed)
      text += "FixStartEnd=1\nFixStart=" + num(c.fixStart) + "\nFixEnd=" + num(c.fixEnd) + "\n";
  }
  // Systems count from 0 here and from 1 in the file. The section number is the id of the spec, so
  // two sections of a system need different ids to get different names.
  for (int s = 0; s < 2; ++s) {
    for (const auto& p : spec.sections[s]) {
      section("System" + std::to_string(s + 1) + ".Section" + std::to_string(p.id));
      text += "Start=" + num(p.start) + "\nEnd=" + num(p.end) + "\nAngStart=" + num(p.angStart) +
              "\nAngEnd=" + num(p.angEnd) + "\nVecLen=" + std::to_string(p.vecLen) +
              "\nMiHiPe=" + num(p.miHiPe) + "\nMiWiPe=" + num(p.miWiPe) +
              "\nAVGDepth=" + std::to_string(p.avgDepth) + "\nDifPeGrp=" + num(p.difPeGrp) +
              "\nDetPeakPol=" + std::to_string(p.detPeakPol) + "\n";
      if (p.gradCorr >= 0)
        text += "GradCorr=" + std::to_string(p.gradCorr) + "\n";
    }
  }
  const auto meas1 = measurement(spec.systems[0], spec.rows, spec.seed);
  // Another seed, so that the two systems do not carry the same noise.
  const auto meas2 = measurement(spec.systems[1], spec.rows, spec.seed + 1);
  section("Data");
  const std::string t1 = std::to_string(spec.systems[0].temperature);
  const std::string t2 = std::to_string(spec.systems[1].temperature);
  // Module 0 has no title line. The values are widened before the minus sign, as the lowest
  // int32_t has no positive counterpart. A first row can read 0 800 -1000 800 -1000.
  if (spec.module == 0) {
    // Module 0 rows: a running number, and both measurements negated.
    for (size_t i = 0; i < spec.rows; ++i)
      text += std::to_string(i) + " " + t1 + " " + std::to_string(-static_cast<int64_t>(meas1[i])) +
              " " + t2 + " " + std::to_string(-static_cast<int64_t>(meas2[i])) + "\n";
  } else {
    text += "System1.Temp\tSystem1.MeasData\tSystem2.Temp\tSystem2.MeasData\n";
    for (size_t i = 0; i < spec.rows; ++i)
      text += t1 + "\t" + std::to_string(meas1[i]) + "\t" + t2 + "\t" +
              std::to_string(meas2[i]) + "\n";
  }
}

std::string makeChromatogram(const ChromatogramSpec& spec)
{
  std::string text = "[Device]\nDeviceSeries=RQT\nDeviceType=zenoRail\n";
  appendModule(text, spec);
  return text;
}

} // namespace peakeval::synth
