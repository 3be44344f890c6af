#pragma once
// The monitoring family: one descriptor per edition (counts of the numbered
// families, message kinds, named features) and the records as item tables.
#include "framework/u_editionen.h"
#include "framework/u_itemtabelle.h"
#include "framework/umodul.h"
#include "framework/ustrings.h"
#include "supvmod/deliverables.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace supvmod {

struct TSupvEdition {
    int Schienen = 2;        // meter comparisons (rails 2, 3, ...)
    int Gruppen = 32;        // message groups
    int Meldungen = 64;      // single messages
    std::span<const std::int32_t> Meldungsarten;  // kinds in the order the binary read tries them
    bool MitFreeze = true;   // attention type "Freeze" of the groups
    bool MitPlatzhalter = true;
    fw::TItemTabelle Schiene, ZusatzDPs, DSfG, Allgemein, Gruppe, Meldung;
    fw::TTextAenderungen Texte;
};

const TSupvEdition& EditionVon(TEdition Edition);

// A block name without its leading blanks (the caption of named blocks).
std::string OhneFuehrendeLeerzeichen(const std::string& Text);
// The edition the current module was made for.
const TSupvEdition& AktuelleEdition();

extern const fw::TStringEintrag StringsDeutsch[];
extern const std::size_t StringsDeutschAnzahl;
extern const fw::TStringEintrag StringsEnglisch[];
extern const std::size_t StringsEnglischAnzahl;

std::unique_ptr<fw::TModul> DeliverableErzeugen(const fw::TDeliverable& Deliverable,
                                                std::span<const fw::TStringEintrag> Strings);

} // namespace supvmod
