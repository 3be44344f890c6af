#pragma once
// The edition descriptor of the foreign-protocol plug-in: what one build
// carries, as named flags. A deliverable is its edition row plus the string
// table of its language.
#include "fxlink/deliverables.h"

#include "framework/u_editionen.h"
#include "framework/ustrings.h"

#include <memory>
#include <span>

namespace fw {
class TModul;
}

namespace fxlink {

struct TFxlinkEdition {
    // Every protocol carries the communication-disturbed item and export.
    bool MitKommGestoert = true;
    // Texts of this edition that differ from the family's string tables.
    fw::TTextAenderungen Texte = {};
};

const TFxlinkEdition& EditionVon(TEdition Edition);
std::span<const fw::TMerkmalZeile<TFxlinkEdition, TEdition>> Merkmale();

extern const fw::TStringEintrag StringsDeutsch[];
extern const std::size_t StringsDeutschAnzahl;
extern const fw::TStringEintrag StringsEnglisch[];
extern const std::size_t StringsEnglischAnzahl;

std::unique_ptr<fw::TModul> DeliverableErzeugen(const fw::TDeliverable& Deliverable,
                                                std::span<const fw::TStringEintrag> Strings);

} // namespace fxlink
