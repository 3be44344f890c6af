#pragma once

#include <iosfwd>
#include <string>

namespace peakeval {

// Levels of the program's log: a call at level L writes when the log level is at least L.
enum LogLevelWord : unsigned { LogErr = 3, LogWarn = 4, LogNotice = 5, LogInfo = 6, LogDebug = 7 };

// Process-wide log level, 0 to 7.
extern unsigned logLevel;

// Error context that the reader's fill operations keep up to date and the main run prints.
extern std::string currentFunction;
extern std::string currentKey;

// Everything the program writes to standard error goes here (replaceable for tests).
std::ostream& errorStream();
void setErrorStream(std::ostream* stream);

inline bool logEnabled(unsigned level) { return logLevel >= level; }

// One log line: "<Word>: <file>:<line> : " then the printf-formatted message and a line feed.
void logMessage(unsigned level, const char* file, int line, const char* format, ...)
    __attribute__((format(printf, 4, 5)));

// Sets the log level and the error context back to their start values.
void resetLogState();

} // namespace peakeval

#define PE_LOG(level, ...)                                                           \
  do {                                                                               \
    if (::peakeval::logEnabled(level))                                               \
      ::peakeval::logMessage(level, __FILE__, __LINE__, __VA_ARGS__);                \
  } while (0)
#define PE_ERR(...) PE_LOG(::peakeval::LogErr, __VA_ARGS__)
#define PE_WARN(...) PE_LOG(::peakeval::LogWarn, __VA_ARGS__)
#define PE_NOTICE(...) PE_LOG(::peakeval::LogNotice, __VA_ARGS__)
#define PE_INFO(...) PE_LOG(::peakeval::LogInfo, __VA_ARGS__)
#define PE_DEBUG(...) PE_LOG(::peakeval::LogDebug, __VA_ARGS__)
