/*
 * Takes in the four raw channels of a chromatogram as one unit: the lengths are compared before
 * the first move, so a mismatch throws with nothing replaced.
 */
#include "ChromatogramData.h"

#include "Error.h"

#include <utility>

namespace peakeval {

ChromatogramData::ChromatogramData(const ChromatogramHeader& header) : header_(header) {}

void ChromatogramData::setRawData(Channel temp1, Channel meas1, Channel temp2, Channel meas2)
{
  const size_t n = temp1.size();
  if (meas1.size() != n || temp2.size() != n || meas2.size() != n)
    PE_THROW("vector lengths not equal");
  temp1_ = std::move(temp1);
  meas1_ = std::move(meas1);
  temp2_ = std::move(temp2);
  meas2_ = std::move(meas2);
}

} // namespace peakeval
