#include "SlopeAngle.h"

#include <algorithm>
#include <cmath>
#include <thread>
#include <vector>

namespace peakeval {

namespace {
constexpr double kDegreesPerRadian = 57.29577951308232;
}

double SlopeAngle::at(const AnalyticValuesWithOffset& f, int64_t w) const
{
  const double l = static_cast<double>(static_cast<uint32_t>(vecLen));
  const double here = f.at(w);
  const double back = std::atan((here - f.at(w - vecLen)) / 100 / l) * kDegreesPerRadian;
  const double ahead = std::atan((f.at(w + vecLen) - here) / 100 / l) * kDegreesPerRadian;
  return back + ahead;
}

void SlopeAngle::fill(const AnalyticValuesWithOffset& f, int64_t first, double* out,
                      size_t count) const
{
  if (count == 0)
    return;
  // Checks the range once: the first and the last sample used.
  static_cast<void>(f.at(first - vecLen));
  static_cast<void>(f.at(first + static_cast<int64_t>(count) - 1 + vecLen));
  const double l = static_cast<double>(static_cast<uint32_t>(vecLen));
  const size_t lag = static_cast<size_t>(vecLen);
  // term[j]: the slope angle from sample first - vecLen + j to vecLen samples later.
  const double* x = f.values.data() + (first - vecLen - f.offset);
  std::vector<double> term(count + lag);
  auto terms = [&](size_t from, size_t to) {
    for (size_t j = from; j < to; ++j)
      term[j] = std::atan((x[j + lag] - x[j]) / 100 / l) * kDegreesPerRadian;
  };
  auto angles = [&](size_t from, size_t to) {
    for (size_t r = from; r < to; ++r)
      out[r] = term[r] + term[r + lag];
  };
  constexpr size_t kPerThread = 16384;
  const size_t threads = std::min<size_t>(std::max(1u, std::thread::hardware_concurrency()),
                                          std::min<size_t>(8, term.size() / kPerThread));
  if (threads <= 1) {
    terms(0, term.size());
    angles(0, count);
    return;
  }
  auto split = [&](size_t total, size_t k) { return total * k / threads; };
  std::vector<std::thread> pool;
  size_t done = split(term.size(), 1); // the terms below are this thread's
  try {
    for (size_t k = 1; k < threads; ++k) {
      pool.emplace_back(terms, split(term.size(), k), split(term.size(), k + 1));
      done = split(term.size(), k + 1);
    }
  } catch (...) {
    // No thread to spare: the rest here.
    terms(done, term.size());
  }
  terms(0, split(term.size(), 1));
  for (auto& t : pool)
    t.join();
  angles(0, count);
}

} // namespace peakeval
