#pragma once

#include <stdexcept>
#include <string>

namespace peakeval {

// Text of the program's own exceptions: "<file>:<line> <message>".
std::string sourceLocated(const char* file, int line, const std::string& message);

} // namespace peakeval

#define PE_THROW(message)                                                             \
  throw std::runtime_error(::peakeval::sourceLocated(__FILE__, __LINE__, (message)))
