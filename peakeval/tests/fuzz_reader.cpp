// libFuzzer entry: the chromatogram reader, the analysis and the writer on arbitrary input.
#include "ChromatogramFileWriter.h"
#include "Log.h"
#include "MainRun.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  static std::ostringstream sink;
  peakeval::setErrorStream(&sink);
  peakeval::logLevel = 0;
  const std::string text(reinterpret_cast<const char*>(data), size);
  peakeval::AnalysisList analyses;
  try {
    for (int d = 0; d <= 9; ++d) {
      if (auto analysis = peakeval::analyseModule(text, d))
        analyses.push_back(analysis);
    }
    std::ostringstream out;
    const std::tm stamp{};
    peakeval::ChromatogramFileWriter(out, analyses, stamp, "fuzz");
  } catch (const std::exception&) {
    // Rejected input ends in an exception, as in the program.
  }
  sink.str({});
  return 0;
}
