// Whole runs on stored chromatograms against their stored results and log: any change of an
// output byte shows here. KIVO_GOLDEN_UPDATE=1 rewrites the results (and skips the test).

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>

using namespace peakeval;

namespace {

const std::string kDir = PEAKEVAL_GOLDEN_DIR;

std::string readFile(const std::string& path)
{
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in) << "missing " << path;
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Log lines without the source location of their call site.
std::string withoutSourceLocations(const std::string& log)
{
  static const std::regex location("^(Err|Warn|Notice|Info|Debug): [^ :]+:[0-9]+ : ",
                                   std::regex::multiline);
  return std::regex_replace(log, location, "$1: ");
}

// The first line where two texts differ, for the failure message.
std::string firstDifference(const std::string& actual, const std::string& expected)
{
  std::istringstream a(actual), e(expected);
  std::string la, le;
  for (int line = 1;; ++line) {
    const bool moreA = static_cast<bool>(std::getline(a, la));
    const bool moreE = static_cast<bool>(std::getline(e, le));
    if (!moreA && !moreE)
      return "texts differ in their last bytes";
    if (la != le || moreA != moreE)
      return "line " + std::to_string(line) + ": got '" + (moreA ? la : "<end>") +
             "', expected '" + (moreE ? le : "<end>") + "'";
  }
}

void expectSame(const std::string& actual, const std::string& path)
{
  const std::string expected = readFile(path);
  EXPECT_TRUE(actual == expected) << path << ": " << firstDifference(actual, expected);
}

} // namespace

// two_systems: module 1, three sections of system 1 (with and without gradient correction,
// even and odd smoothing depths) holding a peak group, an unknown and a too-low peak; system 2
// negative peaks, one in a fixed window; data rows with CR LF, blanks, signs, a fifth number,
// a short row and an empty line.
// module0: module 0 rows (first number ignored, measurements negated) in CR LF lines, a
// malformed key line, sections sorted by start, skipped (start after end, saturated) and
// truncated at the end of the data.
TEST(PeakevalGolden, WholeRunsGiveTheStoredResults)
{
  const bool update = [] {
    const char* u = std::getenv("KIVO_GOLDEN_UPDATE");
    return u && std::string(u) == "1";
  }();
  for (const char* name : {"two_systems", "module0"}) {
    SCOPED_TRACE(name);
    const std::string base = kDir + "/" + name;
    const auto r = test::run({"-E6"}, readFile(base + ".chr"));
    ASSERT_EQ(r.code, 0) << r.err;
    const std::string log = withoutSourceLocations(r.err);
    if (update) {
      std::ofstream(base + ".result.chr", std::ios::binary) << r.out;
      std::ofstream(base + ".log", std::ios::binary) << log;
      continue;
    }
    expectSame(r.out, base + ".result.chr");
    expectSame(log, base + ".log");
  }
  if (update)
    GTEST_SKIP() << "rewrote the results in " << kDir;
}
