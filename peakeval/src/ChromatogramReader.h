#pragma once

#include "ChromatogramData.h"
#include "Peakintegration/Method.h"

#include <array>
#include <cstdint>
#include <iosfwd>
#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace peakeval {

using KeyMap = std::map<std::string, std::string>;
using SectionTable = std::map<std::string, KeyMap>;

struct RunInfo {
  char Type = 0;
  int32_t CalType = 0;
  int32_t CalValid = 0;
  uint32_t RunNumber = 0;
  uint32_t ModuleNumber = 0;
  uint32_t StreamNumber = 0;
};

struct RawChannels {
  Channel temp1, meas1, temp2, meas2;
};

// Appends every line of the stream, each followed by a line feed.
void readAllLines(std::istream& in, std::string& text);

// Sections of module d (and the Device sections of every module) and its data rows.
SectionTable readSections(std::string_view text, int d, RawChannels& channels, bool& found);

// What readSections gives for one module, with the messages it would have written.
struct ModuleInput {
  SectionTable table;
  RawChannels channels;
  bool found = false;
  std::string messages;
};

// readSections for the modules 0 to 9 at once, in one pass over the text.
std::array<ModuleInput, 10> readAllModules(std::string_view text);

RunInfo fillRun(const SectionTable& table);
ChromatogramHeader fillHeader(const SectionTable& table);
AnalytikHeader fillHeaderAnalytik(const KeyMap& section);
void fillMethod(Method& method, const SectionTable& table);
void fillSystem(std::vector<Section>& sections, const SectionTable& table, int s);

// Line operations.
std::string_view trimLine(std::string_view line);
std::string_view stripBrackets(std::string_view line);
// Qualified name -> (section name, module number).
std::pair<std::string, int> parseSectionHeader(std::string_view qualifiedName);
// Splits at the first "="; false for an empty line, no "=" or an empty key.
bool splitKeyValue(std::string_view line, std::string& key, std::string& value);

} // namespace peakeval
