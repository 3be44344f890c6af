/*
 * Formats log lines and writes them to one process-wide error stream, and keeps the log level and
 * error context as shared state. A message that passes the level check gets a prefix with level
 * word, file name and line, then its printf text, and leaves in a single flushed write. Output
 * goes to standard error until another stream is set, which stays owned by the caller.
 */
#include "Log.h"

#include "Error.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <iostream>
#include <vector>

namespace peakeval {

unsigned logLevel = 4;
std::string currentFunction = "function is empty";
std::string currentKey = "key is empty";

namespace {
std::ostream* errStream = nullptr;

const char* levelWord(unsigned level)
{
  switch (level) {
  case LogErr: return "Err";
  case LogWarn: return "Warn";
  case LogNotice: return "Notice";
  case LogInfo: return "Info";
  default: return "Debug";
  }
}

const char* baseName(const char* path)
{
  const char* slash = std::strrchr(path, '/');
  return slash ? slash + 1 : path;
}
} // namespace

std::ostream& errorStream() { return errStream ? *errStream : std::cerr; }
void setErrorStream(std::ostream* stream) { errStream = stream; }

void logMessage(unsigned level, const char* file, int line, const char* format, ...)
{
  if (!logEnabled(level))
    return;
  char prefix[256];
  int prefixLen = std::snprintf(prefix, sizeof prefix, "%s: %s:%d : ", levelWord(level),
                                baseName(file), line);
  if (prefixLen < 0)
    prefixLen = 0;
  // snprintf returns the length it wanted, not the length it stored: for a prefix of 300
  // characters it gives 300 while the buffer holds 255, so the copy is capped there.
  std::string text(prefix, std::min<size_t>(static_cast<size_t>(prefixLen), sizeof prefix - 1));

  va_list args;
  va_start(args, format);
  // The measuring pass uses up its argument list, so it runs on a copy and args stays fresh for
  // the real formatting.
  va_list copy;
  va_copy(copy, args);
  const int needed = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  if (needed > 0) {
    std::vector<char> message(static_cast<size_t>(needed) + 1);
    std::vsnprintf(message.data(), message.size(), format, args);
    text.append(message.data(), static_cast<size_t>(needed));
  }
  va_end(args);
  text.push_back('\n');
  // One write per line, so that lines never interleave.
  errorStream() << text << std::flush;
}

std::string sourceLocated(const char* file, int line, const std::string& message)
{
  std::string_view path(file);
  const auto slash = path.rfind('/');
  if (slash != std::string_view::npos)
    path.remove_prefix(slash + 1);
  return std::string(path) + ":" + std::to_string(line) + " " + message;
}

void resetLogState()
{
  logLevel = 4;
  currentFunction = "function is empty";
  currentKey = "key is empty";
}

} // namespace peakeval
