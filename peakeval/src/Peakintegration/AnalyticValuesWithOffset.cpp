/*
 * Gives range-checked access by absolute sample index; both overloads test the index before they
 * subtract the offset, so a bad index throws instead of reading beyond the vector.
 */
#include "AnalyticValuesWithOffset.h"

#include "Error.h"

#include <string>

namespace peakeval {

namespace {
[[noreturn]] void outOfBound(int64_t i, const AnalyticValuesWithOffset& v)
{
  PE_THROW("Index index " + std::to_string(i) + ", out of bound [" + std::to_string(v.offset) +
           ", " + std::to_string(v.end()) + ")");
}
} // namespace

double AnalyticValuesWithOffset::at(int64_t i) const
{
  if (!contains(i))
    outOfBound(i, *this);
  // With offset 100, index 103 reads values[3].
  return values[static_cast<size_t>(i - offset)];
}

double& AnalyticValuesWithOffset::at(int64_t i)
{
  if (!contains(i))
    outOfBound(i, *this);
  return values[static_cast<size_t>(i - offset)];
}

} // namespace peakeval
