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
  // term(j): the slope angle from sample first - vecLen + j to vecLen samples later, kept in
  // out[j] for j < count and in tail beyond; out[r] then becomes term(r) + term(r + lag).
  const double* x = f.values.data() + (first - vecLen - f.offset);
  std::vector<double> tail(lag);
  const size_t total = count + lag;
  auto term = [&](size_t j) {
    return std::atan((x[j + lag] - x[j]) / 100 / l) * kDegreesPerRadian;
  };
  auto terms = [&](size_t from, size_t to) {
    const size_t inOut = std::clamp(count, from, to);
    for (size_t j = from; j < inOut; ++j)
      out[j] = term(j);
    for (size_t j = inOut; j < to; ++j)
      tail[j - count] = term(j);
  };
  auto angles = [&] {
    const size_t direct = count > lag ? count - lag : 0;
    for (size_t r = 0; r < direct; ++r)
      out[r] += out[r + lag];
    for (size_t r = direct; r < count; ++r)
      out[r] += tail[r + lag - count];
  };
  // A thread only for a few milliseconds of work: shorter ones cost more in starting and
  // waiting for them (on a busy machine above all) than they save.
  constexpr size_t kPerThread = 131072;
  const size_t threads = std::min<size_t>(std::max(1u, std::thread::hardware_concurrency()),
                                          std::min<size_t>(8, total / kPerThread));
  if (threads <= 1) {
    terms(0, total);
    angles();
    return;
  }
  auto split = [&](size_t n, size_t k) { return n * k / threads; };
  std::vector<std::thread> pool;
  size_t done = split(total, 1); // the terms below are this thread's
  try {
    for (size_t k = 1; k < threads; ++k) {
      pool.emplace_back(terms, split(total, k), split(total, k + 1));
      done = split(total, k + 1);
    }
  } catch (...) {
    // No thread to spare: the rest here.
    terms(done, total);
  }
  terms(0, split(total, 1));
  for (auto& t : pool)
    t.join();
  angles();
}

} // namespace peakeval
