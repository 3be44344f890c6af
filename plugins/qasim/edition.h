#pragma once
// The edition descriptor of the gas-quality simulation: the instance record's
// items, the number of instances and what the older editions leave out.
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
    // The component fractions C2H4 and C3H6.
    bool Olefine = true;
    fw::TTextAenderungen Texte = {};
};

// The family's editions and the current one of this library.
KIVO_EDITIONEN(TQaSimEdition)

// Makes the module of a deliverable (the creator of deliverable.cpp).
std::unique_ptr<fw::TModul> DeliverableErzeugen(const TQaSimEdition& Edition, const fw::TDeliverable& Deliverable);

} // namespace qasim
