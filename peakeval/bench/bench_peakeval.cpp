// Speed of the whole program run (read, analyse, write) on synthetic chromatograms, plain and
// gzip output, how it grows with the row count, and a comparison with a SciPy pipeline on the
// same file.

#include "Log.h"
#include "MainRun.h"
#include "SyntheticChromatogram.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace peakeval;

namespace {

// rows samples (10 ms each), two systems, five sections per system, three peaks per section.
synth::ChromatogramSpec benchSpec(size_t rows)
{
  synth::ChromatogramSpec spec;
  spec.module = 1;
  spec.rows = rows;
  const double seconds = static_cast<double>(rows) / 100;
  const double width = seconds / 5;
  int peakId = 1;
  for (int s = 0; s < 2; ++s) {
    spec.systems[s].baseline = s ? 5000 : 1000;
    spec.systems[s].driftPerSecond = s ? -0.5 : 0.5;
    spec.systems[s].noise = 3;
    for (int k = 0; k < 5; ++k) {
      synth::SectionSpec section;
      section.id = k + 1;
      section.start = k * width;
      section.end = (k + 1) * width;
      section.miWiPe = 200;
      section.difPeGrp = 300;
      if (s == 1) {
        section.detPeakPol = 1;
        section.angStart = -5;
        section.angEnd = 5;
      }
      spec.sections[s].push_back(section);
      for (int p = 1; p <= 3; ++p) {
        const double apex = section.start + width * p / 4;
        spec.systems[s].peaks.push_back({apex, 1.0, (s ? -1.0 : 1.0) * (2000 + 1000 * p)});
        synth::ComponentSpec c;
        c.peakId = peakId++;
        c.name = "P" + std::to_string(c.peakId);
        c.peakRet = apex;
        c.system = s + 1;
        spec.components.push_back(c);
      }
    }
  }
  return spec;
}

const std::string& hourInput()
{
  static const std::string text = synth::makeChromatogram(benchSpec(360000));
  return text;
}

fs::path outputPath(const char* name)
{
  return fs::temp_directory_path() / (std::string("peakeval_bench_") + std::to_string(::getpid()) + name);
}

int runOnce(const std::string& input, const std::vector<std::string>& args)
{
  std::istringstream in(input);
  std::ostringstream out, err;
  RunEnvironment env{in, out, err};
  std::vector<const char*> argv{"peakeval"};
  for (const auto& a : args)
    argv.push_back(a.c_str());
  const int code = runPeakeval(static_cast<int>(argv.size()), argv.data(), env);
  setErrorStream(nullptr);
  resetLogState();
  return code;
}

void runHour(benchmark::State& state, bool gzip)
{
  const std::string& input = hourInput(); // generated before the timing starts
  const fs::path out = outputPath(gzip ? ".chr.gz" : ".chr");
  std::vector<std::string> args{"-O", out.string()};
  if (gzip)
    args.push_back("-Z");
  for (auto _ : state) {
    if (runOnce(input, args) != 0)
      state.SkipWithError("peakeval run failed");
  }
  state.counters["rows/s"] = benchmark::Counter(360000.0 * static_cast<double>(state.iterations()),
                                                benchmark::Counter::kIsRate);
  state.counters["output_MB"] = static_cast<double>(fs::file_size(out)) / 1e6;
  fs::remove(out);
}

void BM_HourPlain(benchmark::State& state) { runHour(state, false); }
void BM_HourGzip(benchmark::State& state) { runHour(state, true); }
BENCHMARK(BM_HourPlain)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_HourGzip)->Unit(benchmark::kMillisecond)->UseRealTime();

// Time against the row count: the analysis is linear in the samples.
void BM_RowScaling(benchmark::State& state)
{
  const std::string input = synth::makeChromatogram(benchSpec(static_cast<size_t>(state.range(0))));
  const fs::path out = outputPath(".scaling.chr");
  for (auto _ : state) {
    if (runOnce(input, {"-O", out.string()}) != 0)
      state.SkipWithError("peakeval run failed");
  }
  state.SetComplexityN(state.range(0));
  fs::remove(out);
}
BENCHMARK(BM_RowScaling)
    ->RangeMultiplier(2)
    ->Range(22500, 360000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Complexity(benchmark::oN);

// peakeval (whole run: read, analysis, result file) against the SciPy pipeline of
// scipy_peaks.py (smoothing, find_peaks, trapezoid areas, peak-table match; its reading
// excluded) on the same file of 360,000 and 3.6 million rows. speedup = SciPy time /
// peakeval time (the goal is at least 3), both measured in this run.
void BM_VersusSciPy(benchmark::State& state)
{
  const size_t rows = static_cast<size_t>(state.range(0));
  const fs::path in = outputPath(".scipy_in.chr");
  const fs::path out = outputPath(".scipy_out.chr");
  {
    std::ofstream f(in, std::ios::binary);
    f << (rows == 360000 ? hourInput() : synth::makeChromatogram(benchSpec(rows)));
  }
  double peakevalSeconds = 0, scipySeconds = 0;
  long scipyPeaks = 0;
  for (auto _ : state) {
    const auto begin = std::chrono::steady_clock::now();
    runOnce("", {"-I", in.string(), "-O", out.string()});
    peakevalSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();

    const std::string command =
        "/usr/bin/python3 '" PEAKEVAL_SCIPY_SCRIPT "' '" + in.string() + "' 2>/dev/null";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe || std::fscanf(pipe, "%lf %ld", &scipySeconds, &scipyPeaks) != 2) {
      if (pipe)
        ::pclose(pipe);
      state.SkipWithError("SciPy not available (Debian package python3-scipy)");
      break;
    }
    ::pclose(pipe);
  }
  state.counters["peakeval_s"] = peakevalSeconds;
  state.counters["scipy_s"] = scipySeconds;
  state.counters["scipy_peaks"] = static_cast<double>(scipyPeaks);
  state.counters["speedup"] = peakevalSeconds > 0 ? scipySeconds / peakevalSeconds : 0;
  fs::remove(in);
  fs::remove(out);
}
BENCHMARK(BM_VersusSciPy)
    ->Arg(360000)
    ->Arg(3600000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

BENCHMARK_MAIN();
