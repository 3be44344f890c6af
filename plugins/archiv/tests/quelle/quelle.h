#pragma once
// A test-only source of archive-group exports for the archive module's tests.
#include "archivquelle/deliverables.h"
#include "archivquelle/strings.h"

#include "framework/umodul.h"
#include "framework/ustrings.h"

#include <cstddef>
#include <memory>
#include <span>

namespace archivquelle {

std::unique_ptr<fw::TModul> Erzeugen(const fw::TDeliverable& Deliverable, std::span<const fw::TStringEintrag> Strings);

} // namespace archivquelle
