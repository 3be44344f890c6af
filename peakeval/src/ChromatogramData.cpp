#include "ChromatogramData.h"

#include "Error.h"

namespace peakeval {

ChromatogramData::ChromatogramData(const ChromatogramHeader& header) : header_(header) {}

void ChromatogramData::setRawData(const Channel& temp1, const Channel& meas1,
                                  const Channel& temp2, const Channel& meas2)
{
  const size_t n = temp1.size();
  if (meas1.size() != n || temp2.size() != n || meas2.size() != n)
    PE_THROW("vector lengths not equal");
  temp1_ = temp1;
  meas1_ = meas1;
  temp2_ = temp2;
  meas2_ = meas2;
}

} // namespace peakeval
