// Speed of the whole program run (read, analyse, write) on synthetic chromatograms, plain and
// gzip output, how it grows with the row count, and its reading and analysis against a SciPy
// pipeline's on the same file.

#include "Log.h"
#include "MainRun.h"
#include "SyntheticChromatogram.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <spawn.h>
#include <sstream>
#include <sys/resource.h>
#include <sys/wait.h>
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

// A program run with its standard output captured and standard input and error closed to it:
// exit status, output and peak resident memory (kilobytes).
struct ChildRun {
  int status = -1;
  std::string out;
  long peakKB = 0;
};

ChildRun runChild(const std::vector<std::string>& args)
{
  ChildRun run;
  int pipeFds[2];
  if (::pipe(pipeFds) != 0)
    return run;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
  posix_spawn_file_actions_addclose(&actions, pipeFds[1]);
  std::vector<char*> argv;
  for (const auto& a : args)
    argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = -1;
  const int spawned = ::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipeFds[1]);
  if (spawned == 0) {
    char buffer[4096];
    for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;)
      run.out.append(buffer, static_cast<size_t>(n));
    rusage usage{};
    int status = 0;
    if (::wait4(pid, &status, 0, &usage) == pid) {
      run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      run.peakKB = usage.ru_maxrss;
    }
  }
  ::close(pipeFds[0]);
  return run;
}

// The reading and analysis of the main run (readAndAnalyse, as the program does them) of the
// file, in this process; seconds, and the peaks found.
double readAndAnalyseOnce(const fs::path& in, long& peaks)
{
  std::ostringstream log;
  setErrorStream(&log);
  std::istringstream noStdin;
  const auto begin = std::chrono::steady_clock::now();
  const AnalysisList analyses = readAndAnalyse(in.string(), noStdin);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  setErrorStream(nullptr);
  resetLogState();
  peaks = 0;
  for (const auto& a : analyses)
    for (const auto& [id, found] : *a->getResults())
      peaks += static_cast<long>(found.size());
  return seconds;
}

// Reading and analysis of the same file by peakeval and by the SciPy pipeline of
// scipy_peaks.py (smoothing, find_peaks, trapezoid areas, peak-table match), at 360,000 and
// 3.6 million rows. Each side is timed inside its own process and only over its reading and
// analysis: peakeval here, SciPy in its script after the imports; neither process start,
// interpreter start nor imports count, nor peakeval's writing of the result. Each time is the
// shortest of `repetitions` runs. speedup = SciPy time / peakeval time (the goal is at least
// 2), both measured in this run. peakeval_peak_MB is the peak resident memory of a whole
// program run on the file (reading, analysis and result file), scipy_peak_MB the SciPy
// process's (interpreter and libraries included).
void BM_VersusSciPy(benchmark::State& state)
{
  const size_t rows = static_cast<size_t>(state.range(0));
  const int repetitions = static_cast<int>(state.range(1));
  const fs::path in = outputPath(".scipy_in.chr");
  const fs::path out = outputPath(".scipy_out.chr");
  {
    std::ofstream f(in, std::ios::binary);
    f << (rows == 360000 ? hourInput() : synth::makeChromatogram(benchSpec(rows)));
  }
  double peakevalSeconds = 0, scipySeconds = 0;
  long peakevalPeaks = 0, scipyPeaks = 0, scipyPeakKB = 0, peakevalPeakKB = 0;
  for (auto _ : state) {
    for (int r = 0; r < repetitions; ++r) {
      const double seconds = readAndAnalyseOnce(in, peakevalPeaks);
      peakevalSeconds = r == 0 ? seconds : std::min(peakevalSeconds, seconds);
    }
    const ChildRun scipy = runChild({"/usr/bin/python3", PEAKEVAL_SCIPY_SCRIPT, in.string(),
                                     std::to_string(repetitions)});
    if (scipy.status != 0 || std::sscanf(scipy.out.c_str(), "%lf %ld %ld", &scipySeconds,
                                         &scipyPeaks, &scipyPeakKB) != 3) {
      state.SkipWithError("SciPy not available (Debian package python3-scipy)");
      break;
    }
    const ChildRun program = runChild({PEAKEVAL_EXE, "-I", in.string(), "-O", out.string()});
    if (program.status != 0) {
      state.SkipWithError("peakeval run failed");
      break;
    }
    peakevalPeakKB = program.peakKB;
  }
  state.counters["peakeval_s"] = peakevalSeconds;
  state.counters["scipy_s"] = scipySeconds;
  state.counters["speedup"] = peakevalSeconds > 0 ? scipySeconds / peakevalSeconds : 0;
  state.counters["peakeval_peaks"] = static_cast<double>(peakevalPeaks);
  state.counters["scipy_peaks"] = static_cast<double>(scipyPeaks);
  state.counters["peakeval_peak_MB"] = static_cast<double>(peakevalPeakKB) / 1024;
  state.counters["scipy_peak_MB"] = static_cast<double>(scipyPeakKB) / 1024;
  fs::remove(in);
  fs::remove(out);
}
BENCHMARK(BM_VersusSciPy)
    ->Args({360000, 5})
    ->Args({3600000, 3})
    ->ArgNames({"rows", "repetitions"})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

BENCHMARK_MAIN();
