#pragma once
// A test-only owner of the gas-quality classes, as a monitoring edition of
// the 1.x line carries them: the record "Gasqualitaet" (code 7) and its block,
// the layout of its stand, the gas-quality texts beside its own table.
#include "gqbesitzer/deliverables.h"

#include "framework/u_editionen.h"
#include "framework/umodul.h"
#include "framework/ustrings.h"

#include <memory>
#include <span>

namespace gqbesitzer {

extern const fw::TStringEintrag StringsDeutsch[];
extern const std::size_t StringsDeutschAnzahl;
extern const fw::TStringEintrag StringsEnglisch[];
extern const std::size_t StringsEnglischAnzahl;

std::unique_ptr<fw::TModul> Erzeugen(const fw::TDeliverable& Deliverable, std::span<const fw::TStringEintrag> Strings);

} // namespace gqbesitzer
