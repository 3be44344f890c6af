#pragma once

#include "Peakintegration/Analysis.h"

#include <ctime>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace peakeval {

using AnalysisList = std::vector<std::shared_ptr<Analysis>>;

// Writes the result file: the [Device] block, every analysis's sections, then every
// analysis's data block. Everything is written while the writer is constructed.
class ChromatogramFileWriter {
public:
  // To a named file, plain or gzip-compressed. The file is written under a temporary name
  // in the same folder and renamed only when complete; any failure throws and leaves an
  // existing file of that name as it was.
  ChromatogramFileWriter(const std::string& fileName, bool gzip, const AnalysisList& analyses,
                         const std::tm& timeStamp, const std::string& creator,
                         const std::string& coreVersion, const std::string& gcVersion);
  // To a stream; the two version texts are empty. A failing stream throws.
  ChromatogramFileWriter(std::ostream& out, const AnalysisList& analyses,
                         const std::tm& timeStamp, const std::string& creator);
  ~ChromatogramFileWriter();

  ChromatogramFileWriter(const ChromatogramFileWriter&) = delete;
  ChromatogramFileWriter& operator=(const ChromatogramFileWriter&) = delete;

  class Sink;

private:
  void writeAll();
  void writeDevice();
  void writeModuleSections(const Analysis& analysis);
  void writeRunAndSystem(const Analysis& analysis);
  void writePeakTableEntries(const Analysis& analysis);
  void writeSystems(const Analysis& analysis);
  void writePeaks(const Analysis& analysis);
  void writeModuleData(const Analysis& analysis);
  void writeData(uint32_t module, const ChromatogramData& data, const std::vector<double>& bl1,
                 const std::vector<double>& bl2, const std::vector<std::vector<Section>>& sections);
  void flushBuffer();
  void flushIfFull();
  static unsigned systemNumber(int32_t systemIndex);

  void line(const std::string& text);
  void header(uint32_t module, const std::string& name);
  void key(const char* name, const std::string& value);
  void keyFloat(const char* name, double value);
  template <typename T> void keyInt(const char* name, T value)
  {
    key(name, std::to_string(value));
  }
  void keyFlag(const char* name, bool value) { key(name, value ? "1" : "0"); }

  bool gzip_ = false;
  std::string buffer_;
  std::unique_ptr<Sink> sink_;
  const AnalysisList& analyses_;
  std::tm timeStamp_;
  std::string creator_;
  std::string coreVersion_;
  std::string gcVersion_;
};

} // namespace peakeval
