/*
 * Runs the program from command line to exit code: options are parsed, the input is read whole and
 * split by module, the modules found are analysed, and the results go to the writer. Text passes
 * from InputText into ModuleInput entries and from there into Analysis objects, with the earlier
 * storage released along the way to keep peak memory down. Failures in reading, analysis or
 * writing travel as exceptions to runPeakeval, which reports them with the shared error context
 * and returns -1.
 */
#include "MainRun.h"

#include "ChromatogramFileWriter.h"
#include "ChromatogramReader.h"
#include "Error.h"
#include "Log.h"

#include <boost/program_options.hpp>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <iostream>
#include <sstream>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace po = boost::program_options;

namespace peakeval {

namespace {
const char* const kRelease = "GC-Release_03-15-A";
const char* const kCreator = "Desktop-Analysis";

po::options_description optionsDescription()
{
  po::options_description desc(
      "std in/std out used if no input/output files are provided. \n\nAllowed options", 80, 40);
  desc.add_options()
      ("help,H", "shows this help           ('--help' or '-H')\n")
      ("version,V", "shows version information ('--version' or '-V')\n")
      ("input,I", po::value<std::string>(),
       "input chromatogram file   ('--input Foo.chr' or '-IFoo.chr')\n")
      ("output,O", po::value<std::string>(),
       "output chromatogram file, ('--output Foo.chr' or '-OFoo.chr')\n")
      ("verbosity,E", po::value<unsigned>(),
       "sets verbosity level 0-7  ('--verbosity 3' or '-E5)\n")
      ("gzip,Z", "Gzip output chromatogram file, only for file output, ('--gzip' or '-Z')\n");
  return desc;
}

std::shared_ptr<Analysis> analyse(ModuleInput& input)
{
  const SectionTable& table = input.table;
  RawChannels& channels = input.channels;
  const RunInfo run = fillRun(table);
  const ChromatogramHeader header = fillHeader(table);
  auto data = std::make_shared<ChromatogramData>(header);
  data->setRawData(std::move(channels.temp1), std::move(channels.meas1),
                   std::move(channels.temp2), std::move(channels.meas2));
  // Moving leaves the channels in an unspecified state, so they are set to fresh empty ones before
  // the caller sees the input again.
  channels = RawChannels{};
  auto method = std::make_shared<Method>();
  fillMethod(*method, table);
  auto analysis = std::make_shared<Analysis>(0, data, method);
  analysis->analyse();
  // The run values are taken over only after the analysis.
  data->Type = run.Type;
  data->CalType = run.CalType;
  data->ModuleNumber = run.ModuleNumber;
  data->StreamNumber = run.StreamNumber;
  analysis->RunNumber = static_cast<int32_t>(run.RunNumber);
  analysis->CalValid = run.CalValid != 0;
  return analysis;
}

// The whole input, each line ended by a line feed (as readAllLines gives it).
class InputText {
public:
  std::string_view view() const
  {
    // A read fills either the string or the byte buffer, so an empty string selects the buffer;
    // with neither filled the view is empty. The view points into this object and is invalid after
    // release().
    return fromStream_.empty() ? std::string_view(bytes_.get(), size_) : fromStream_;
  }
  void release()
  {
    bytes_.reset();
    size_ = 0;
    // Swapping with a temporary gives the memory back, whereas clear() may keep the capacity.
    std::string().swap(fromStream_);
  }

  void readStream(std::istream& in) { readAllLines(in, fromStream_); }

  // The bytes of an open file, read into room that is not cleared first; a regular file
  // in one piece of its size.
  void readFile(int fd, size_t sizeHint)
  {
    // The spare byte lets a regular file finish without growing: 10000 bytes get a capacity of
    // 10001, the first read can take all 10000, the next asks for one byte and returns 0 at the
    // end. The same byte then has room for a missing final line feed.
    size_t capacity = std::max<size_t>(sizeHint + 1, 4096);
    bytes_.reset(new char[capacity]);
    size_ = 0;
    for (;;) {
      // A full buffer must grow before reading, because a request for zero bytes returns 0 and
      // would look like the end of the file.
      if (size_ == capacity)
        grow(capacity);
      const ssize_t n = ::read(fd, bytes_.get() + size_, capacity - size_);
      if (n < 0 && errno == EINTR)
        continue;
      if (n <= 0)
        break; // the end, or a failing read: what came so far, as a stream gives it
      size_ += static_cast<size_t>(n);
    }
    // Matches what readAllLines does with an unfinished last line: "a=1" becomes "a=1" plus a line
    // feed. An empty file stays empty.
    if (size_ > 0 && bytes_[size_ - 1] != '\n') {
      if (size_ == capacity)
        grow(capacity);
      bytes_[size_++] = '\n';
    }
  }

private:
  void grow(size_t& capacity)
  {
    capacity *= 2;
    std::unique_ptr<char[]> bigger(new char[capacity]);
    std::memcpy(bigger.get(), bytes_.get(), size_);
    bytes_ = std::move(bigger);
  }

  std::unique_ptr<char[]> bytes_;
  size_t size_ = 0;
  std::string fromStream_;
};

void readInput(const std::optional<std::string>& inputName, std::istream& in, InputText& text)
{
  if (!inputName) {
    text.readStream(in);
    return;
  }
  const std::string& name = *inputName;
  // Closes the descriptor on every way out, including the throw below and an allocation failure
  // while reading.
  struct File {
    int fd;
    ~File()
    {
      if (fd >= 0)
        ::close(fd);
    }
  } file{::open(name.c_str(), O_RDONLY | O_CLOEXEC)};
  struct stat st {};
  // A folder opens but reads nothing: refused like a missing file.
  if (file.fd < 0 || ::fstat(file.fd, &st) != 0 || S_ISDIR(st.st_mode))
    PE_THROW("Filed to open " + name);
  // Only a regular file has a size worth using; a pipe, for example, passes 0, starts with 4096
  // bytes and doubles as needed.
  text.readFile(file.fd, S_ISREG(st.st_mode) ? static_cast<size_t>(st.st_size) : 0);
}

// Every module found in the input, analysed, in module order; the input is read once and
// released before the analyses.
AnalysisList analyseInput(InputText& text)
{
  AnalysisList analyses;
  std::array<ModuleInput, 10> modules = readAllModules(text.view());
  // Must follow readAllModules, since the view it parses points into this text.
  text.release();
  for (int d = 0; d <= 9; ++d) {
    // Messages are written even for a module that was not found, but once module 0 is found the
    // loop ends and those of modules 1 to 9 are not written.
    errorStream() << modules[d].messages;
    if (!modules[d].found)
      continue;
    analyses.push_back(analyse(modules[d]));
    modules[d] = ModuleInput{};
    if (d == 0)
      break; // a chromatogram of module 0 excludes modules 1 to 9
  }
  return analyses;
}
} // namespace

// Works on one module alone: module 0 does not exclude the others here, and the messages collected
// by analyseInput have no counterpart in the result.
std::shared_ptr<Analysis> analyseModule(const std::string& text, int d)
{
  ModuleInput input;
  input.table = readSections(text, d, input.channels, input.found);
  return input.found ? analyse(input) : nullptr;
}

AnalysisList readAndAnalyse(const std::optional<std::string>& inputName, std::istream& in)
{
  InputText text;
  readInput(inputName, in, text);
  return analyseInput(text);
}

int runPeakeval(int argc, const char* const argv[], RunEnvironment& env)
{
  setErrorStream(&env.err);
  const po::options_description desc = optionsDescription();
  po::variables_map vm;
  try {
    // No positional words: an empty positional description makes every bare word an error.
    const po::positional_options_description noPositional;
    po::store(po::command_line_parser(argc, argv).options(desc).positional(noPositional).run(),
              vm);
    po::notify(vm);
  } catch (const std::exception&) {
    env.out << "Invalid command line option!\n" << desc << "\n";
    return -1;
  }

  // Help and version are answered before the verbosity range is checked, so --help with
  // --verbosity 9 still prints the help and returns 0.
  if (vm.count("help")) {
    env.out << desc << "\n";
    return 0;
  }
  if (vm.count("version")) {
    env.out << kRelease << "\n";
    return 0;
  }
  if (vm.count("verbosity")) {
    const unsigned level = vm["verbosity"].as<unsigned>();
    if (level > 7) {
      env.out << "Invalid command line option argument!\n" << desc << "\n";
      return -1;
    }
    logLevel = level;
  }

  try {
    std::optional<std::string> inputName;
    if (vm.count("input"))
      inputName = vm["input"].as<std::string>();
    const AnalysisList analyses = readAndAnalyse(inputName, env.in);

    // The clock is read once, after the analyses, so one run hands the writer a single time for
    // all of them.
    const std::time_t now = env.now();
    std::tm utc{};
    if (!gmtime_r(&now, &utc)) {
      env.err << "gmtime_s failed\n";
      utc = std::tm{};
    }

    if (vm.count("output"))
      ChromatogramFileWriter(vm["output"].as<std::string>(), vm.count("gzip") != 0, analyses, utc,
                             kCreator, "", "");
    else
      ChromatogramFileWriter(env.out, analyses, utc, kCreator);
    return 0;
  } catch (const std::exception& e) {
    env.err << "Exception " << currentFunction << ": " << e.what() << " key='" << currentKey
            << "'\n";
  } catch (...) {
    env.err << "Unknown exception\n";
  }
  return -1;
}

} // namespace peakeval
