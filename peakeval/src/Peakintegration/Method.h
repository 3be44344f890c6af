#pragma once

#include "AnalyzedComponent.h"
#include "HDXComponent.h"
#include "Section.h"

#include <vector>

namespace peakeval {

// Settings of one analytics system.
struct AnalyticsRecord {
  bool InvertSignal = false;
  std::vector<Section> sections;
};

// Peak table and evaluation windows of a module.
class Method {
public:
  std::vector<HDXComponent> components; // sorted by PeakRet, equal ones in insertion order
  std::vector<AnalyticsRecord> analytics; // index = analytics system

  // Inserts before the first component with a larger PeakRet.
  void addComponent(const HDXComponent& component);

  // Components of the system whose retention window strictly holds the retention.
  std::vector<HDXComponent> getComponentsInWindow(double retentionSeconds, int32_t system) const;
  // Components of the system with a fixed window inside [sectionStart, sectionEnd).
  std::vector<HDXComponent> getFixedComponents(int32_t system, double sectionStart,
                                               double sectionEnd) const;
  // Gives every PeakID of the table and -1 an empty entry.
  void initResultMap(ResultMap& results) const;
};

} // namespace peakeval
