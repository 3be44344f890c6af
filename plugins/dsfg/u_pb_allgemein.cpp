/*
 * Builds the general block from row tables and passes its switch on to the module. Both ways in, a
 * newly set content and Aktualisieren, end in KeineExternenGesetzt, which turns the content into a
 * call of the callback.
 */
#include "plugins/dsfg/u_pb_allgemein.h"

#include "plugins/dsfg/edition.h"

#include "framework/uparameter.h"

namespace dsfg {
namespace {

using enum fw::TZeilenArt;
using E = TDSfGEdition;

constexpr fw::TParamZeile<E> kZeilen[] = {
    {.Name = ".DSFG_REFERENZ", .Art = Ref, .Bezeichnung = 67, .Item = "DSfGReferenz", .Sichtbar = false},
    {.Name = ".KEINE_EXTERNEN_AUFTRAEGE", .Art = JaNein, .Bezeichnung = S_KeineRepraesentation,
     .Item = "KeineExternenAuftraege", .Sichtbar = false, .Nur = &E::Repraesentationsschalter},
};

constexpr fw::TExportZeile<E> kExporte[] = {
    {.Item = "ExpDatensendung", .Name = 69, .Datentyp = 5},
    {.Item = "ExpDatenempfang", .Name = 70, .Datentyp = 5},
};

} // namespace

TPB_Allgemein::TPB_Allgemein(const TDSfGEdition& Edition, std::function<void(bool)> Zeigen)
    : fw::TZeilenBlock("ALLGEMEIN", Text(66), fw::BearbeitungKeine), zeigen_(std::move(Zeigen)) {
    const fw::TBauplan plan{.Block = Name, .Objekt = "Allgemein"};
    Eintraege.Bauen(Edition, plan, std::span(kZeilen));
    // Null in an edition that doesn't build the row. Neither way then calls zeigen_, and the
    // collections keep their visibility.
    keineExternen_ = Eintraege.P(".KEINE_EXTERNEN_AUFTRAEGE");
    if (keineExternen_) keineExternen_->OnInhaltGesetzt = [this](const std::string& t) { KeineExternenGesetzt(t); };
    Eintraege.ExporteBauen(Edition, plan, std::span(kExporte));
}

TPB_Allgemein::~TPB_Allgemein() = default;

void TPB_Allgemein::Aktualisieren() {
    fw::TParameterBlock::Aktualisieren();
    if (keineExternen_) KeineExternenGesetzt(keineExternen_->GetInhalt());
}

// The switch is a negation: "0" means external orders are allowed and shows the blocks. Any other
// content, an empty one included, hides them.
void TPB_Allgemein::KeineExternenGesetzt(const std::string& Inhalt) {
    if (zeigen_) zeigen_(Inhalt == "0");
}

} // namespace dsfg
