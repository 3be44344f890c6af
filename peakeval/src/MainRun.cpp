#include "MainRun.h"

#include "ChromatogramFileWriter.h"
#include "ChromatogramReader.h"
#include "Error.h"
#include "Log.h"

#include <boost/program_options.hpp>

#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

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

// Every module found in the input, analysed, in module order; the input is read once.
AnalysisList analyseInput(const std::string& text)
{
  AnalysisList analyses;
  std::array<ModuleInput, 10> modules = readAllModules(text);
  for (int d = 0; d <= 9; ++d) {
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

std::shared_ptr<Analysis> analyseModule(const std::string& text, int d)
{
  ModuleInput input;
  input.table = readSections(text, d, input.channels, input.found);
  return input.found ? analyse(input) : nullptr;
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
    std::string text;
    if (vm.count("input")) {
      const std::string name = vm["input"].as<std::string>();
      std::ifstream file(name);
      // A folder opens as a stream that reads nothing: refuse it like a missing file.
      std::error_code ec;
      if (!file.is_open() || std::filesystem::is_directory(name, ec))
        PE_THROW("Filed to open " + name);
      // A regular file is read into room for all of it (and the line feed that may follow).
      if (std::filesystem::is_regular_file(name, ec)) {
        const auto size = std::filesystem::file_size(name, ec);
        if (!ec)
          text.reserve(static_cast<size_t>(size) + 2);
      }
      readAllLines(file, text);
    } else {
      readAllLines(env.in, text);
    }

    const AnalysisList analyses = analyseInput(text);
    std::string().swap(text); // not needed while the result is written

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
