#include "ChromatogramReader.h"

#include "Log.h"
#include "Numbers.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <functional>
#include <istream>
#include <iterator>
#include <memory>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <vector>

namespace peakeval {

void readAllLines(std::istream& in, std::string& text)
{
  // The stream's bytes as they are, the last line ended by a line feed too.
  const size_t before = text.size();
  constexpr size_t kChunk = 1 << 20;
  for (;;) {
    const size_t at = text.size();
    // Room the caller reserved is filled first (a file of known size in one read).
    const size_t chunk = text.capacity() > at + 1 ? text.capacity() - at : kChunk;
    text.resize(at + chunk);
    in.read(text.data() + at, static_cast<std::streamsize>(chunk));
    text.resize(at + static_cast<size_t>(in.gcount()));
    if (!in)
      break;
  }
  if (text.size() > before && text.back() != '\n')
    text += '\n';
}

std::string_view trimLine(std::string_view line)
{
  auto space = [](char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
  };
  size_t first = 0, end = line.size();
  while (first < end && space(line[first]))
    ++first;
  while (end > first && space(line[end - 1]))
    --end;
  return line.substr(first, end - first);
}

std::string_view stripBrackets(std::string_view line)
{
  if (line.size() < 2)
    return {};
  return line.substr(1, line.size() - 2);
}

std::pair<std::string, int> parseSectionHeader(std::string_view name)
{
  if (name.size() >= 5 && name.substr(0, 3) == "HDX" && name[3] >= '0' && name[3] <= '9' &&
      name[4] == '.')
    return {std::string(name.substr(5)), name[3] - '0'};
  return {std::string(name), 0};
}

bool splitKeyValue(std::string_view line, std::string& key, std::string& value)
{
  const auto eq = line.find('=');
  if (line.empty() || eq == std::string_view::npos || eq == 0)
    return false;
  key.assign(line.substr(0, eq));
  value.assign(line.substr(eq + 1));
  return true;
}

namespace {

enum class ReadState { Skip, Header, Keys, Data0, DataN, Title };

bool isSectionHeader(std::string_view line)
{
  return line.size() >= 3 && line.front() == '[' && line.back() == ']';
}

int32_t negated(int32_t v)
{
  // -INT32_MIN does not exist; the nearest value is taken.
  return v == INT32_MIN ? INT32_MAX : -v;
}

// The end of the line that starts at pos (the position of its line feed or the text's end).
size_t lineEnd(std::string_view text, size_t pos)
{
  const void* hit = std::memchr(text.data() + pos, '\n', text.size() - pos);
  return hit ? static_cast<size_t>(static_cast<const char*>(hit) - text.data()) : text.size();
}

// White space within a line (the C space class without the line feed).
inline bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }
inline bool isDigit(char c) { return static_cast<unsigned char>(c - '0') <= 9; }

// One data row of the line at p (ended by a line feed or by end): up to count integers as
// extractRow reads them into row, the ones not found keeping their values. Gives how many
// were found, -1 for a line of white space only, and the start of the next line in next.
int parseRowLine(const char* p, const char* end, int32_t* row, int count, const char*& next)
{
  int k = 0;
  for (; k < count; ++k) {
    while (p < end && isBlank(*p))
      ++p;
    if (p == end || *p == '\n') {
      next = p == end ? end : p + 1;
      return k == 0 ? -1 : k;
    }
    const bool negative = *p == '-';
    const char* digits = *p == '+' || *p == '-' ? p + 1 : p;
    if (digits == end || !isDigit(*digits))
      break;
    // The magnitude stops growing beyond the limit, which it then becomes.
    const uint64_t limit = negative ? uint64_t{1} << 31 : (uint64_t{1} << 31) - 1;
    uint64_t magnitude = 0;
    for (p = digits; p < end && isDigit(*p); ++p) {
      if (magnitude <= limit)
        magnitude = magnitude * 10 + static_cast<uint64_t>(*p - '0');
    }
    magnitude = std::min(magnitude, limit);
    row[k] = static_cast<int32_t>(negative ? -static_cast<int64_t>(magnitude)
                                           : static_cast<int64_t>(magnitude));
  }
  // The rest of the line is not read.
  if (p < end && *p == '\n') {
    next = p + 1;
  } else {
    const void* lf = p < end ? std::memchr(p, '\n', static_cast<size_t>(end - p)) : nullptr;
    next = lf ? static_cast<const char*>(lf) + 1 : end;
  }
  return k;
}

// The rows of one piece of a data block, parsed on their own into room reserved for them:
// the values a short row keeps from the row before are known only once every field has been
// seen in the piece.
struct RowPiece {
  std::string_view text;
  int32_t row[5] = {0, 0, 0, 0, 0};
  int known = 0;          // leading fields of row known so far
  bool dependent = false; // a row needs values from the piece before
  size_t lines = 0;       // lines of text, the most rows it can have
  size_t first = 0;       // where its rows go in the channels
  size_t rows = 0;
  std::exception_ptr error;
};

// work(piece) for every piece, the first on this thread and the others on threads of their
// own as far as they can be had (the rest then here too); an error stays with its piece.
template <typename Work> void forEachPiece(std::vector<RowPiece>& pieces, Work work)
{
  auto run = [&](RowPiece& p) {
    try {
      work(p);
    } catch (...) {
      p.error = std::current_exception();
    }
  };
  std::vector<std::thread> threads;
  size_t started = 1;
  try {
    for (; started < pieces.size(); ++started)
      threads.emplace_back(run, std::ref(pieces[started]));
  } catch (...) {
  }
  run(pieces[0]);
  for (size_t k = started; k < pieces.size(); ++k)
    run(pieces[k]);
  for (auto& t : threads)
    t.join();
}

void parseRows(RowPiece& piece, bool module0, RawChannels& ch)
{
  const int count = module0 ? 5 : 4;
  int32_t* row = piece.row;
  int32_t* t1 = ch.temp1.data() + piece.first;
  int32_t* m1 = ch.meas1.data() + piece.first;
  int32_t* t2 = ch.temp2.data() + piece.first;
  int32_t* m2 = ch.meas2.data() + piece.first;
  size_t n = 0;
  const char* end = piece.text.data() + piece.text.size();
  for (const char* p = piece.text.data(); p < end;) {
    const int found = parseRowLine(p, end, row, count, p);
    if (found < 0)
      continue; // an empty row carries no sample
    piece.known = std::max(piece.known, found);
    if (piece.known < count) {
      piece.dependent = true;
      break;
    }
    if (module0) {
      t1[n] = row[1];
      m1[n] = negated(row[2]);
      t2[n] = row[3];
      m2[n] = negated(row[4]);
    } else {
      t1[n] = row[0];
      m1[n] = row[1];
      t2[n] = row[2];
      m2[n] = row[3];
    }
    ++n;
  }
  piece.rows = n;
}

// The reading state of one module: its sections, its data rows, its messages.
class ModuleReader {
public:
  ModuleReader(int d, RawChannels& channels, std::ostream& messages)
      : d_(d), ch_(channels), messages_(messages)
  {
  }
  bool skipping() const { return state_ == ReadState::Skip; }
  bool inData() const { return state_ == ReadState::Data0 || state_ == ReadState::DataN; }

  // The data rows up to the next section header, as line() takes them one by one; a long
  // block is parsed in pieces on several threads.
  void rows(std::string_view block)
  {
    const bool module0 = state_ == ReadState::Data0;
    constexpr size_t kPieceBytes = 256 * 1024;
    const size_t wanted = std::min<size_t>(
        {8, std::max(1u, std::thread::hardware_concurrency()), block.size() / kPieceBytes});
    std::vector<RowPiece> pieces(std::max<size_t>(1, wanted));
    size_t from = 0;
    for (size_t k = 0; k < pieces.size(); ++k) {
      size_t to = block.size() * (k + 1) / pieces.size();
      if (to > from && to < block.size())
        to = std::min(block.size(), lineEnd(block, to) + 1);
      to = std::max(from, to);
      pieces[k].text = block.substr(from, to - from);
      from = to;
    }
    // Room for every line of each piece (at most one row per line), counted by the pieces.
    forEachPiece(pieces, [](RowPiece& p) {
      p.lines = static_cast<size_t>(std::count(p.text.begin(), p.text.end(), '\n')) + 1;
    });
    const size_t base = ch_.temp1.size();
    size_t room = base;
    for (RowPiece& p : pieces) {
      p.first = room;
      room += p.lines;
    }
    // Not cleared: each piece writes its rows, on its own thread.
    for (Channel* c : {&ch_.temp1, &ch_.meas1, &ch_.temp2, &ch_.meas2})
      c->resize(room);
    std::copy(std::begin(row_), std::end(row_), pieces[0].row);
    pieces[0].known = 5;
    forEachPiece(pieces, [this, module0](RowPiece& p) { parseRows(p, module0, ch_); });
    // The pieces in order, each moved down behind the one before.
    size_t end = base;
    for (RowPiece& p : pieces) {
      if (p.error)
        std::rethrow_exception(p.error);
      if (p.dependent) {
        // Parsed again from the row the piece before left.
        std::copy(std::begin(row_), std::end(row_), p.row);
        p.known = 5;
        p.dependent = false;
        parseRows(p, module0, ch_);
      }
      if (end != p.first)
        for (Channel* c : {&ch_.temp1, &ch_.meas1, &ch_.temp2, &ch_.meas2})
          std::memmove(c->data() + end, c->data() + p.first, p.rows * sizeof(int32_t));
      end += p.rows;
      std::copy(std::begin(p.row), std::end(p.row), std::begin(row_));
    }
    for (Channel* c : {&ch_.temp1, &ch_.meas1, &ch_.temp2, &ch_.meas2})
      c->resize(end);
  }

  bool found() const { return found_; }
  SectionTable& table() { return table_; }

  // A section header: its name without the module prefix and the module number.
  void header(const std::string& name, int module)
  {
    if (state_ == ReadState::Keys)
      table_[sectionName_] = std::move(keys_);
    sectionName_ = name;
    keys_.clear();
    if (sectionName_.empty()) {
      state_ = ReadState::Skip;
    } else if (sectionName_ == "Device") {
      state_ = ReadState::Keys;
    } else if (module != d_) {
      state_ = ReadState::Skip;
    } else {
      found_ = true;
      if (sectionName_ == "Data") {
        state_ = d_ == 0 ? ReadState::Data0 : ReadState::Title;
        std::fill(std::begin(row_), std::end(row_), 0);
      } else {
        state_ = ReadState::Keys;
      }
    }
  }

  // Any other line (trimmed).
  void line(std::string_view line)
  {
    switch (state_) {
    case ReadState::Keys:
      if (splitKeyValue(line, key_, value_))
        keys_[key_] = value_;
      else
        messages_ << "Ignoring line: " << line << '\n';
      break;
    case ReadState::Data0:
      if (!rowOf(line, 5))
        break; // an empty row carries no sample
      ch_.temp1.push_back(row_[1]);
      ch_.meas1.push_back(negated(row_[2]));
      ch_.temp2.push_back(row_[3]);
      ch_.meas2.push_back(negated(row_[4]));
      break;
    case ReadState::DataN:
      if (!rowOf(line, 4))
        break;
      ch_.temp1.push_back(row_[0]);
      ch_.meas1.push_back(row_[1]);
      ch_.temp2.push_back(row_[2]);
      ch_.meas2.push_back(row_[3]);
      break;
    case ReadState::Title:
      state_ = ReadState::DataN;
      break;
    case ReadState::Header:
    case ReadState::Skip:
      break;
    }
  }

  void finish()
  {
    if (state_ == ReadState::Keys)
      table_[sectionName_] = std::move(keys_);
  }

private:
  // The numbers of a data line into row_; false for an empty line.
  bool rowOf(std::string_view line, int count)
  {
    const char* next = nullptr;
    return parseRowLine(line.data(), line.data() + line.size(), row_, count, next) >= 0;
  }

  int d_;
  RawChannels& ch_;
  std::ostream& messages_;
  ReadState state_ = ReadState::Skip;
  bool found_ = false;
  SectionTable table_;
  std::string sectionName_;
  KeyMap keys_;
  int32_t row_[5] = {0, 0, 0, 0, 0};
  std::string key_, value_;
};

// The start of the first section header line at or after pos, or the text's end.
size_t blockEnd(std::string_view text, size_t pos)
{
  while (pos < text.size()) {
    const void* hit = std::memchr(text.data() + pos, '[', text.size() - pos);
    if (!hit)
      return text.size();
    const size_t at = static_cast<size_t>(static_cast<const char*>(hit) - text.data());
    const size_t lf = text.rfind('\n', at);
    const size_t start = lf == std::string_view::npos || lf < pos ? pos : lf + 1;
    const size_t eol = lineEnd(text, at);
    if (isSectionHeader(trimLine(text.substr(start, eol - start))))
      return start;
    pos = eol + 1;
  }
  return text.size();
}

// One pass over the text, every line handed to the readers that are not skipping it.
void scan(std::string_view text, std::vector<ModuleReader*>& readers)
{
  std::vector<ModuleReader*> active;
  size_t pos = 0;
  while (pos < text.size()) {
    if (active.size() == 1 && active[0]->inData()) {
      // The rows up to the next header at once.
      const size_t end = blockEnd(text, pos);
      if (end > pos) {
        active[0]->rows(text.substr(pos, end - pos));
        pos = end;
        continue;
      }
    }
    const size_t eol = lineEnd(text, pos);
    const std::string_view line = trimLine(text.substr(pos, eol - pos));
    pos = eol + 1;

    if (isSectionHeader(line)) {
      const auto [name, module] = parseSectionHeader(stripBrackets(line));
      active.clear();
      for (ModuleReader* r : readers) {
        r->header(name, module);
        if (!r->skipping())
          active.push_back(r);
      }
      continue;
    }
    for (ModuleReader* r : active)
      r->line(line);
  }
  for (ModuleReader* r : readers)
    r->finish();
}

} // namespace

SectionTable readSections(std::string_view text, int d, RawChannels& ch, bool& found)
{
  ModuleReader reader(d, ch, errorStream());
  std::vector<ModuleReader*> readers{&reader};
  scan(text, readers);
  found = reader.found();
  return std::move(reader.table());
}

std::array<ModuleInput, 10> readAllModules(std::string_view text)
{
  std::array<ModuleInput, 10> modules;
  std::array<std::ostringstream, 10> messages;
  std::vector<std::unique_ptr<ModuleReader>> owned;
  std::vector<ModuleReader*> readers;
  for (int d = 0; d <= 9; ++d) {
    owned.push_back(std::make_unique<ModuleReader>(d, modules[d].channels, messages[d]));
    readers.push_back(owned.back().get());
  }
  scan(text, readers);
  for (int d = 0; d <= 9; ++d) {
    modules[d].found = owned[d]->found();
    modules[d].table = std::move(owned[d]->table());
    modules[d].messages = messages[d].str();
  }
  return modules;
}

namespace {

const KeyMap& section(const SectionTable& table, const std::string& name)
{
  currentKey = name;
  const auto it = table.find(name);
  if (it == table.end())
    throw std::out_of_range("invalid map<K, T> key");
  return it->second;
}

const KeyMap* optionalSection(const SectionTable& table, const std::string& name)
{
  currentKey = name;
  const auto it = table.find(name);
  return it == table.end() ? nullptr : &it->second;
}

const std::string& value(const KeyMap& keys, const std::string& name)
{
  currentKey = name;
  const auto it = keys.find(name);
  if (it == keys.end())
    throw std::out_of_range("invalid map<K, T> key");
  return it->second;
}

bool hasKey(const KeyMap& keys, const std::string& name) { return keys.count(name) != 0; }

int32_t intValue(const KeyMap& keys, const std::string& name) { return parseInt(value(keys, name)); }
double floatValue(const KeyMap& keys, const std::string& name)
{
  return parseFloat(value(keys, name));
}

template <typename T> void readInt(const KeyMap& keys, const std::string& name, T& field)
{
  field = static_cast<T>(intValue(keys, name));
}

void enter(const char* function)
{
  currentFunction = function;
  currentKey = "key is empty";
}

// Positions (from 1) of the kept product code characters.
constexpr int kProductCodePositions[15] = {4, 6, 8, 10, 11, 13, 14, 16, 18, 19, 21, 22, 24, 26, 27};

} // namespace

RunInfo fillRun(const SectionTable& table)
{
  enter("fillRun");
  RunInfo run;
  const KeyMap& s = section(table, "Run");
  const std::string& type = value(s, "Type");
  run.Type = type.empty() ? 0 : type[0];
  readInt(s, "RunNumber", run.RunNumber);
  readInt(s, "ModuleNumber", run.ModuleNumber);
  readInt(s, "StreamNumber", run.StreamNumber);
  return run;
}

ChromatogramHeader fillHeader(const SectionTable& table)
{
  enter("fillHeader");
  ChromatogramHeader h;
  const KeyMap& s = section(table, "System");
  readInt(s, "MwVers", h.MwVers);
  readInt(s, "CarrierGas", h.CarrierGas);
  readInt(s, "MeasurementTime", h.MeasurementTime);
  readInt(s, "Serialnumber", h.Serialnumber);
  readInt(s, "Count", h.Count);
  const std::string& code = value(s, "ProductCode");
  if (code.size() == 27) {
    for (int k = 0; k < 15; ++k)
      h.ProductCode[k + 1] = code[static_cast<size_t>(kProductCodePositions[k] - 1)];
  } else {
    errorStream() << "Invalid product code size: " << code.size() << '\n';
  }
  readInt(s, "EPCPressCarrierSet", h.EPCPressCarrierSet);
  readInt(s, "EPCPressCarrierCur", h.EPCPressCarrierCur);
  readInt(s, "EPCTemp", h.EPCTemp);
  readInt(s, "Onboard1", h.Onboard1);
  readInt(s, "Onboard2", h.Onboard2);
  readInt(s, "TempAnalytik", h.TempAnalytik);
  readInt(s, "CRC", h.CRC);
  h.Analytik1 = fillHeaderAnalytik(section(table, "Analytik1"));
  h.Analytik2 = fillHeaderAnalytik(section(table, "Analytik2"));
  return h;
}

AnalytikHeader fillHeaderAnalytik(const KeyMap& s)
{
  enter("fillHeaderAnalytik");
  AnalytikHeader a;
  readInt(s, "TempTCD", a.TempTCD);
  readInt(s, "TempInj", a.TempInj);
  readInt(s, "TempVarMin", a.TempVarMin);
  readInt(s, "TempVarStandby", a.TempVarStandby);
  readInt(s, "Inj1Time", a.Inj1Time);
  readInt(s, "TimeInject1", a.TimeInject1);
  readInt(s, "Inj1Mode", a.Inj1Mode);
  readInt(s, "TimeHeatdelay", a.TimeHeatdelay);
  readInt(s, "Rise_1", a.Rise_1);
  readInt(s, "TempPlateau_1", a.TempPlateau_1);
  readInt(s, "HoldTemp", a.HoldTemp);
  readInt(s, "TimeHeatMore", a.TimeHeatMore);
  return a;
}

void fillMethod(Method& method, const SectionTable& table)
{
  enter("fillMethod");
  for (int k = 1;; ++k) {
    const KeyMap* s = optionalSection(table, "PeakTableEntry" + std::to_string(k));
    if (!s)
      break;
    const int32_t peakId = intValue(*s, "PeakID");
    const std::string name = value(*s, "Name");
    const double peakRet = floatValue(*s, "PeakRet");
    const double retTolLef = floatValue(*s, "RetTolLef");
    const double retTolRig = floatValue(*s, "RetTolRig");
    const int32_t system = intValue(*s, "System");
    const int32_t calBase = intValue(*s, "CalBase");
    CalibrationBlock cal;
    cal.multiLevel = true;
    cal.Conc = floatValue(*s, "Conc");
    cal.CalFactPar = floatValue(*s, "CalFactPar");
    cal.LinCoeff = floatValue(*s, "LinCoeff");
    cal.QuadCoeff = floatValue(*s, "QuadCoeff");
    cal.CubCoeff = floatValue(*s, "CubCoeff");
    cal.IntCoeff = floatValue(*s, "IntCoeff");
    cal.CalFactParOld = 0;
    int32_t fixStartEnd = 0;
    double fixStart = 0, fixEnd = 0;
    if (hasKey(*s, "FixStartEnd")) {
      fixStartEnd = intValue(*s, "FixStartEnd");
      fixStart = floatValue(*s, "FixStart");
      fixEnd = floatValue(*s, "FixEnd");
    }
    // System 1 or 2 in the file; anything else stays outside both systems.
    const int32_t systemIndex = system == INT32_MIN ? INT32_MIN : system - 1;
    method.addComponent(HDXComponent(peakId, name, peakRet, retTolLef, retTolRig, systemIndex,
                                     cal, calBase, fixStartEnd != 0, fixStart, fixEnd));
  }

  bool invert[2] = {false, false};
  for (int s = 1; s <= 2; ++s) {
    const KeyMap* sys = optionalSection(table, "System" + std::to_string(s));
    if (sys && hasKey(*sys, "InvertSignal"))
      invert[s - 1] = intValue(*sys, "InvertSignal") != 0;
  }

  AnalyticsRecord records[2];
  for (int s = 1; s <= 2; ++s) {
    records[s - 1].InvertSignal = invert[s - 1];
    fillSystem(records[s - 1].sections, table, s);
  }
  method.analytics.push_back(std::move(records[0]));
  method.analytics.push_back(std::move(records[1]));
}

void fillSystem(std::vector<Section>& sections, const SectionTable& table, int s)
{
  enter("fillSystem");
  for (int k = 1; k <= 10; ++k) {
    const KeyMap* sec =
        optionalSection(table, "System" + std::to_string(s) + ".Section" + std::to_string(k));
    if (!sec)
      continue;
    const double start = floatValue(*sec, "Start");
    const double end = floatValue(*sec, "End");
    const double angStart = floatValue(*sec, "AngStart");
    const double angEnd = floatValue(*sec, "AngEnd");
    const int32_t vecLen = intValue(*sec, "VecLen");
    const double miHiPe = floatValue(*sec, "MiHiPe");
    const double miWiPe = floatValue(*sec, "MiWiPe");
    const int32_t avgDepth = intValue(*sec, "AVGDepth");
    const double difPeGrp = floatValue(*sec, "DifPeGrp");
    const int32_t detPeakPol = intValue(*sec, "DetPeakPol");
    bool gradCorr = true;
    if (hasKey(*sec, "GradCorr"))
      gradCorr = intValue(*sec, "GradCorr") != 0;
    Section section(k, start, end, angStart, angEnd, vecLen, miHiPe, miWiPe, avgDepth, difPeGrp,
                    detPeakPol, gradCorr);
    const auto startIndex = static_cast<uint32_t>(section.startIndex);
    auto pos = sections.begin();
    while (pos != sections.end() && static_cast<uint32_t>(pos->startIndex) <= startIndex)
      ++pos;
    sections.insert(pos, std::move(section));
  }
}

} // namespace peakeval
