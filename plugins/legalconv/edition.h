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
    const char* Name;  // the edition row, set by the family
    // The meter's volume and flow sources ask for the quantity group
    // ("Groesse") of their unit instead of the unit itself.
    bool QuellenNachGroesse = false;
    // Value lists of the transducers' nameplate entries, each value stored as
    // its own text; an empty list makes the entry free text.
    std::span<const char* const> DruckHersteller = {};
    std::span<const char* const> DruckAufnehmertyp = {};
    std::span<const char* const> TempHersteller = {};
    // Texts of this edition that differ from the family's string tables.
    fw::TTextAenderungen Texte = {};
};

// The family's editions and the current one of this library.
KIVO_EDITIONEN(TLegalconvEdition)


// A text of the edition's string table.
std::string Text(int Nummer);

// The "<ungültig>" text of the family's value lists.
constexpr int TextUngueltig = 64;

// Makes the module of a deliverable (the creator of deliverable.cpp).
std::unique_ptr<fw::TModul> DeliverableErzeugen(const TLegalconvEdition& Edition, const fw::TDeliverable& Deliverable);

} // namespace legalconv
