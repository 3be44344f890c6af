#include "ChromatogramFileWriter.h"

#include "Error.h"
#include "Log.h"
#include "Numbers.h"

#include "platform/fileio.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <ostream>
#include <string_view>
#include <unistd.h>
#include <zlib.h>

namespace peakeval {

namespace {
constexpr size_t kBufferLimit = 64 * 1024;

std::string errnoText() { return std::strerror(errno); }
} // namespace

// Where the buffered text goes.
class ChromatogramFileWriter::Sink {
public:
  virtual ~Sink() = default;
  virtual void write(const std::string& text) = 0;
  // Completes the output; throws when it could not be completed.
  virtual void finish() = 0;
};

namespace {

class StreamSink : public ChromatogramFileWriter::Sink {
public:
  explicit StreamSink(std::ostream& out) : out_(out) {}
  void write(const std::string& text) override
  {
    out_.write(text.data(), static_cast<std::streamsize>(text.size()));
    if (!out_)
      PE_THROW("Failed to write the result to the output stream");
  }
  void finish() override
  {
    out_.flush();
    if (!out_)
      PE_THROW("Failed to write the result to the output stream");
  }

private:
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
    } catch (const platform::FileError&) {
      PE_THROW("Filed to open " + target);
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
  void write(const std::string& text) override { file_.write(text); }
  void finish() override { file_.commit(); }

private:
  TemporaryFile file_;
};

class GzipFileSink : public ChromatogramFileWriter::Sink {
public:
  explicit GzipFileSink(const std::string& name) : file_(name)
  {
    // gzclose closes its own descriptor; the file's stays for the flush.
    const int fd = ::dup(file_.fd());
    gz_ = fd < 0 ? nullptr : gzdopen(fd, "wb");
    if (!gz_) {
      if (fd >= 0)
        ::close(fd);
      PE_THROW("Filed to open " + name);
    }
  }
  ~GzipFileSink() override
  {
    if (gz_)
      gzclose(gz_);
  }
  void write(const std::string& text) override
  {
    size_t done = 0;
    while (done < text.size()) {
      const unsigned chunk = static_cast<unsigned>(std::min<size_t>(text.size() - done, 1u << 30));
      if (gzwrite(gz_, text.data() + done, chunk) != static_cast<int>(chunk))
        fail("Failed to compress into ");
      done += chunk;
    }
  }
  void finish() override
  {
    const int rc = gzclose(gz_);
    gz_ = nullptr;
    if (rc != Z_OK)
      PE_THROW("Failed to write " + file_.target() + " (gzip error " + std::to_string(rc) + ")");
    file_.commit();
  }

private:
  [[noreturn]] void fail(const char* what)
  {
    int code = 0;
    const char* message = gzerror(gz_, &code);
    PE_THROW(std::string(what) + file_.target() + ": " +
             (code == Z_ERRNO ? errnoText() : std::string(message ? message : "")));
  }
  TemporaryFile file_;
  gzFile gz_ = nullptr;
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
  if (gzip_)
    sink_ = std::make_unique<GzipFileSink>(fileName);
  else
    sink_ = std::make_unique<PlainFileSink>(fileName);
  writeAll();
  flushBuffer();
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

void ChromatogramFileWriter::header(uint32_t module, const std::string& name)
{
  flushIfFull();
  line("[HDX" + std::to_string(module) + "." + name + "]");
}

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

unsigned ChromatogramFileWriter::systemNumber(int32_t systemIndex)
{
  if (systemIndex == 0)
    return 1;
  if (systemIndex == 1)
    return 2;
  PE_WARN("invalid analytics enum");
  return 0;
}

void ChromatogramFileWriter::writeAll()
{
  writeDevice();
  for (const auto& analysis : analyses_)
    writeModuleSections(*analysis);
  for (const auto& analysis : analyses_)
    writeModuleData(*analysis);
}

void ChromatogramFileWriter::writeDevice()
{
  flushBuffer();
  line("[Device]");
  line("DeviceSeries=RQT");
  line("DetailedDeviceSeries=WZK");
  line("DeviceType=zenoRail");
  line("DeviceSerialNumber=" + creator_);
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
    keyFloat("CalBaseDif", c.CalFactPar == 0 ? 0.0 : std::fabs(c.CalFactPar - 1) * 100);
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
    keyFlag("InvertSignal", index < method.analytics.size() && method.analytics[index].InvertSignal);
    if (index >= sections.size())
      continue;
    for (const Section& p : sections[index]) {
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
      header(m, "Peak");
      keyInt("ID", c.component.PeakID);
      key("Name", c.component.Name);
      keyInt("Group", analysis.groupIdOf(c));
      keyFlag("Unknown", c.component.PeakID == -1);
      keyInt("System", systemNumber(c.component.systemIndex));
      keyInt("Section", static_cast<uint32_t>(c.sectionId));
      keyFloat("MeasuredRetention", c.MeasuredRetention / 100.0);
      keyFloat("RetentionTemperature", c.RetentionTemperature);
      keyFloat("PeakStart", c.PeakStart / 100.0);
      keyFloat("PeakEnd", c.PeakEnd / 100.0);
      keyFloat("RetentionHeight", c.RetentionHeight);
      keyFloat("Area", c.Area);
      keyFloat("ConcESTD", c.ConcESTD);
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
  if (d.meas1().size() != n || d.temp2().size() != n || d.meas2().size() != n)
    PE_THROW("Inconsistent chromatogram data sizes rawTemp1: " + std::to_string(n) +
             " rawMeas1: " + std::to_string(d.meas1().size()) +
             " rawTemp2: " + std::to_string(d.temp2().size()) +
             " rawMeas2: " + std::to_string(d.meas2().size()) + " bl1: " +
             std::to_string(bl1.size()) + " bl2: " + std::to_string(bl2.size()));
  const bool baselines = bl1.size() == n && bl2.size() == n;
  if (!baselines)
    PE_ERR("inconsistent chromatogram data sizes raw data: %zu bl1: %zu bl2: %zu", n, bl1.size(),
           bl2.size());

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
  std::string title = "System1.Temp\tSystem1.MeasData\tSystem2.Temp\tSystem2.MeasData";
  if (baselines)
    title += "\tSystem1.BaseLine\tSystem2.BaseLine";
  for (size_t k = 0; k < columns.size(); ++k) {
    const std::string prefix =
        "System" + std::to_string(columnSystem[k]) + ".Section" + std::to_string(columns[k]->id);
    title += "\t" + prefix + ".Filtered\t" + prefix + ".Angle";
  }
  line(title);

  auto appendInt = [this](int32_t v) {
    char text[16];
    const auto r = std::to_chars(text, text + sizeof text, v);
    buffer_.append(text, r.ptr);
  };
  auto appendFloat = [this](double v) { peakeval::appendFloat(buffer_, v); };
  for (size_t i = 0; i < n; ++i) {
    appendInt(d.temp1()[i]);
    buffer_ += '\t';
    appendInt(d.meas1()[i]);
    buffer_ += '\t';
    appendInt(d.temp2()[i]);
    buffer_ += '\t';
    appendInt(d.meas2()[i]);
    if (baselines) {
      buffer_ += '\t';
      if (!std::isnan(bl1[i]))
        appendFloat(bl1[i]);
      buffer_ += '\t';
      if (!std::isnan(bl2[i]))
        appendFloat(bl2[i]);
    }
    for (const Section* p : columns) {
      buffer_ += '\t';
      if (p->filtered.contains(static_cast<int64_t>(i)))
        appendFloat(p->filtered.at(static_cast<int64_t>(i)));
      buffer_ += '\t';
      if (p->angles.contains(static_cast<int64_t>(i)))
        appendFloat(p->angles.at(static_cast<int64_t>(i)));
    }
    buffer_ += '\n';
    flushIfFull();
  }
}

} // namespace peakeval
