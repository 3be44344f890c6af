/*
 * Tests the program from its command line to its output. Nearly all tests call test::run, which
 * runs it inside the test process on an argument list and an input text, and compare exit code,
 * output and error text. Files, links and FIFOs are made in a temporary folder that the test
 * removes at its end. Where a run would block on a FIFO or needs another user, a thread or a child
 * process takes the other part, and the last test starts the real executable.
 */
#include "SyntheticChromatogram.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <thread>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace peakeval;
namespace fs = std::filesystem;

namespace {

// The expected device block does not depend on the input: an input with another DeviceType, or
// none at all, gives the same text.
const std::string kDevice = "[Device]\nDeviceSeries=RQT\nDetailedDeviceSeries=WZK\n"
                            "DeviceType=zenoRail\nDeviceSerialNumber=Desktop-Analysis\n"
                            "CoreVersion=\nGCVersion=\n";

synth::ChromatogramSpec smallSpec(int module)
{
  synth::ChromatogramSpec spec;
  spec.module = module;
  spec.rows = 3000;
  spec.systems[0].noise = 2;
  // The peak at 20 s has no component, so the input also holds a peak that matches nothing in the
  // table.
  spec.systems[0].peaks = {{10, 0.5, 3000}, {20, 0.5, 2000}};
  spec.systems[1].peaks = {{15, 0.5, -2000}};
  synth::SectionSpec s1;
  s1.start = 5;
  s1.end = 25;
  // Copied from s1, so both sections cover 5 to 25 s. The angles change sign because the peak of
  // system 2 is negative.
  synth::SectionSpec s2 = s1;
  s2.id = 2;
  s2.detPeakPol = 1;
  s2.angStart = -5;
  s2.angEnd = 5;
  spec.sections[0] = {s1};
  spec.sections[1] = {s2};
  synth::ComponentSpec c;
  c.peakRet = 10;
  spec.components = {c};
  // push_back or the list above has already copied c, so it can be reused for the second
  // component.
  c.peakId = 2;
  c.peakRet = 15;
  c.system = 2;
  spec.components.push_back(c);
  return spec;
}

// A file that cannot be opened reads as an empty string without any failure, so a comparison only
// means something against text that is not empty.
std::string readFile(const fs::path& path)
{
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The process id keeps test runs at the same time apart, and a folder left by an earlier process
// with that id is cleared first. Within one process each test needs its own name.
fs::path tempDir(const std::string& name)
{
  const fs::path dir = fs::temp_directory_path() / ("peakeval_test_" + name + "_" +
                                                    std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

// The help text comes from the program itself, so the tests below need no copy of it;
// VersionAndHelp checks its beginning.
std::string help()
{
  return test::run({"--help"}).out;
}

} // namespace

TEST(PeakevalMainRun, VersionAndHelp)
{
  EXPECT_EQ(test::run({"--version"}).out, "GC-Release_03-15-A\n");
  EXPECT_EQ(test::run({"-V"}).code, 0);
  EXPECT_EQ(test::run({"--vers"}).out, "GC-Release_03-15-A\n"); // unambiguous prefix
  const std::string h = help();
  // rfind with position 0 can only match at the very start, so a result of 0 means that the text
  // begins with it.
  EXPECT_EQ(h.rfind("std in/std out used if no input/output files are provided. \n\nAllowed options", 0),
            0u);
  EXPECT_NE(h.find("-E [ --verbosity ] arg sets verbosity level 0-7  ('--verbosity 3' or '-E5)"),
            std::string::npos);
  EXPECT_EQ(test::run({"-V", "-H"}).out, h); // help wins
  // 9 is outside the range and is an error on its own, but the version request is answered first.
  const auto v = test::run({"--version", "--verbosity", "9"});
  EXPECT_EQ(v.out, "GC-Release_03-15-A\n");
  EXPECT_EQ(v.code, 0);
}

TEST(PeakevalMainRun, CommandLineErrors)
{
  const std::string h = help();
  // In order: an unknown option, a missing value, a value that is no number, an option given
  // twice, a stray word, a second word after a value, and two inputs.
  const std::vector<std::vector<std::string>> bad = {
      {"--foo"}, {"-I"}, {"-E", "abc"}, {"-H", "-H"}, {"foo"}, {"-I", "a", "b"}, {"--input=a", "--input=b"},
  };
  for (const auto& args : bad) {
    const auto r = test::run(args);
    EXPECT_EQ(r.code, -1) << args[0];
    EXPECT_EQ(r.out, "Invalid command line option!\n" + h) << args[0];
  }
  // 8 is a number but above 7, which leads to the other message, about the argument instead of the
  // option. Both ways of passing the value are tried.
  for (const auto& args : std::vector<std::vector<std::string>>{{"-E8"}, {"--verbosity", "8"}}) {
    const auto r = test::run(args);
    EXPECT_EQ(r.code, -1);
    EXPECT_EQ(r.out, "Invalid command line option argument!\n" + h);
  }
}

TEST(PeakevalMainRun, InputWithoutSectionsWritesTheDeviceBlockOnly)
{
  const auto r = test::run({}, "[Device]\nDeviceType=other\n");
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.out, kDevice);
  const fs::path dir = tempDir("device");
  // The path follows -O without a space, and the input is completely empty.
  EXPECT_EQ(test::run({"-O" + (dir / "out.chr").string()}, "").code, 0);
  EXPECT_EQ(readFile(dir / "out.chr"), kDevice);
  fs::remove_all(dir);
}

TEST(PeakevalMainRun, InputFilesReadLikeStandardInput)
{
  const std::string text = synth::makeChromatogram(smallSpec(1));
  const fs::path dir = tempDir("input");
  // The second case drops the final line feed, and the third has no bytes at all; both must read
  // the same from a file as from a stream.
  const struct {
    const char* name;
    std::string text;
  } cases[] = {
      {"whole lines", text},
      {"last line without its line feed", text.substr(0, text.size() - 1)},
      {"empty file", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path file = dir / "in.chr";
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // the run opens it.
    std::ofstream(file, std::ios::binary) << c.text;
    const auto fromStdin = test::run({}, c.text);
    const auto fromFile = test::run({"-I", file.string()});
    EXPECT_EQ(fromFile.code, fromStdin.code);
    EXPECT_EQ(fromFile.out, fromStdin.out);
    EXPECT_EQ(fromFile.err, fromStdin.err);

    // A FIFO has no size to read by: its bytes come in pieces.
    const fs::path fifo = dir / "in.fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Opening a FIFO waits until the other end is opened too, so the writer needs its own thread;
    // in one thread both sides would wait forever.
    std::thread writer([&] { std::ofstream(fifo, std::ios::binary) << c.text; });
    const auto fromFifo = test::run({"-I", fifo.string()});
    writer.join();
    EXPECT_EQ(fromFifo.out, fromStdin.out);
    // The next case creates the FIFO under the same name, which fails while the old one exists.
    fs::remove(fifo);
  }
  fs::remove_all(dir);
}

TEST(PeakevalMainRun, ModuleSelection)
{
  // When module 0 is present it alone is written, and module 3 in the same input is left out.
  std::string zeroAndThree = synth::makeChromatogram(smallSpec(0));
  synth::appendModule(zeroAndThree, smallSpec(3));
  auto r = test::run({}, zeroAndThree);
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_NE(r.out.find("[HDX0.Run]"), std::string::npos);
  EXPECT_EQ(r.out.find("[HDX3."), std::string::npos);

  // Module 5 comes first in the input, but the output must be in ascending order.
  std::string fiveAndTwo = synth::makeChromatogram(smallSpec(5));
  synth::appendModule(fiveAndTwo, smallSpec(2));
  r = test::run({}, fiveAndTwo);
  EXPECT_EQ(r.code, 0) << r.err;
  const auto run2 = r.out.find("[HDX2.Run]"), run5 = r.out.find("[HDX5.Run]");
  const auto data2 = r.out.find("[HDX2.Data]"), data5 = r.out.find("[HDX5.Data]");
  // npos is the largest value of its type, so once run5 is known to be found, run2 below it must
  // have been found as well.
  ASSERT_NE(run5, std::string::npos);
  EXPECT_LT(run2, run5);
  EXPECT_LT(run5, data2); // all sections before all data blocks
  EXPECT_LT(data2, data5);
}

TEST(PeakevalMainRun, ExceptionsNameFunctionAndKey)
{
  // Section names without a prefix are read as module 0. The section lacks RunNumber, and the
  // message has to name both the function and that key.
  auto r = test::run({}, "[Run]\nType=A\nModuleNumber=0\nStreamNumber=1\n");
  EXPECT_EQ(r.code, -1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "Exception fillRun: invalid map<K, T> key key='RunNumber'\n");

  r = test::run({"-I", "/nonexistent/in.chr"});
  EXPECT_EQ(r.code, -1);
  // Only the start and the end of the message are compared; what stands between them is left open.
  EXPECT_EQ(r.err.rfind("Exception function is empty: ", 0), 0u);
  EXPECT_NE(r.err.find(" Filed to open /nonexistent/in.chr key='key is empty'\n"), std::string::npos);

  // A folder is no input file either.
  r = test::run({"-I", "/tmp"});
  EXPECT_EQ(r.code, -1);
  EXPECT_NE(r.err.find(" Filed to open /tmp key='key is empty'\n"), std::string::npos);
  EXPECT_EQ(r.out, "");

  // Only modules 1 to 9 plus a stray section without prefix: module 0 is found and lacks Run.
  r = test::run({}, synth::makeChromatogram(smallSpec(1)) + "[Info]\nA=1\n");
  EXPECT_EQ(r.err, "Exception fillRun: invalid map<K, T> key key='Run'\n");
}

TEST(PeakevalMainRun, VerbosityZeroSilencesTheLogOnly)
{
  synth::ChromatogramSpec spec = smallSpec(1);
  spec.sections[0][0].start = -5; // draws a warning
  // The input has two faults: the start at -5 gives a warning that depends on the verbosity, the
  // line without an equals sign a message that does not.
  const std::string input = synth::makeChromatogram(spec) + "[HDX1.Extra]\nbad line\n";
  auto r = test::run({}, input);
  EXPECT_NE(r.err.find("Warn: "), std::string::npos);
  r = test::run({"-E0"}, input);
  // Comparing the whole text shows both that the warning is gone and that the other message stays.
  EXPECT_EQ(r.err, "Ignoring line: bad line\n");
}

TEST(PeakevalMainRun, FileStreamAndGzipOutputsAreTheSame)
{
  // Long enough for the data block to be formatted in many blocks of rows.
  synth::ChromatogramSpec spec = smallSpec(1);
  spec.rows = 70001;
  const std::string input = synth::makeChromatogram(spec);
  const fs::path dir = tempDir("outputs");
  const auto plain = test::run({"--output", (dir / "plain.chr").string()}, input);
  const auto zipped = test::run({"-Z", "-O", (dir / "zipped.chr.gz").string()}, input);
  const auto stream = test::run({"--gzip"}, input); // gzip without output is ignored
  ASSERT_EQ(plain.code, 0) << plain.err;
  ASSERT_EQ(zipped.code, 0) << zipped.err;
  EXPECT_EQ(readFile(dir / "plain.chr"), stream.out);
  // This needs the gzip program in the search path; the quotes keep a temporary path with spaces
  // in one piece.
  const std::string command = "gzip -dc '" + (dir / "zipped.chr.gz").string() + "' > '" +
                              (dir / "unzipped.chr").string() + "'";
  ASSERT_EQ(std::system(command.c_str()), 0);
  EXPECT_EQ(readFile(dir / "unzipped.chr"), stream.out);
  // Every row once, in order: the raw values of the input lead each result row.
  const auto rowsOf = [](const std::string& text, const std::string& header) {
    // Collects the rows after the section line and the title, up to an empty line, the next
    // section or the end of the text.
    std::vector<std::string> rows;
    std::istringstream in(text.substr(text.find(header)));
    std::string line;
    std::getline(in, line); // header
    std::getline(in, line); // title
    while (std::getline(in, line) && !line.empty() && line[0] != '[')
      rows.push_back(line);
    return rows;
  };
  const auto in = rowsOf(input, "[HDX1.Data]");
  const auto out = rowsOf(stream.out, "[HDX1.Data]");
  ASSERT_EQ(out.size(), 70001u);
  // Has to stop the test on a difference, because the loop indexes out by the size of in.
  ASSERT_EQ(in.size(), out.size());
  // Every 997th row makes 71 comparisons. The tab after the input row prevents a match with a
  // longer number, such as 12 with 123.
  for (size_t i = 0; i < in.size(); i += 997)
    EXPECT_EQ(out[i].rfind(in[i] + "\t", 0), 0u) << i;
  // Nothing but the results is left in the folder.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 3);
  fs::remove_all(dir);
}

TEST(PeakevalMainRun, OutputThroughLinksAndIntoFifos)
{
  const std::string input = synth::makeChromatogram(smallSpec(1));
  // The result on standard output is the reference for every plain output below.
  const std::string expected = test::run({}, input).out;
  const fs::path dir = tempDir("links");
  // A link to an existing result, a link to a result not written yet, and a
  // link to a link: each result lands in the target and the links stay.
  fs::create_directories(dir / "results");
  std::ofstream(dir / "results" / "old.chr") << "old result";
  // A relative target counts from the folder of the link, not from the working directory. The next
  // link has an absolute target, so both kinds are covered.
  fs::create_symlink("results/old.chr", dir / "link.chr");
  fs::create_symlink(dir / "results" / "new.chr", dir / "dangling.chr");
  fs::create_symlink("link.chr", dir / "chain.chr");
  for (const char* name : {"link.chr", "dangling.chr", "chain.chr"}) {
    // The plain run comes first, so the gzip run always replaces an existing result, and chain.chr
    // then replaces the gzip file that link.chr left in the same target.
    for (bool gzip : {false, true}) {
      std::vector<std::string> args = {"-O", (dir / name).string()};
      if (gzip)
        args.push_back("-Z");
      const auto r = test::run(args, input);
      ASSERT_EQ(r.code, 0) << name << r.err;
      EXPECT_TRUE(fs::is_symlink(dir / name)) << name;
      // canonical throws if the target does not exist, so for dangling.chr it also proves that the
      // run has created the file.
      const fs::path target = fs::canonical(dir / name);
      EXPECT_EQ(target.parent_path(), fs::canonical(dir / "results")) << name;
      // The packed result is only checked for the two bytes that start every gzip file; its
      // content is compared in another test.
      if (!gzip)
        EXPECT_EQ(readFile(target), expected) << name;
      else
        EXPECT_EQ(readFile(target).substr(0, 2), "\x1f\x8b") << name;
    }
  }
  // Nothing but the two results beside them.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir / "results"), fs::directory_iterator()), 2);
  // The results folder and the three links; a temporary file left by a run would raise the count.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 4);

  // A FIFO is written directly.
  const fs::path fifo = dir / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::string fromFifo;
  // The run can only open the FIFO for writing once somebody reads it. fromFifo belongs to this
  // thread until the join.
  std::thread reader([&] { fromFifo = readFile(fifo); });
  const auto r = test::run({"-O", fifo.string()}, input);
  EXPECT_EQ(r.code, 0) << r.err;
  // A reader still waiting for a writer gets its end of file.
  if (const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK); fd >= 0)
    ::close(fd);
  // Had the run failed before opening the FIFO, the reader would still hang in its open and this
  // join would never return. The open and close above release it; without a waiting reader that
  // open fails at once and does nothing.
  reader.join();
  EXPECT_EQ(fromFifo, expected);
  EXPECT_TRUE(fs::is_fifo(fifo));
  fs::remove_all(dir);
}

TEST(PeakevalMainRun, FailedOutputLeavesNothingAndReports)
{
  const std::string input = synth::makeChromatogram(smallSpec(1));
  auto r = test::run({"-O", "/nonexistent/dir/out.chr"}, input);
  // The folder does not exist, so the output cannot be created, and the message must carry the
  // full path.
  EXPECT_EQ(r.code, -1);
  EXPECT_NE(r.err.find("Filed to open /nonexistent/dir/out.chr"), std::string::npos);
  EXPECT_FALSE(fs::exists("/nonexistent/dir/out.chr"));

  // A standard output that cannot be written is an error, not a success.
  resetLogState();
  std::istringstream in(input);
  // A stream without a buffer is in the bad state from the start, so every write to it fails.
  std::ostream broken(nullptr);
  std::ostringstream err;
  // Set up by hand, because test::run always supplies an output stream that works.
  RunEnvironment env{in, broken, err};
  const char* argv[] = {"peakeval"};
  EXPECT_EQ(runPeakeval(1, argv, env), -1);
  EXPECT_NE(err.str().find("Failed to write the result"), std::string::npos);
  // err ends with this test, so the log must not keep pointing to it.
  setErrorStream(nullptr);
}

// A result file that this user may not write stays as it is (as root, the run is
// made as another user: root may write any file), and the message gives the cause.
TEST(PeakevalMainRun, AResultThatMayNotBeWrittenStays)
{
  const std::string input = synth::makeChromatogram(smallSpec(1));
  // mkdtemp writes the final name over the X characters, so the string must be writable, and out
  // may only be built from it afterwards.
  std::string dir = (fs::temp_directory_path() / "peakeval_XXXXXX").string();
  ASSERT_NE(::mkdtemp(dir.data()), nullptr);
  ::chmod(dir.c_str(), 0777);
  // The folder is open to everybody, so nothing but the mode of the file itself forbids the run to
  // write.
  const std::string out = dir + "/out.chr";
  std::ofstream(out) << "alt";
  const bool root = ::geteuid() == 0;
  // The file goes to the user the child becomes, so even its owner is stopped by the read-only
  // mode.
  if (root)
    ASSERT_EQ(::chown(out.c_str(), 65534, 65534), 0);
  ::chmod(out.c_str(), 0444);
  // The change of user cannot be undone, so it happens in a child and the later tests keep their
  // rights. The alarm ends a child that hangs, and _exit leaves without running the exit handlers
  // inherited from the test program.
  const pid_t child = ::fork();
  if (child == 0) {
    ::alarm(60);
    // The order matters: after setuid the process may no longer change its groups. 99 tells a
    // failed change of user from a failed check.
    if (root && (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0))
      ::_exit(99);
    const auto r = test::run({"-O", out}, input);
    ::_exit(r.code == -1 && r.err.find("Permission denied: Filed to open " + out) != std::string::npos ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  // 0 means that the run returned -1 with the expected message, 1 that it did not. A child ended
  // by a signal fails WIFEXITED.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  std::ifstream in(out);
  // The extra parentheses keep this from being read as the declaration of a function.
  std::string now((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(now, "alt");
  fs::remove_all(dir);
}

TEST(PeakevalMainRun, ExecutableExitsWith255OnErrors)
{
  // Only here does the return value pass through main and the system, which keeps its low 8 bits:
  // -1 arrives as 255.
  const std::string exe = PEAKEVAL_EXE;
  auto status = [&](const std::string& args) {
    // The shell's redirections give the program an empty input, so it can never wait for the
    // terminal, and keep its messages out of the test output.
    const int rc = std::system(("'" + exe + "' " + args + " >/dev/null 2>&1 </dev/null").c_str());
    return WEXITSTATUS(rc);
  };
  EXPECT_EQ(status("--version"), 0);
  EXPECT_EQ(status("--verbosity 8"), 255);
  EXPECT_EQ(status("--bogus"), 255);
  EXPECT_EQ(status("-I /nonexistent"), 255);
}
