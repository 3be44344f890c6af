#pragma once

#include "Log.h"
#include "MainRun.h"

#include <sstream>
#include <string>
#include <vector>

namespace peakeval::test {

// Sends the program's standard error into a string for one test and resets the log state.
class CapturedErrors {
public:
  CapturedErrors() { resetLogState(); setErrorStream(&stream_); }
  ~CapturedErrors() { setErrorStream(nullptr); resetLogState(); }
  std::string text() const { return stream_.str(); }

private:
  std::ostringstream stream_;
};

struct RunResult {
  int code = 0;
  std::string out;
  std::string err;
};

// One program run on the given input text with a fixed clock.
inline RunResult run(std::vector<std::string> args, const std::string& input = "",
                     std::time_t now = 1700000000)
{
  resetLogState();
  std::istringstream in(input);
  std::ostringstream out, err;
  RunEnvironment env{in, out, err, [now] { return now; }};
  std::vector<const char*> argv{"peakeval"};
  for (const auto& a : args)
    argv.push_back(a.c_str());
  RunResult r;
  r.code = runPeakeval(static_cast<int>(argv.size()), argv.data(), env);
  setErrorStream(nullptr);
  resetLogState();
  r.out = out.str();
  r.err = err.str();
  return r;
}

} // namespace peakeval::test
