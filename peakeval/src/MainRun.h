#pragma once

#include "ChromatogramFileWriter.h"

#include <ctime>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

namespace peakeval {

// Streams and clock of one program run; the program uses the standard ones.
struct RunEnvironment {
  std::istream& in;
  std::ostream& out;
  std::ostream& err;
  std::function<std::time_t()> now = [] { return std::time(nullptr); };
};

// Reads and analyses module d of the input text; null when the text holds no section of it.
std::shared_ptr<Analysis> analyseModule(const std::string& text, int d);

// The run's reading and analysis: the input (the named file, else the stream) read, then
// every module found in it analysed, in module order. Throws what the run reports.
AnalysisList readAndAnalyse(const std::optional<std::string>& inputName, std::istream& in);

// The whole program: command line, reading, analysis of every module found, writing.
// Returns the exit code (0, or -1 on every error).
int runPeakeval(int argc, const char* const argv[], RunEnvironment& env);

} // namespace peakeval
