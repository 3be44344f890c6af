/*
 * Turns a list of analyses into key=value sections and tab-separated data rows, sent to a plain
 * file, a gzip file or a stream. Both constructors do the whole job: choose a sink, run writeAll,
 * flush buffer_, then finish the sink, which for a file is the commit. Section text gathers in
 * buffer_ and reaches the sink through write. Data rows bypass buffer_: worker threads format and
 * encode them, and the constructing thread passes them to writeEncoded in row order. So buffer_
 * has to be emptied before the first rows go out, or the text would land out of order.
 */
#include "ChromatogramFileWriter.h"

#include "Error.h"
#include "Log.h"
#include "Numbers.h"

#include "platform/fileio.h"

#include <cerrno>
#include <fcntl.h>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <ostream>
#include <string_view>
#include <unistd.h>
#include <libdeflate.h>

#include <algorithm>
#include <exception>
#include <memory>
#include <thread>
#include <vector>

namespace peakeval {

namespace {
// A threshold, not a cap: it is tested when a module section header is about to be added, so
// buffer_ can exceed it by the section in progress.
constexpr size_t kBufferLimit = 64 * 1024;

} // namespace

// Where the buffered text goes.
class ChromatogramFileWriter::Sink {
public:
  virtual ~Sink() = default;
  virtual void write(const std::string& text) = 0;
  // Turns a block of text into the bytes that writeEncoded puts out (false: the text
  // itself); may run on several threads at once.
  virtual bool encode(std::string_view /*text*/, std::string& /*bytes*/) const { return false; }
  // Writes a block as encode left it, after everything written before.
  virtual void writeEncoded(std::string_view bytes) = 0;
  // Completes the output; throws when it could not be completed.
  virtual void finish() = 0;
};

namespace {

class StreamSink : public ChromatogramFileWriter::Sink {
public:
  explicit StreamSink(std::ostream& out) : out_(out) {}
  void write(const std::string& text) override { writeEncoded(text); }
  void writeEncoded(std::string_view text) override
  {
    out_.write(text.data(), static_cast<std::streamsize>(text.size()));
    // A stream that had already failed before this call is caught here too, since its state stays
    // set.
    if (!out_)
      PE_THROW("Failed to write the result to the output stream");
  }
  void finish() override
  {
    // Text still held in the stream's own buffer is pushed out now, so that a late failure throws
    // instead of going unnoticed.
    out_.flush();
    if (!out_)
      PE_THROW("Failed to write the result to the output stream");
  }

private:
  // Not owned: the caller's stream must outlive the sink.
  std::ostream& out_;
};

// The result file: written beside the target (through symbolic links), flushed
// and renamed over it when complete; a FIFO or a device is written directly.
class TemporaryFile {
public:
  explicit TemporaryFile(const std::string& target) : target_(target)
  {
    try {
      file_ = std::make_unique<platform::ReplacementFile>(target);
    } catch (const platform::FileError& e) {
      PE_THROW(e.reason() + ": Filed to open " + target);
    }
  }
  int fd() const { return file_->fd(); }
  void write(std::string_view text)
  {
    try {
      file_->write(text);
    } catch (const platform::FileError& e) {
      PE_THROW(std::string("Failed to write the result: ") + e.what());
    }
  }
  void commit()
  {
    try {
      file_->commit();
    } catch (const platform::FileError& e) {
      PE_THROW(std::string("Failed to complete the result: ") + e.what());
    }
  }
  const std::string& target() const { return target_; }

private:
  std::string target_;
  std::unique_ptr<platform::ReplacementFile> file_;
};

class PlainFileSink : public ChromatogramFileWriter::Sink {
public:
  explicit PlainFileSink(const std::string& name) : file_(name) {}
  void write(const std::string& text) override { writeEncoded(text); }
  void writeEncoded(std::string_view text) override
  {
    file_.write(text);
    // Counts the bytes handed over and doubles as the file offset where the next write-back range
    // ends; synced_ is where that range begins.
    written_ += static_cast<off_t>(text.size());
    // Starts the write-back of what is complete, so that the flush before the rename finds
    // little left to do; a file that cannot take the hint (a FIFO, a device) ignores it.
    if (written_ - synced_ >= kSyncStep) {
      ::sync_file_range(file_.fd(), synced_, written_ - synced_, SYNC_FILE_RANGE_WRITE);
      synced_ = written_;
    }
  }
  void finish() override { file_.commit(); }
  const std::string& target() const { return file_.target(); }

private:
  // 4 MiB. With writes of 1.5 MiB the total goes 1.5, 3, 4.5, so the third write asks for the
  // write-back of the whole 4.5 MiB and the next range starts there.
  static constexpr off_t kSyncStep = 4 << 20;
  TemporaryFile file_;
  off_t written_ = 0, synced_ = 0;
};

// gzip through libdeflate: the text in blocks, each block one gzip member (a gzip file may
// hold several; gzip -d and zlib read them as one text). Small pieces are gathered into
// blocks of their own.
class GzipFileSink : public ChromatogramFileWriter::Sink {
public:
  explicit GzipFileSink(const std::string& name) : plain_(name) {}
  void write(const std::string& text) override
  {
    // The piece is appended whole before the size test, so a member can hold more than kGzipBlock:
    // 250 KiB pending plus a piece of 70 KiB become one member of 320 KiB.
    pending_ += text;
    if (pending_.size() >= kGzipBlock)
      writePending();
  }
  // Runs on several threads at once, so it changes no member and makes a compressor for each call:
  // a libdeflate compressor must not be used by two threads at the same time.
  bool encode(std::string_view text, std::string& bytes) const override
  {
    // zlib's default level.
    std::unique_ptr<libdeflate_compressor, void (*)(libdeflate_compressor*)> c(
        libdeflate_alloc_compressor(6), libdeflate_free_compressor);
    if (!c)
      PE_THROW("Failed to compress into " + plain_.target() + ": out of memory");
    // Room for the worst case, cut to the real length below. libdeflate reports output that does
    // not fit by returning 0.
    bytes.resize(libdeflate_gzip_compress_bound(c.get(), text.size()));
    const size_t n =
        libdeflate_gzip_compress(c.get(), text.data(), text.size(), bytes.data(), bytes.size());
    if (n == 0)
      PE_THROW("Failed to compress into " + plain_.target());
    bytes.resize(n);
    return true;
  }
  void writeEncoded(std::string_view bytes) override
  {
    // Gathered text is older than this block and has to precede it. The title line of a data
    // block, for example, is still pending when its first rows arrive.
    writePending();
    plain_.writeEncoded(bytes);
  }
  void finish() override
  {
    // The last gathered text is usually below kGzipBlock and would otherwise be lost; it must go
    // out before plain_.finish() commits the file.
    writePending();
    plain_.finish();
  }

private:
  static constexpr size_t kGzipBlock = 256 * 1024;
  void writePending()
  {
    // Every encoded row block passes through here, mostly with nothing pending; returning early
    // avoids an empty gzip member before each of them.
    if (pending_.empty())
      return;
    encode(pending_, encoded_);
    plain_.writeEncoded(encoded_);
    pending_.clear();
  }
  PlainFileSink plain_;
  std::string pending_;
  std::string encoded_;
};

} // namespace

ChromatogramFileWriter::ChromatogramFileWriter(const std::string& fileName, bool gzip,
                                               const AnalysisList& analyses,
                                               const std::tm& timeStamp, const std::string& creator,
                                               const std::string& coreVersion,
                                               const std::string& gcVersion)
    : gzip_(gzip), analyses_(analyses), timeStamp_(timeStamp), creator_(creator),
      coreVersion_(coreVersion), gcVersion_(gcVersion)
{
  // Creating the sink opens the target, so a file that cannot be opened throws before any text is
  // formatted.
  if (gzip_)
    sink_ = std::make_unique<GzipFileSink>(fileName);
  else
    sink_ = std::make_unique<PlainFileSink>(fileName);
  writeAll();
  flushBuffer();
  // An exception in the steps above skips this call, and the sink is then destroyed without a
  // commit.
  sink_->finish();
}

ChromatogramFileWriter::ChromatogramFileWriter(std::ostream& out, const AnalysisList& analyses,
                                               const std::tm& timeStamp, const std::string& creator)
    : gzip_(false), sink_(std::make_unique<StreamSink>(out)), analyses_(analyses),
      timeStamp_(timeStamp), creator_(creator)
{
  writeAll();
  flushBuffer();
  sink_->finish();
}

// Defined here because deleting sink_ needs the full definition of Sink, which the header only
// declares.
ChromatogramFileWriter::~ChromatogramFileWriter() = default;

void ChromatogramFileWriter::flushBuffer()
{
  if (!buffer_.empty())
    sink_->write(buffer_);
  buffer_.clear();
}

void ChromatogramFileWriter::flushIfFull()
{
  if (buffer_.size() >= kBufferLimit)
    flushBuffer();
}

void ChromatogramFileWriter::line(const std::string& text)
{
  buffer_ += text;
  buffer_ += '\n';
}

// Module 3 and name "Run" give "[HDX3.Run]". parseSectionHeader accepts exactly one digit after
// HDX, so module numbers 0 to 9 are the ones that read back. The buffer is checked here, before
// the header, so a flush for size falls between sections.
void ChromatogramFileWriter::header(uint32_t module, const std::string& name)
{
  flushIfFull();
  line("[HDX" + std::to_string(module) + "." + name + "]");
}

// Nothing is escaped. splitKeyValue cuts at the first '=', so a value may contain one but a name
// may not, and neither may contain a line feed.
void ChromatogramFileWriter::key(const char* name, const std::string& value)
{
  buffer_ += name;
  buffer_ += '=';
  buffer_ += value;
  buffer_ += '\n';
}

void ChromatogramFileWriter::keyFloat(const char* name, double value)
{
  key(name, formatFloat(value));
}

// The reverse of fillMethod, which subtracts 1 from the System key. An index other than 0 or 1
// becomes 0: a System of 5 is read as index 4 and written back as 0, with a warning.
unsigned ChromatogramFileWriter::systemNumber(int32_t systemIndex)
{
  if (systemIndex == 0)
    return 1;
  if (systemIndex == 1)
    return 2;
  PE_WARN("invalid analytics enum");
  return 0;
}

// The entries are dereferenced unchecked, so each must be non-null and have its chromatogram data,
// method and results. An empty list leaves just the device block.
void ChromatogramFileWriter::writeAll()
{
  writeDevice();
  for (const auto& analysis : analyses_)
    writeModuleSections(*analysis);
  for (const auto& analysis : analyses_)
    writeModuleData(*analysis);
}

// This header has no HDX prefix because it belongs to no single module: the reader hands a section
// named Device to every module reader.
void ChromatogramFileWriter::writeDevice()
{
  flushBuffer();
  line("[Device]");
  line("DeviceSeries=RQT");
  line("DetailedDeviceSeries=WZK");
  line("DeviceType=zenoRail");
  line("DeviceSerialNumber=" + creator_);
  // After construction on a stream this and the next value are empty. The keys are still written,
  // and splitKeyValue accepts an empty value.
  line("CoreVersion=" + coreVersion_);
  line("GCVersion=" + gcVersion_);
}

void ChromatogramFileWriter::writeModuleSections(const Analysis& analysis)
{
  writeRunAndSystem(analysis);
  writePeakTableEntries(analysis);
  writeSystems(analysis);
  writePeaks(analysis);
}

void ChromatogramFileWriter::writeRunAndSystem(const Analysis& analysis)
{
  const ChromatogramData& d = *analysis.getChromatogramData();
  const ChromatogramHeader& h = d.header();
  const uint32_t m = d.ModuleNumber;
  flushBuffer();
  header(m, "Run");
  // Written as a character: through keyInt a Type of 'A' would come out as 65.
  key("Type", std::string(1, d.Type));
  keyInt("CalType", d.CalType);
  keyFlag("CalValid", analysis.CalValid);
  keyFlag("VerValid", analysis.VerValid);
  keyFlag("ParamValid", analysis.ParamValid);
  line("CalibrationAveraging=1");
  keyInt("RunNumber", static_cast<uint32_t>(analysis.RunNumber));
  keyInt("ModuleNumber", d.ModuleNumber);
  keyInt("StreamNumber", d.StreamNumber);

  header(m, "System");
  key("HDXFWVer", d.getFirmwareVersion());
  keyInt("MwVers", static_cast<unsigned>(h.MwVers));
  // Six ints of at most 11 characters, five separators and the terminator need 72 bytes, so even
  // fields far out of range fit. std::tm counts months from 0 and years from 1900: tm_mon 0 is
  // printed as 01 and tm_year 100 as 2000.
  char date[96];
  std::snprintf(date, sizeof date, "%02d.%02d.%04d %02d:%02d:%02d", timeStamp_.tm_mday,
                timeStamp_.tm_mon + 1, timeStamp_.tm_year + 1900, timeStamp_.tm_hour,
                timeStamp_.tm_min, timeStamp_.tm_sec);
  key("Date_Time", date);
  keyInt("CarrierGas", static_cast<unsigned>(h.CarrierGas));
  keyInt("MeasurementTime", static_cast<unsigned>(h.MeasurementTime));
  keyInt("Serialnumber", h.Serialnumber);
  keyInt("Count", h.Count);

  const char* c = h.ProductCode + 1; // c[0] .. c[14] are c1 .. c15
  // Characters A to O come out as HDXA-B-C-DE-FG-H-IJ-KL-M-NO. The 27 characters and their places
  // must match kProductCodePositions, since fillHeader refuses a code of another length. The pairs
  // are appended by count, so unset zero bytes are copied as well and the length holds.
  std::string code = "HDX";
  code += c[0];
  code += '-';
  code += c[1];
  code += '-';
  code += c[2];
  code += '-';
  code.append(c + 3, 2);
  code += '-';
  code.append(c + 5, 2);
  code += '-';
  code += c[7];
  code += '-';
  code.append(c + 8, 2);
  code += '-';
  code.append(c + 10, 2);
  code += '-';
  code += c[12];
  code += '-';
  code.append(c + 13, 2);
  key("ProductCode", code);

  keyInt("EPCPressCarrierSet", static_cast<int>(h.EPCPressCarrierSet));
  keyInt("EPCPressCarrierCur", static_cast<int>(h.EPCPressCarrierCur));
  keyInt("EPCTemp", static_cast<int>(h.EPCTemp));
  keyInt("Onboard1", static_cast<int>(h.Onboard1));
  keyInt("Onboard2", static_cast<int>(h.Onboard2));
  keyInt("TempAnalytik", static_cast<int>(h.TempAnalytik));
  // The value stored in the header, not a checksum of the text written here.
  keyInt("CRC", static_cast<unsigned>(h.CRC));

  for (int n = 1; n <= 2; ++n) {
    const AnalytikHeader& a = n == 1 ? h.Analytik1 : h.Analytik2;
    header(m, "Analytik" + std::to_string(n));
    keyInt("TempTCD", static_cast<int>(a.TempTCD));
    keyInt("TempInj", static_cast<int>(a.TempInj));
    keyInt("TempVarMin", static_cast<int>(a.TempVarMin));
    keyInt("TempVarStandby", static_cast<int>(a.TempVarStandby));
    keyInt("Inj1Time", a.Inj1Time);
    keyInt("TimeInject1", static_cast<unsigned>(a.TimeInject1));
    keyInt("Inj1Mode", static_cast<unsigned>(a.Inj1Mode));
    keyInt("TimeHeatdelay", static_cast<unsigned>(a.TimeHeatdelay));
    keyInt("Rise_1", static_cast<int>(a.Rise_1));
    keyInt("TempPlateau_1", static_cast<int>(a.TempPlateau_1));
    keyInt("HoldTemp", static_cast<int>(a.HoldTemp));
    keyInt("TimeHeatMore", static_cast<unsigned>(a.TimeHeatMore));
  }
}

void ChromatogramFileWriter::writePeakTableEntries(const Analysis& analysis)
{
  const uint32_t m = analysis.getChromatogramData()->ModuleNumber;
  // Numbers run from 1 without gaps, because fillMethod stops at the first number it does not
  // find.
  int k = 1;
  for (const HDXComponent& c : analysis.getMethod()->components) {
    header(m, "PeakTableEntry" + std::to_string(k++));
    keyInt("PeakID", c.PeakID);
    key("Name", c.Name);
    keyFloat("PeakRet", c.PeakRet);
    keyFloat("RetTolLef", c.RetTolLef);
    keyFloat("RetTolRig", c.RetTolRig);
    keyInt("System", systemNumber(c.systemIndex));
    keyInt("CalBase", c.CalBase);
    keyFloat("Conc", c.Conc);
    keyFloat("CalFactPar", c.CalFactPar);
    keyFloat("CalFactParOld", c.CalFactParOld);
    // Distance of the factor from 1 in percent: 1.05 gives 5 and 0.9 gives 10. A factor of 0 is
    // reported as 0, not as 100.
    keyFloat("CalBaseDif", c.CalFactPar == 0 ? 0.0 : std::fabs(c.CalFactPar - 1) * 100);
    // Change against the old factor in percent: 1.2 after 1.5 gives 0.3 / 1.5 * 100 = 20. An old
    // factor of 0 would divide by zero, and a new one of 0 would show as 100; both are written as
    // 0.
    keyFloat("CalAutoDif", c.CalFactPar == 0 || c.CalFactParOld == 0
                               ? 0.0
                               : std::fabs(c.CalFactPar - c.CalFactParOld) / c.CalFactParOld * 100);
    keyFloat("LinCoeff", c.LinCoeff);
    keyFloat("QuadCoeff", c.QuadCoeff);
    keyFloat("CubCoeff", c.CubCoeff);
    keyFloat("IntCoeff", c.IntCoeff);
    keyFlag("FixStartEnd", c.FixStartEnd);
    keyFloat("FixStart", c.FixStart);
    keyFloat("FixEnd", c.FixEnd);
    keyFloat("VerDev", c.VerDev);
  }
}

void ChromatogramFileWriter::writeSystems(const Analysis& analysis)
{
  const uint32_t m = analysis.getChromatogramData()->ModuleNumber;
  const Method& method = *analysis.getMethod();
  const auto& sections = analysis.getSections();
  for (int s = 1; s <= 2; ++s) {
    header(m, "System" + std::to_string(s));
    const size_t index = static_cast<size_t>(s - 1);
    // The size test comes first, so a system the method has no record for is written as not
    // inverted instead of being read past the end.
    keyFlag("InvertSignal", index < method.analytics.size() && method.analytics[index].InvertSignal);
    // The sections come from the analysis, not from the method's records, so their count is
    // checked separately. The system header above is written even when no section follows.
    if (index >= sections.size())
      continue;
    for (const Section& p : sections[index]) {
      // Uses the section's own id, not its position: fillSystem orders sections by start index, so
      // ids may appear out of sequence. It looks for ids 1 to 10 when reading.
      header(m, "System" + std::to_string(s) + ".Section" + std::to_string(p.id));
      keyInt("ID", static_cast<uint32_t>(p.id));
      keyFloat("Start", p.Start);
      keyFloat("End", p.End);
      keyFloat("AngStart", p.AngStart);
      keyFloat("AngEnd", p.AngEnd);
      keyInt("VecLen", static_cast<uint32_t>(p.VecLen));
      keyFloat("MiHiPe", p.MiHiPe);
      keyFloat("MiWiPe", p.MiWiPe);
      keyInt("AVGDepth", static_cast<uint32_t>(p.AVGDepth));
      keyFloat("DifPeGrp", p.DifPeGrp);
      keyInt("DetPeakPol", p.DetPeakPol);
      keyFlag("GradCorr", p.GradCorr);
    }
  }
}

void ChromatogramFileWriter::writePeaks(const Analysis& analysis)
{
  const uint32_t m = analysis.getChromatogramData()->ModuleNumber;
  for (const auto& [peakId, peaks] : *analysis.getResults()) {
    for (const AnalyzedComponent& c : peaks) {
      // The header carries no number and repeats for every peak. The reader files sections by
      // name, so of several Peak sections in a module it keeps the last.
      header(m, "Peak");
      keyInt("ID", c.component.PeakID);
      key("Name", c.component.Name);
      keyInt("Group", analysis.groupIdOf(c));
      keyFlag("Unknown", c.component.PeakID == -1);
      keyInt("System", systemNumber(c.component.systemIndex));
      keyInt("Section", static_cast<uint32_t>(c.sectionId));
      // Retention, start and end are held in hundredths of the written unit, so 1234 becomes
      // 12.34; the temperature, height and area are written unscaled.
      keyFloat("MeasuredRetention", c.MeasuredRetention / 100.0);
      keyFloat("RetentionTemperature", c.RetentionTemperature);
      keyFloat("PeakStart", c.PeakStart / 100.0);
      keyFloat("PeakEnd", c.PeakEnd / 100.0);
      keyFloat("RetentionHeight", c.RetentionHeight);
      keyFloat("Area", c.Area);
      keyFloat("ConcESTD", c.ConcESTD);
      // One set flag of the two is enough to make the calibration invalid.
      keyFlag("CalValid", !(c.calFlag1 || c.calFlag2));
      keyFlag("VerValid", !c.verFlag);
    }
  }
}

void ChromatogramFileWriter::writeModuleData(const Analysis& analysis)
{
  const ChromatogramData& d = *analysis.getChromatogramData();
  writeData(d.ModuleNumber, d, analysis.getBaseline(0), analysis.getBaseline(1),
            analysis.getSections());
}

void ChromatogramFileWriter::writeData(uint32_t m, const ChromatogramData& d,
                                       const std::vector<double>& bl1,
                                       const std::vector<double>& bl2,
                                       const std::vector<std::vector<Section>>& sections)
{
  const size_t n = d.temp1().size();
  // The rows index all four channels with the same i, so a shorter one would be read past its end.
  // Checked before anything of the block is written.
  if (d.meas1().size() != n || d.temp2().size() != n || d.meas2().size() != n)
    PE_THROW("Inconsistent chromatogram data sizes rawTemp1: " + std::to_string(n) +
             " rawMeas1: " + std::to_string(d.meas1().size()) +
             " rawTemp2: " + std::to_string(d.temp2().size()) +
             " rawMeas2: " + std::to_string(d.meas2().size()) + " bl1: " +
             std::to_string(bl1.size()) + " bl2: " + std::to_string(bl2.size()));
  // Wrong baseline lengths are logged but do not stop the output: both baseline columns are left
  // out. The title and the rows test this same flag and so keep the same columns. With no samples,
  // two empty baselines count as matching.
  const bool baselines = bl1.size() == n && bl2.size() == n;
  if (!baselines)
    PE_ERR("inconsistent chromatogram data sizes raw data: %zu bl1: %zu bl2: %zu", n, bl1.size(),
           bl2.size());

  // Pointers into the caller's sections, which must stay unchanged until the last worker is
  // joined. columnSystem runs parallel and holds the system number, 1 or 2, for the title.
  std::vector<const Section*> columns;
  std::vector<int> columnSystem;
  for (size_t s = 0; s < sections.size() && s < 2; ++s) {
    for (const Section& p : sections[s]) {
      columns.push_back(&p);
      columnSystem.push_back(static_cast<int>(s) + 1);
    }
  }

  flushBuffer();
  header(m, "Data");
  // The column order here must be the order in which formatRows writes the fields. For modules 1
  // to 9 the reader drops this line unparsed.
  std::string title = "System1.Temp\tSystem1.MeasData\tSystem2.Temp\tSystem2.MeasData";
  if (baselines)
    title += "\tSystem1.BaseLine\tSystem2.BaseLine";
  for (size_t k = 0; k < columns.size(); ++k) {
    const std::string prefix =
        "System" + std::to_string(columnSystem[k]) + ".Section" + std::to_string(columns[k]->id);
    title += "\t" + prefix + ".Filtered\t" + prefix + ".Angle";
  }
  line(title);

  // Rows go straight to the sink, so the header and title have to leave buffer_ first or they
  // would follow the data.
  flushBuffer();

  // Rows are formatted (and encoded) in blocks on several threads, a few blocks at a
  // time, and written in order.
  struct Column {
    const double* values;
    // The rows the values cover, end excluded; values[0] belongs to row first. With first 100 and
    // end 103, row 101 takes values[1] and row 103 gets an empty field.
    int64_t first, end;
  };
  std::vector<Column> fields; // filtered, angle, filtered, angle, ...
  for (const Section* p : columns) {
    fields.push_back({p->filtered.values.data(), p->filtered.offset, p->filtered.end()});
    fields.push_back({p->angles.values.data(), p->angles.offset, p->angles.end()});
  }
  // Upper bound for one row, and the one thing that keeps formatRows inside its buffer: an int32_t
  // takes at most 11 characters plus a tab, a float at most kFloatChars plus a tab, and one more
  // is for the line feed. The two baselines are counted even when left out. A column added to
  // formatRows must be added here.
  const size_t rowChars = 4 * 12 + (2 + fields.size()) * (kFloatChars + 1) + 1;
  // Shared by the workers: it reads common data and writes just to the buffer it is given. Returns
  // the position behind the last character, from which the caller gets the size.
  auto formatRows = [&](char* out, size_t from, size_t to) {
    for (size_t i = from; i < to; ++i) {
      out = std::to_chars(out, out + 12, d.temp1()[i]).ptr;
      *out++ = '\t';
      out = std::to_chars(out, out + 12, d.meas1()[i]).ptr;
      *out++ = '\t';
      out = std::to_chars(out, out + 12, d.temp2()[i]).ptr;
      *out++ = '\t';
      out = std::to_chars(out, out + 12, d.meas2()[i]).ptr;
      if (baselines) {
        *out++ = '\t';
        // A NaN leaves the field empty, but its tab is already written, so the later columns stay
        // in place.
        if (!std::isnan(bl1[i]))
          out = writeFloat(out, bl1[i]);
        *out++ = '\t';
        if (!std::isnan(bl2[i]))
          out = writeFloat(out, bl2[i]);
      }
      const auto at = static_cast<int64_t>(i);
      for (const Column& c : fields) {
        *out++ = '\t';
        if (at >= c.first && at < c.end)
          out = writeFloat(out, c.values[at - c.first]);
      }
      *out++ = '\n';
    }
    return out;
  };
  struct Block {
    std::unique_ptr<char[]> text;
    size_t size = 0;
    std::string bytes;
    // Tells the writing loop which buffer holds the output: bytes when set, otherwise text.
    bool encoded = false;
    // An exception that left a thread's function would end the program, so it is kept here and
    // rethrown by the constructing thread.
    std::exception_ptr error;
  };
  // Two sets of blocks: one is written while the next rows are formatted into the other.
  // Compressed blocks need a second buffer and a compressor each: they are kept smaller.
  const size_t kRowsPerBlock = gzip_ ? 2048 : 4096;
  // hardware_concurrency() may return 0 when the number is unknown; the lower limit turns that
  // into one worker.
  const size_t workers = std::clamp<size_t>(std::thread::hardware_concurrency(), 1, gzip_ ? 6 : 8);
  // Blocks needed for all rows, rounded up, but no more than the workers: 10000 rows in blocks of
  // 4096 need (10000 + 4095) / 4096 = 3. Short data thus gets no idle blocks.
  const size_t perSet = std::max<size_t>(1, std::min(workers, (n + kRowsPerBlock - 1) / kRowsPerBlock));
  std::vector<Block> sets[2] = {std::vector<Block>(perSet), std::vector<Block>(perSet)};
  // Needs first < n, since the unsigned subtraction would wrap otherwise. For 100000 rows and 8
  // blocks of 4096 per set, the last set starts at 98304 and its 1696 rows make one block.
  auto blocksFrom = [&](size_t first) {
    return std::min(perSet, (n - first + kRowsPerBlock - 1) / kRowsPerBlock);
  };
  std::vector<std::thread> threads;
  // Destroying a thread that was not joined ends the program. Clearing the list makes a further
  // call harmless.
  auto joinAll = [&] {
    for (auto& t : threads)
      t.join();
    threads.clear();
  };
  auto launch = [&](std::vector<Block>& set, size_t first) {
    for (size_t k = 0; k < blocksFrom(first); ++k) {
      // Buffers come from this thread, so that the workers leave no memory behind.
      Block& b = set[k];
      // Allocated on the first use of the block and reused in later rounds; new leaves the
      // characters uninitialised, and size marks how many are valid.
      if (!b.text)
        b.text.reset(new char[kRowsPerBlock * rowChars]);
      if (gzip_ && b.bytes.capacity() == 0)
        b.bytes.reserve(kRowsPerBlock * 160);
      // k and first are copied because they change or go out of scope while the thread runs. set
      // refers to one of the two sets, which outlive the threads.
      threads.emplace_back([&, k, first] {
        Block& b = set[k];
        try {
          const size_t from = first + k * kRowsPerBlock;
          const size_t to = std::min(n, from + kRowsPerBlock);
          b.size = static_cast<size_t>(formatRows(b.text.get(), from, to) - b.text.get());
          b.encoded = sink_->encode(std::string_view(b.text.get(), b.size), b.bytes);
        } catch (...) {
          b.error = std::current_exception();
        }
      });
    }
  };
  try {
    if (n > 0)
      launch(sets[0], 0);
    // On entry the running threads are those filling sets[current]. Each round waits for them,
    // starts the following rows in the other set and then writes the finished one, so no block is
    // written out while a worker fills it. The last round starts nothing, which leaves no thread
    // behind.
    for (size_t first = 0, current = 0; first < n; first += perSet * kRowsPerBlock, current ^= 1) {
      joinAll();
      const size_t count = blocksFrom(first);
      std::vector<Block>& set = sets[current];
      // Checked for the whole set before any of its blocks is written; the first failed block in
      // row order decides which error is reported.
      for (size_t k = 0; k < count; ++k)
        if (set[k].error)
          std::rethrow_exception(set[k].error);
      const size_t next = first + perSet * kRowsPerBlock;
      if (next < n)
        launch(sets[current ^ 1], next);
      // This thread alone writes, in block order, so the rows come out in sequence whichever
      // worker finished first.
      for (size_t k = 0; k < count; ++k)
        sink_->writeEncoded(set[k].encoded ? std::string_view(set[k].bytes)
                                           : std::string_view(set[k].text.get(), set[k].size));
    }
  } catch (...) {
    // The workers use local variables of this function, so they must end before the exception
    // leaves it. This also covers a thread that could not be started after others were already
    // running.
    joinAll();
    throw;
  }
}

} // namespace peakeval
