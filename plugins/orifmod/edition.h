#pragma once
// The edition descriptor of the orifice plug-in: what one build carries, as
// named flags and small tables. A deliverable is its edition row, its
// instance and the string table of its language.
#include "orifmod/deliverables.h"
#include "plugins/convmod/edition.h"

#include "framework/u_editionen.h"
#include "framework/ustrings.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace fw {
class TModul;
}

namespace orifmod {

// Type, section key and digit of an instance: the converter family's.
using convmod::TInstanz;

struct TOrifmodEdition {
    const char* Name;  // the edition row
    std::span<const TInstanz> Instanzen = {};
    // Texts of this edition that differ from the family's string tables.
    fw::TTextAenderungen StringAenderungen = {};
};

const TOrifmodEdition& Edition();
// Set once when the module is created.
void EditionMerken(const TOrifmodEdition& Edition, const TInstanz& Instanz);
const TInstanz& Instanz();

const TOrifmodEdition& EditionVon(TEdition Edition);
const fw::TDeliverable* DeliverableVon(std::string_view Name);
std::span<const fw::TMerkmalZeile<TOrifmodEdition, TEdition>> Merkmale();

using convmod::Text;
using convmod::Ziffer;

// The module of a deliverable: edition, instance, string table and framework
// profile set, then the module object made.
std::unique_ptr<fw::TModul> ModulErzeugen(const TOrifmodEdition& Edition, const TInstanz& Instanz,
                                          fw::TSprache Sprache, std::span<const fw::TStringEintrag> Strings);
std::unique_ptr<fw::TModul> DeliverableErzeugen(const fw::TDeliverable& Deliverable,
                                                std::span<const fw::TStringEintrag> Strings);

} // namespace orifmod
