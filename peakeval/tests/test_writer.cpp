/*
 * Runs the whole program on synthetic chromatograms through test::run and inspects the text it
 * returns. spec supplies the input, while lines, fields and after take the output apart for the
 * checks. The tests cover the section order and row layout, the stability of a result that is read
 * again, and the output for values that cannot be used.
 */
#include "ChromatogramReader.h"
#include "SyntheticChromatogram.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <limits>

using namespace peakeval;

namespace {

// The shared input: two peaks in the first system, of which the section from 5 to 15 encloses just
// the one at 10. The component has that same peakRet, and the tests expect it as
// MeasuredRetention.
synth::ChromatogramSpec spec()
{
  synth::ChromatogramSpec s;
  s.module = 1;
  s.rows = 3000;
  s.systems[0].noise = 2;
  s.systems[0].peaks = {{10, 0.5, 3000}, {20, 0.5, 2000}};
  synth::SectionSpec section;
  section.start = 5;
  section.end = 15;
  s.sections[0] = {section};
  synth::ComponentSpec c;
  c.peakRet = 10;
  c.calFactPar = 1.25;
  s.components = {c};
  return s;
}

// Splits at newlines and drops them. The text must end with a newline, since the start of the next
// line is taken from its position.
std::vector<std::string> lines(const std::string& text)
{
  std::vector<std::string> out;
  size_t pos = 0;
  while (pos < text.size()) {
    const size_t eol = text.find('\n', pos);
    out.push_back(text.substr(pos, eol - pos));
    pos = eol + 1;
  }
  return out;
}

// Keeps empty fields, the last one included, so "a\t" gives "a" and "". Row checks rely on this
// because a column without a value still has its place.
std::vector<std::string> fields(const std::string& line)
{
  std::vector<std::string> out;
  size_t pos = 0;
  while (true) {
    const size_t tab = line.find('\t', pos);
    out.push_back(line.substr(pos, tab == std::string::npos ? std::string::npos : tab - pos));
    if (tab == std::string::npos)
      return out;
    pos = tab + 1;
  }
}

// Gives the value of the first line that starts with key, whatever its section. The leading
// newline in the search stops a longer key that merely ends in key from matching, and means the
// very first line is not found.
std::string after(const std::string& text, const std::string& key)
{
  const auto pos = text.find("\n" + key + "=");
  if (pos == std::string::npos)
    return "<missing>";
  // Skips the newline, the key and the equals sign, hence the 2.
  const auto start = pos + key.size() + 2;
  return text.substr(start, text.find('\n', start) - start);
}

} // namespace

TEST(PeakevalWriter, ResultLayout)
{
  const auto r = test::run({}, synth::makeChromatogram(spec()));
  ASSERT_EQ(r.code, 0) << r.err;
  const std::string& out = r.out;
  EXPECT_EQ(out.find("\r"), std::string::npos);
  EXPECT_EQ(out.find("\n\n"), std::string::npos);
  // Order of the sections.
  const char* order[] = {"[Device]", "[HDX1.Run]", "[HDX1.System]", "[HDX1.Analytik1]",
                         "[HDX1.Analytik2]", "[HDX1.PeakTableEntry1]", "[HDX1.System1]",
                         "[HDX1.System1.Section1]", "[HDX1.System2]", "[HDX1.Peak]", "[HDX1.Data]"};
  size_t last = 0;
  for (const char* h : order) {
    // The search starts from the top each time, so a header that moved up is found and fails the
    // position check instead of seeming absent.
    const size_t pos = out.find(std::string(h) + "\n");
    ASSERT_NE(pos, std::string::npos) << h;
    EXPECT_GE(pos, last) << h;
    last = pos;
  }
  EXPECT_EQ(after(out, "Date_Time"), "14.11.2023 22:13:20");
  EXPECT_EQ(after(out, "ProductCode"), "HDXA-B-C-DE-FG-H-IJ-KL-M-NO");
  EXPECT_EQ(after(out, "CalibrationAveraging"), "1");
  EXPECT_EQ(after(out, "CalBaseDif"), "25");
  EXPECT_EQ(after(out, "CalAutoDif"), "0");
  EXPECT_EQ(after(out, "MeasuredRetention"), "10");
  EXPECT_EQ(after(out, "Group"), "-1");

  const auto all = lines(out);
  const auto data = std::find(all.begin(), all.end(), "[HDX1.Data]");
  ASSERT_NE(data, all.end());
  EXPECT_EQ(*(data + 1), "System1.Temp\tSystem1.MeasData\tSystem2.Temp\tSystem2.MeasData\t"
                         "System1.BaseLine\tSystem2.BaseLine\tSystem1.Section1.Filtered\t"
                         "System1.Section1.Angle");
  // Header line, column names and 3000 rows make 3002 lines, with nothing after them. This is an
  // ASSERT because the checks below index into the rows.
  ASSERT_EQ(all.end() - data, 3002);
  // Row 0: outside the section's smoothed values (490 ... 1510), baselines empty.
  EXPECT_EQ(fields(*(data + 2)), (std::vector<std::string>{"800", "1000", "800", "1000", "", "", "", ""}));
  // Row i comes after the header and the column names, hence the 2.
  const auto row = [&](int i) { return fields(*(data + 2 + i)); };
  EXPECT_NE(row(490)[6], "");
  EXPECT_EQ(row(490)[7], ""); // angles start vecLen samples later
  EXPECT_NE(row(500)[7], "");
  // 1510 is the first row past the smoothed values, so the upper bound is exclusive.
  EXPECT_EQ(row(1510)[6], "");
  EXPECT_NE(row(1000)[4], ""); // the baseline under the peak
}

// A result must be valid input, and evaluating it again must reproduce it byte for byte. A value
// that loses digits or a key that is not read back shows up here.
TEST(PeakevalWriter, ReadWriteReadGivesTheSame)
{
  const auto first = test::run({}, synth::makeChromatogram(spec()));
  ASSERT_EQ(first.code, 0);
  const auto second = test::run({}, first.out);
  ASSERT_EQ(second.code, 0) << second.err;
  EXPECT_EQ(second.out, first.out);

  // A module 0 result read back uses the module 0 row rules.
  auto s = spec();
  s.module = 0;
  const auto zero = test::run({}, synth::makeChromatogram(s));
  ASSERT_EQ(zero.code, 0);
  EXPECT_NE(zero.out.find("[HDX0.Data]\nSystem1.Temp"), std::string::npos);
}

// Neither problem ends the run: the code stays 0, the messages go to the error text and the result
// holds substitute values.
TEST(PeakevalWriter, RejectedProductCodeAndFailedTimeConversion)
{
  std::string input = synth::makeChromatogram(spec());
  const std::string code = "ProductCode=HDXA-B-C-DE-FG-H-IJ-KL-M-NO\n";
  // If the product code line were not in the input, find would give npos and replace would throw,
  // so the test cannot pass on unchanged input.
  input.replace(input.find(code), code.size(), "ProductCode=short\nSerialnumber=-1\n");
  const auto r = test::run({}, input, std::numeric_limits<std::time_t>::max());
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_NE(r.err.find("Invalid product code size: 5\n"), std::string::npos);
  EXPECT_NE(r.err.find("gmtime_s failed\n"), std::string::npos);
  // Each letter after HDX becomes a zero byte while the dashes stay: A is one, DE is two. The
  // zeros are added as characters or counted strings, because a literal would end at the first
  // one.
  const std::string zeros = std::string("HDX") + '\0' + "-" + '\0' + "-" + '\0' + "-" +
                            std::string(2, '\0') + "-" + std::string(2, '\0') + "-" + '\0' + "-" +
                            std::string(2, '\0') + "-" + std::string(2, '\0') + "-" + '\0' + "-" +
                            std::string(2, '\0');
  EXPECT_EQ(after(r.out, "ProductCode"), zeros);
  // This is what an all-zero time structure prints: day 0, month 0 + 1, year 0 + 1900.
  EXPECT_EQ(after(r.out, "Date_Time"), "00.01.1900 00:00:00");
  // -1 wraps to the largest unsigned 32-bit value.
  EXPECT_EQ(after(r.out, "Serialnumber"), "4294967295");
}
