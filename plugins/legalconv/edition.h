#pragma once
// The edition descriptor of the legal-metrology converter: what one build of
// the plug-in carries, as named flags and small value lists. A deliverable is
// its edition row plus the German string table.
#include "legalconv/deliverables.h"

#include "framework/u_editionen.h"
#include "framework/ustrings.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace fw {
class TModul;
}

namespace legalconv {

struct TLegalconvEdition {
    const char* Name;  // the deliverable
    // The meter's volume and flow sources ask for the quantity group
    // ("Groesse") of their unit instead of the unit itself.
    bool QuellenNachGroesse = false;
    // Value lists of the transducers' nameplate entries, each value stored as
    // its own text; an empty list makes the entry free text.
    std::span<const char* const> DruckHersteller = {};
    std::span<const char* const> DruckAufnehmertyp = {};
    std::span<const char* const> TempHersteller = {};
    // Texts of this edition that differ from the family's string tables.
    fw::TTextAenderungen StringAenderungen = {};
};

// The edition of this library, set once when the module is created.
const TLegalconvEdition& Edition();
void EditionSetzen(const TLegalconvEdition& Edition);

// The descriptor of an edition row, or of a deliverable (null for a name that
// is none of them).
const TLegalconvEdition& EditionVon(TEdition Edition);
const TLegalconvEdition* EditionVon(std::string_view Deliverable);
// The feature rows (for the tests that check them against the editions).
std::span<const fw::TMerkmalZeile<TLegalconvEdition, TEdition>> Merkmale();

// A text of the edition's string table.
std::string Text(int Nummer);

// The "<ungültig>" text of the family's value lists.
constexpr int TextUngueltig = 64;

// The module of a deliverable: its edition, string table and framework
// profile set, then the module object made.
std::unique_ptr<fw::TModul> ModulErzeugen(const TLegalconvEdition& Edition, fw::TSprache Sprache,
                                          std::span<const fw::TStringEintrag> Strings);
std::unique_ptr<fw::TModul> DeliverableErzeugen(const fw::TDeliverable& Deliverable,
                                                std::span<const fw::TStringEintrag> Strings);

} // namespace legalconv
