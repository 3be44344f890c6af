#pragma once

#include <ctime>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>

namespace peakeval {

// Streams and clock of one program run; the program uses the standard ones.
struct RunEnvironment {
  std::istream& in;
  std::ostream& out;
  std::ostream& err;
  std::function<std::time_t()> now = [] { return std::time(nullptr); };
};

class Analysis;

// Reads and analyses module d of the input text; null when the text holds no section of it.
std::shared_ptr<Analysis> analyseModule(const std::string& text, int d);

// The whole program: command line, reading, analysis of every module found, writing.
// Returns the exit code (0, or -1 on every error).
int runPeakeval(int argc, const char* const argv[], RunEnvironment& env);

} // namespace peakeval
