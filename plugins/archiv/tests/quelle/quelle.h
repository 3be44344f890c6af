#pragma once
// A test-only source of archive-group exports for the archive module's tests.
#include "archivquelle/deliverables.h"

#include "framework/umodul.h"
#include "framework/ustrings.h"

#include <cstddef>
#include <memory>
#include <span>

namespace archivquelle {

extern const fw::TStringEintrag StringsDeutsch[];
extern const std::size_t StringsDeutschAnzahl;

std::unique_ptr<fw::TModul> Erzeugen(const fw::TDeliverable& Deliverable, std::span<const fw::TStringEintrag> Strings);

} // namespace archivquelle
