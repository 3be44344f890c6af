/*
 * Keeps the peak table sorted by retention time and selects entries from it by system and window;
 * both selections return copies in table order, so by rising PeakRet.
 */
#include "Method.h"

#include "Log.h"

#include <algorithm>

namespace peakeval {

void Method::addComponent(const HDXComponent& component)
{
  // The binary search needs a sorted list; a new 20 goes behind the existing ones in 10, 20, 20.
  const auto pos = std::upper_bound(
      components.begin(), components.end(), component.PeakRet,
      [](double ret, const HDXComponent& c) { return ret < c.PeakRet; });
  components.insert(pos, component);
}

std::vector<HDXComponent> Method::getComponentsInWindow(double retentionSeconds,
                                                        int32_t system) const
{
  std::vector<HDXComponent> found;
  for (const auto& c : components) {
    if (c.systemIndex == system && c.PeakRet - c.RetTolLef < retentionSeconds &&
        retentionSeconds < c.PeakRet + c.RetTolRig)
      found.push_back(c);
  }
  return found;
}

std::vector<HDXComponent> Method::getFixedComponents(int32_t system, double sectionStart,
                                                     double sectionEnd) const
{
  std::vector<HDXComponent> found;
  for (const auto& c : components) {
    // For a section from 10 to 50, a fixed window ending at 50 is left out.
    if (c.systemIndex == system && c.FixStartEnd && c.FixStart >= sectionStart &&
        c.FixEnd < sectionEnd)
      found.push_back(c);
  }
  return found;
}

void Method::initResultMap(ResultMap& results) const
{
  // Drops peaks filed earlier under these ids.
  for (const auto& c : components) {
    PE_DEBUG("Maps Init PeakID:%d PeakRetention: %f", c.PeakID, c.PeakRet);
    results[c.PeakID].clear();
  }
  results[-1].clear();
}

} // namespace peakeval
