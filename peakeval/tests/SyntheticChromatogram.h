#pragma once

// Synthetic chromatograms for tests and benchmarks: Gaussian peaks on a drifting baseline
// with deterministic noise, written in the chromatogram file format.

#include <cstdint>
#include <string>
#include <vector>

namespace peakeval::synth {

struct GaussianPeak {
  double apexSeconds = 0;
  double sigmaSeconds = 1;
  double height = 1000; // negative for a negative peak
};

struct SystemSignal {
  double baseline = 1000;     // signal at t = 0
  double driftPerSecond = 0;  // linear drift
  double noise = 0;           // uniform noise amplitude (+-)
  int32_t temperature = 800;  // temperature channel, tenths of a degree
  std::vector<GaussianPeak> peaks;
  std::vector<size_t> saturatedSamples; // samples set to the saturation value
};

struct SectionSpec {
  int id = 1;
  double start = 0, end = 0;
  double angStart = 5, angEnd = -5;
  int vecLen = 10;
  double miHiPe = 50;
  double miWiPe = 100;
  int avgDepth = 5;
  double difPeGrp = 0;
  int detPeakPol = 0;
  int gradCorr = 1; // -1 leaves the key out
};

struct ComponentSpec {
  int peakId = 1;
  std::string name = "C";
  double peakRet = 0, retTolLef = 2, retTolRig = 2;
  int system = 1;
  int calBase = 0;
  double conc = 1, calFactPar = 1;
  double linCoeff = 1, quadCoeff = 0, cubCoeff = 0, intCoeff = 0;
  bool fixed = false;
  double fixStart = 0, fixEnd = 0;
};

struct ChromatogramSpec {
  int module = 1;       // module digit of the section names
  size_t rows = 10000;  // samples, 10 ms each
  SystemSignal systems[2];
  std::vector<SectionSpec> sections[2];
  std::vector<ComponentSpec> components;
  uint32_t seed = 1;
};

// Noise-free signal value of a system at sample i.
double idealSignal(const SystemSignal& system, double sample);
// Measurement channel of a system, noise and saturation included.
std::vector<int32_t> measurement(const SystemSignal& system, size_t rows, uint32_t seed);
// The chromatogram file text.
std::string makeChromatogram(const ChromatogramSpec& spec);
// Appends only the sections of one module (no [Device] block), for files with several modules.
void appendModule(std::string& text, const ChromatogramSpec& spec);

// Trapezoid area of the noise-free signal above the straight line through its values at
// start and end (samples), the reference for a detected peak.
double referenceArea(const SystemSignal& system, int64_t start, int64_t end, bool negative);

} // namespace peakeval::synth
