/*
 * Checks the way from chromatogram text to filled structures. readSections picks one module's
 * sections out of the text, collecting keys in a table and data rows in the channels; fillHeader,
 * fillRun and fillMethod then look their values up in that table. A failed lookup throws, and the
 * globals currentFunction and currentKey tell where it happened. The remaining tests hold the
 * faster paths, all modules in one pass and long data blocks, to the results of plain line-by-line
 * reading.
 */
#include "ChromatogramReader.h"
#include "Numbers.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <climits>
#include <iterator>
#include <random>
#include <sstream>

using namespace peakeval;

namespace {

// Flattens the table into one string, so that a surplus key fails the comparison just as a lost
// one does.
std::string dumpTable(const SectionTable& table)
{
  std::string out;
  for (const auto& [name, keys] : table) {
    out += name + "{";
    bool first = true;
    for (const auto& [k, v] : keys) {
      out += (first ? "" : ",") + k + "=" + v;
      first = false;
    }
    out += "}";
  }
  return out;
}

// One bracket per sample. The length of temp1 is used for all four channels, so they have to be
// equally long.
std::string dumpChannels(const RawChannels& c)
{
  std::string out;
  for (size_t i = 0; i < c.temp1.size(); ++i)
    out += "(" + std::to_string(c.temp1[i]) + " " + std::to_string(c.meas1[i]) + " " +
           std::to_string(c.temp2[i]) + " " + std::to_string(c.meas2[i]) + ")";
  return out;
}

} // namespace

TEST(PeakevalReader, SectionsKeysAndRowsTable)
{
  // Each case gives the text and the module to read from it, then the expected found flag, table,
  // samples and messages. A module number of 0 stands for sections without a prefix as well as for
  // those with HDX0.
  const struct {
    const char* what;
    const char* text;
    int module;
    bool found;
    const char* table;
    const char* channels;
    const char* errors;
  } cases[] = {
      {"prefixed section belongs to its module", "[HDX3.Run]\nA=1\n", 3, true, "Run{A=1}", "", ""},
      {"other modules are skipped", "[HDX3.Run]\nA=1\n", 0, false, "", "", ""},
      {"[Run] and [HDX0.Run] are one section; the later wins entirely",
       "[Run]\nA=1\nB=2\n[HDX0.Run]\nA=3\n", 0, true, "Run{A=3}", "", ""},
      {"two-digit prefix is a module 0 name", "[HDX12.Run]\nA=1\n", 0, true, "HDX12.Run{A=1}", "",
       ""},
      {"empty section name is skipped with its lines", "[HDX1.]\nA=1\n", 1, false, "", "", ""},
      {"[HDX1] and lower-case prefix are module 0", "[HDX1]\nA=1\n[hdx1.Run]\nB=2\n", 0, true,
       "HDX1{A=1}hdx1.Run{B=2}", "", ""},
      {"a repeated key keeps the later value", "[Run]\nA=1\nA=2\n", 0, true, "Run{A=2}", "", ""},
      {"bad key lines are reported and skipped", "[Run]\nnoequals\n=5\nA=1\n", 0, true, "Run{A=1}",
       "", "Ignoring line: noequals\nIgnoring line: =5\n"},
      {"lines before the first header are ignored silently", "junk\nA=1\n[Run]\nB=2\n", 0, true,
       "Run{B=2}", "", ""},
      {"Device of any module enters the table without finding the module",
       "[HDX4.Device]\nX=1\n", 0, false, "Device{X=1}", "", ""},
      {"value keeps inner blanks, loses the trailing one", "[Run]\n Name= A B \r\n", 0, true,
       "Run{Name= A B}", "", ""},
      {"blanks around = belong to key and value", "[Run]\nK = v\n", 0, true, "Run{K = v}", "", ""},
      {"module data: title skipped even when numeric, extra numbers ignored",
       "[HDX1.Data]\n1 2 3 4\n10 20 30 40 50\n", 1, true, "", "(10 20 30 40)", ""},
      {"second data block appends", "[HDX2.Data]\nt\n1 2 3 4\n[HDX2.Data]\nt\n5 6 7 8\n", 2, true,
       "", "(1 2 3 4)(5 6 7 8)", ""},
      {"module 0 data: first ignored, third and fifth negated", "[Data]\n9 1 2 3 4\n", 0, true, "",
       "(1 -2 3 -4)", ""},
      {"an empty row carries no sample", "[HDX1.Data]\nt\n1 2 3 4\n\n5 6 7 8\n", 1, true, "",
       "(1 2 3 4)(5 6 7 8)", ""},
      {"a short row repeats the previous values", "[HDX1.Data]\nt\n1 2 3 4\n9 8\n", 1, true, "",
       "(1 2 3 4)(9 8 3 4)", ""},
      {"numbers beyond 32 bits are clipped", "[HDX1.Data]\nt\n99999999999 -99999999999 0 0\n", 1,
       true, "", "(2147483647 -2147483648 0 0)", ""},
      {"negating the smallest value gives the largest", "[Data]\n0 0 -2147483648 0 0\n", 0, true,
       "", "(0 2147483647 0 0)", ""},
      {"an empty data block gives no samples", "[HDX1.Data]\n[HDX1.Run]\nA=1\n", 1, true, "Run{A=1}",
       "", ""},
      {"a data row stops at the first non-number", "[HDX1.Data]\nt\n1 2 3 4\n5 x 7 8\n", 1, true, "",
       "(1 2 3 4)(5 2 3 4)", ""},
  };
  for (const auto& c : cases) {
    test::CapturedErrors errors;
    RawChannels channels;
    // Starts as true, so a case expecting false also proves that readSections sets the flag
    // itself.
    bool found = true;
    const SectionTable table = readSections(c.text, c.module, channels, found);
    EXPECT_EQ(found, c.found) << c.what;
    EXPECT_EQ(dumpTable(table), c.table) << c.what;
    EXPECT_EQ(dumpChannels(channels), c.channels) << c.what;
    EXPECT_EQ(errors.text(), c.errors) << c.what;
  }
}

TEST(PeakevalReader, ReadAllLinesEndsEveryLine)
{
  // The last line has no line end and must get one, while the carriage return stays in the text;
  // it is trimmed later, when lines are interpreted.
  std::istringstream in("a\r\nb\nc");
  std::string text;
  readAllLines(in, text);
  EXPECT_EQ(text, "a\r\nb\nc\n");
}

namespace {
// A printf format whose only placeholder is the product code. Several values are too large for
// their fields on purpose: 300, 70000, 65537 and the negative serial number.
const char* const kSystem = "[System]\nMwVers=300\nCarrierGas=1\nMeasurementTime=70000\n"
                            "Serialnumber=-1\nCount=5\nProductCode=%s\nEPCPressCarrierSet=-2\n"
                            "EPCPressCarrierCur=3\nEPCTemp=4\nOnboard1=5\nOnboard2=6\n"
                            "TempAnalytik=7\nCRC=65537\n";
// Numbered 1 to 12 in order, so that two mixed-up fields would differ. Both Analytik sections use
// the same text.
const char* const kAnalytik = "TempTCD=1\nTempInj=2\nTempVarMin=3\nTempVarStandby=4\nInj1Time=5\n"
                              "TimeInject1=6\nInj1Mode=7\nTimeHeatdelay=8\nRise_1=9\n"
                              "TempPlateau_1=10\nHoldTemp=11\nTimeHeatMore=12\n";

SectionTable headerTable(const std::string& productCode)
{
  // snprintf is bounded by the buffer size, so a longer product code would be cut, not written
  // past the end.
  char system[1024];
  std::snprintf(system, sizeof system, kSystem, productCode.c_str());
  const std::string text = std::string(system) + "[Analytik1]\n" + kAnalytik + "[Analytik2]\n" +
                           kAnalytik;
  RawChannels channels;
  bool found = false;
  return readSections(text, 0, channels, found);
}
} // namespace

TEST(PeakevalReader, HeaderFieldsAreCutToTheirWidth)
{
  test::CapturedErrors errors;
  const ChromatogramHeader h = fillHeader(headerTable("HDXA-B-C-DE-FG-H-IJ-KL-M-NO"));
  EXPECT_EQ(h.MwVers, 44);          // 300 cut to 8 bits
  // Only the low 16 bits are kept: 70000 - 65536 = 4464, and likewise 65537 - 65536 = 1 for CRC
  // below.
  EXPECT_EQ(h.MeasurementTime, 4464);
  EXPECT_EQ(h.Serialnumber, 4294967295u);
  EXPECT_EQ(h.CRC, 1);
  EXPECT_EQ(h.EPCPressCarrierSet, -2);
  // The 27 characters are the prefix HDX, 15 letters and 9 dashes. Only the letters are stored,
  // from index 1 on; index 0 stays zero.
  EXPECT_EQ(std::string(h.ProductCode + 1, 15), "ABCDEFGHIJKLMNO");
  EXPECT_EQ(h.ProductCode[0], 0);
  EXPECT_EQ(h.Analytik2.TimeHeatMore, 12);
  EXPECT_EQ(errors.text(), "");
  // The global keeps the last function entered, and fillHeader ends with the Analytik sections.
  EXPECT_EQ(currentFunction, "fillHeaderAnalytik");
}

TEST(PeakevalReader, ProductCodeOfAnotherLengthIsReportedAndZero)
{
  test::CapturedErrors errors;
  // One letter fewer makes 26 characters. The code is then not stored in part: it is reported, no
  // exception is thrown and all bytes stay zero.
  const ChromatogramHeader h = fillHeader(headerTable("HDXA-B-C-DE-FG-H-IJ-KL-M-N"));
  EXPECT_EQ(errors.text(), "Invalid product code size: 26\n");
  for (char c : h.ProductCode)
    EXPECT_EQ(c, 0);
}

TEST(PeakevalReader, MissingKeyNamesFunctionAndKey)
{
  test::CapturedErrors errors;
  RawChannels channels;
  bool found = false;
  const SectionTable table = readSections("[Run]\nType=A\nModuleNumber=1\n", 0, channels, found);
  // Caught by hand because the message is compared too. It does not say which key was looked up,
  // so function and key have to be set before the lookup that throws.
  try {
    fillRun(table);
    FAIL() << "no error";
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "invalid map<K, T> key");
  }
  EXPECT_EQ(currentFunction, "fillRun");
  EXPECT_EQ(currentKey, "RunNumber");

  // A section of another module does not satisfy a lookup.
  const SectionTable other = readSections("[HDX4.System]\nMwVers=1\n[HDX5.Run]\n", 5, channels, found);
  // Module 5 has only an empty Run section. The System section belongs to module 4 and must not
  // stand in, so the very first lookup fails.
  EXPECT_THROW(fillHeader(other), std::out_of_range);
  EXPECT_EQ(currentKey, "System");
}

namespace {
// Writes one component entry with every required key. System counts from 1 in the text, and extra
// takes optional keys such as the fixed window.
std::string entry(int k, int id, double ret, int system = 1, const std::string& extra = "")
{
  return "[PeakTableEntry" + std::to_string(k) + "]\nPeakID=" + std::to_string(id) +
         "\nName=N" + std::to_string(id) + "\nPeakRet=" + std::to_string(ret) +
         "\nRetTolLef=1\nRetTolRig=1\nSystem=" + std::to_string(system) +
         "\nCalBase=0\nConc=1\nCalFactPar=1\nLinCoeff=1\nQuadCoeff=0\nCubCoeff=0\nIntCoeff=0\n" +
         extra;
}
// Writes one section, 10 long from its start. GradCorr is left out unless extra adds it, which
// lets a test see the default.
std::string sectionText(int s, int k, double start, const std::string& extra = "")
{
  return "[System" + std::to_string(s) + ".Section" + std::to_string(k) + "]\nStart=" +
         std::to_string(start) + "\nEnd=" + std::to_string(start + 10) +
         "\nAngStart=5\nAngEnd=-5\nVecLen=10\nMiHiPe=10\nMiWiPe=100\nAVGDepth=5\nDifPeGrp=0\n"
         "DetPeakPol=0\n" + extra;
}
// Reads the text as module 0. An exception for an absent required key passes through to the
// caller.
Method methodFrom(const std::string& text)
{
  RawChannels channels;
  bool found = false;
  Method method;
  fillMethod(method, readSections(text, 0, channels, found));
  return method;
}
} // namespace

TEST(PeakevalReader, MethodOrderAndOptionalKeys)
{
  test::CapturedErrors errors;
  // Entries are read by counting up until a number is absent, so 6 is never reached. Section
  // numbers may have gaps: system 1 has no section 1, and system 2 has only section 10.
  const Method m = methodFrom(entry(1, 1, 30) + entry(2, 2, 10) + entry(3, 3, 20, 2) +
                              entry(4, 4, 10) + entry(6, 6, 1) + sectionText(1, 2, 5) +
                              sectionText(1, 3, 2, "GradCorr=0\n") + sectionText(1, 4, 2) +
                              sectionText(2, 10, 1) + "[System2]\nInvertSignal=1\n");
  ASSERT_EQ(m.components.size(), 4u); // entry 6 is behind the missing entry 5
  EXPECT_EQ(m.components[0].PeakID, 2);
  EXPECT_EQ(m.components[1].PeakID, 4); // equal PeakRet keeps file order
  EXPECT_EQ(m.components[2].PeakID, 3);
  // System=2 in the text becomes index 1.
  EXPECT_EQ(m.components[2].systemIndex, 1);
  EXPECT_EQ(m.components[3].PeakID, 1);
  EXPECT_TRUE(m.components[0].multiLevel);
  ASSERT_EQ(m.analytics.size(), 2u);
  // InvertSignal is optional and off by default; only [System2] sets it.
  EXPECT_FALSE(m.analytics[0].InvertSignal);
  EXPECT_TRUE(m.analytics[1].InvertSignal);
  const auto& s1 = m.analytics[0].sections;
  ASSERT_EQ(s1.size(), 3u);
  // Sections are sorted by start time: 3 and 4 both start at 2 and keep their order, and 2 starts
  // at 5.
  EXPECT_EQ(s1[0].id, 3);
  EXPECT_EQ(s1[1].id, 4);
  EXPECT_EQ(s1[2].id, 2);
  EXPECT_FALSE(s1[0].GradCorr);
  EXPECT_TRUE(s1[1].GradCorr); // absent key
  ASSERT_EQ(m.analytics[1].sections.size(), 1u);
  EXPECT_EQ(m.analytics[1].sections[0].id, 10);
}

TEST(PeakevalReader, FixedWindowNeedsItsBounds)
{
  test::CapturedErrors errors;
  const Method m = methodFrom(entry(1, 1, 30, 1, "FixStartEnd=1\nFixStart=28\nFixEnd=32\n"));
  EXPECT_TRUE(m.components[0].FixStartEnd);
  EXPECT_DOUBLE_EQ(m.components[0].FixEnd, 32);
  // FixStart and FixEnd become required once FixStartEnd is set; entries without the flag are read
  // without them. FixStart is present here, so the error has to name FixEnd.
  EXPECT_THROW(methodFrom(entry(1, 1, 30, 1, "FixStartEnd=1\nFixStart=28\n")), std::out_of_range);
  EXPECT_EQ(currentFunction, "fillMethod");
  EXPECT_EQ(currentKey, "FixEnd");
}

TEST(PeakevalReader, OnePassGivesWhatEachModuleReadsAlone)
{
  // Mixes what the one-pass reader has to keep apart: interleaved modules, an empty section name,
  // a blank data row, bad lines and a last line without a line end. The Device sections belong to
  // every module's table, so their bad line is also reported for every module.
  const std::string text = "[Device]\nDeviceType=x\nbad device line\n"
                           "[HDX1.Run]\nType=A\n[HDX3.Run]\nType=B\nnoequals\n"
                           "[HDX1.Data]\ntitle\n1 2 3 4\n\n5 6 7 8\n"
                           "[HDX3.Data]\ntitle\n9 9 9 9\n[HDX3.Device]\nK=3\n"
                           "[Run]\nType=C\n[Data]\n0 1 2 3 4\n[HDX7.]\nA=1\n[HDX1.System]\nMw=1";
  const auto all = readAllModules(text);
  // A prefix has a single digit, which makes ten possible modules.
  for (int d = 0; d <= 9; ++d) {
    RawChannels channels;
    bool found = false;
    std::ostringstream err;
    // readSections reports to a global stream while readAllModules keeps the messages per module,
    // so each single read is redirected to compare the two.
    setErrorStream(&err);
    const SectionTable table = readSections(text, d, channels, found);
    // Must happen before err goes out of scope, or the global would point to a destroyed stream.
    setErrorStream(nullptr);
    EXPECT_EQ(all[d].found, found) << d;
    EXPECT_EQ(dumpTable(all[d].table), dumpTable(table)) << d;
    EXPECT_EQ(dumpChannels(all[d].channels), dumpChannels(channels)) << d;
    EXPECT_EQ(all[d].messages, err.str()) << d;
  }
  // Fixed expectations as well, since the comparison above would also pass if both readers made
  // the same mistake.
  EXPECT_EQ(dumpChannels(all[1].channels), "(1 2 3 4)(5 6 7 8)");
  EXPECT_EQ(all[3].messages, "Ignoring line: bad device line\nIgnoring line: noequals\n");
  EXPECT_FALSE(all[7].found);
}

// Data blocks long enough to be parsed in pieces: short rows (which keep values from the row
// before, also across a piece's start), empty rows, brackets in a row, a blank-framed header
// ending the block; module 0 and a module with a title line.
TEST(PeakevalReader, LongDataBlocksGiveTheRowsLineByLine)
{
  for (const int module : {0, 2}) {
    // Module 0 rows carry a leading number that is not stored, hence five fields and no title
    // line.
    const int fields = module == 0 ? 5 : 4;
    std::string text = module == 0 ? "[Data]\n" : "[HDX2.Data]\ntitle\n";
    std::string expected;
    // Lives outside the loop on purpose: a short row overwrites only its first fields, and the
    // others keep the values of the row before, as the reader must do.
    int32_t row[5] = {0, 0, 0, 0, 0};
    for (int i = 0; i < 300000; ++i) {
      // numbers written on the line: mostly fewer than the row has
      const int given = i % 7 == 0 ? fields : 1 + i % 2;
      // Skipping before row is touched means that the next short row still continues from the last
      // real one.
      if (i % 1001 == 500) {
        text += i % 2 ? "\n" : " \t\n"; // no sample
        continue;
      }
      std::string line = " ";
      for (int k = 0; k < given; ++k) {
        // Fields 1 and 3 are lowered by a million, which makes them negative for roughly the first
        // 100000 rows, so both signs occur.
        row[k] = i * 10 + k - 1000000 * (k % 2);
        line += std::to_string(row[k]) + (k + 1 < given ? "\t" : "");
      }
      // A bracket counts as a header only at the start of the trimmed line. Here numbers come
      // first, so this stays a data row that ends at the bracket.
      if (i % 5003 == 9)
        line += " [not a header]";
      text += line + "\r\n";
      const int32_t* r = module == 0 ? row + 1 : row;
      auto neg = [&](int32_t v) { return module == 0 ? -v : v; };
      expected += "(" + std::to_string(r[0]) + " " + std::to_string(neg(r[1])) + " " +
                  std::to_string(r[2]) + " " + std::to_string(neg(r[3])) + ")";
    }
    // The blanks around the header must not hide it, or the data block would run on and the Run
    // section would be lost.
    text += module == 0 ? "  [Run]  \nA=1\n" : "  [HDX2.Run]  \nA=1\n";
    RawChannels channels;
    bool found = false;
    const SectionTable table = readSections(text, module, channels, found);
    EXPECT_TRUE(found);
    EXPECT_EQ(dumpTable(table), "Run{A=1}") << module;
    // Compared as a bool, because EXPECT_EQ would print both strings, which hold about 300000
    // samples each.
    EXPECT_TRUE(dumpChannels(channels) == expected) << module;
    const auto all = readAllModules(text);
    EXPECT_TRUE(dumpChannels(all[module].channels) == expected) << module;
  }
}

// Rows of random numbers, signs, letters and white space give what stream extraction of the
// trimmed line gives (extractInt), on module 0 and module 1 rows.
TEST(PeakevalReader, RowsAreReadAsStreamExtractionReadsThem)
{
  // The tokens cover the 32-bit limits and the values just beyond them, lone and doubled signs,
  // and a number with a letter attached: 5x gives 5 and then stops the row.
  std::mt19937 rng(5);
  const char* const tokens[] = {"0",  "7",           "-12",          "+34",  "2147483647",
                                "2147483648",        "-2147483648",  "-2147483649",
                                "99999999999999999999", "+",         "-",    "x",
                                "5x", "--3",         "+-2",          "0012"};
  // The empty entry joins neighbouring tokens, so 7 and 0 become 70, and 7 and -12 become two
  // numbers without a blank between them.
  const char* const blanks[] = {" ", "\t", "\r", "\v", "\f", "  ", ""};
  // Takes the list by reference, so it stays an array and std::size knows its length.
  auto pick = [&](const auto& list) { return list[rng() % std::size(list)]; };
  for (const int module : {0, 1}) {
    const int fields = module == 0 ? 5 : 4;
    std::string text = module == 0 ? "[Data]\n" : "[HDX1.Data]\ntitle\n";
    std::string expected;
    int32_t row[5] = {0, 0, 0, 0, 0};
    for (int i = 0; i < 3000; ++i) {
      std::string line = pick(blanks);
      // Between none and six tokens, so rows come out empty, short, complete and too long.
      for (unsigned k = rng() % 7; k > 0; --k)
        line += std::string(pick(tokens)) + pick(blanks);
      text += line + (i % 3 ? "\n" : "\r\n");
      const std::string_view trimmed = trimLine(line);
      // Checked after trimming, since a line of blanks alone carries no sample either.
      if (trimmed.empty())
        continue;
      size_t pos = 0;
      bool overflow = false;
      // All the work is in the condition: each number goes straight into row, and the first one
      // refused ends the row, leaving the fields behind it as they were in the row before.
      for (int k = 0; k < fields && extractInt(trimmed, pos, row[k], overflow); ++k) {
      }
      const int32_t* r = module == 0 ? row + 1 : row;
      // Unlike the test above, the smallest 32-bit value can occur here. It has no positive
      // counterpart and negating it would overflow, so the largest value is expected instead.
      auto neg = [&](int32_t v) { return module == 0 ? (v == INT32_MIN ? INT32_MAX : -v) : v; };
      expected += "(" + std::to_string(r[0]) + " " + std::to_string(neg(r[1])) + " " +
                  std::to_string(r[2]) + " " + std::to_string(neg(r[3])) + ")";
    }
    RawChannels channels;
    bool found = false;
    readSections(text, module, channels, found);
    EXPECT_TRUE(dumpChannels(channels) == expected) << module;
  }
}
