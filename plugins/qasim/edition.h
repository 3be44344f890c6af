#pragma once
// The edition descriptor of the gas-quality simulation: the instance record's
// items, the number of instances and what the basic edition leaves out.
#include "qasim/deliverables.h"

#include "framework/u_editionen.h"
#include "framework/u_itemtabelle.h"
#include "framework/ustrings.h"

#include <memory>
#include <span>
#include <string_view>

namespace fw {
class TModul;
}

namespace qasim {

struct TQaSimEdition {
    const char* Name = "";
    // Items of an instance record; a parameter exists where its item does.
    fw::TItemTabelle Items = {};
    int Instanzen = 4;
    // One instance with the basic values only: no name, no caption from it,
    // no print, display in creation order, value imports without quantity group.
    bool NurGrundwerte = false;
    fw::TTextAenderungen StringAenderungen = {};
};

const TQaSimEdition& Edition();
const TQaSimEdition& EditionVon(TEdition Edition);
std::span<const fw::TMerkmalZeile<TQaSimEdition, TEdition>> Merkmale();
void EditionSetzen(const TQaSimEdition& Edition);

std::unique_ptr<fw::TModul> DeliverableErzeugen(const fw::TDeliverable& Deliverable,
                                                std::span<const fw::TStringEintrag> Strings);

} // namespace qasim
