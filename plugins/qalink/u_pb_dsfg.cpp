/*
 * Passes the switches of the DSfG block on to the link module: a new inactive value sets the
 * module's activity, a new single-component value makes it offer the components. The constructor
 * builds the parameters from kDSfG and attaches the handlers, and Aktualisieren runs the same
 * handlers for the values already present.
 */
#include "plugins/qalink/u_pb_dsfg.h"

#include "plugins/qalink/u_gasqua_layout.h"
#include "plugins/qalink/u_qalink.h"

#include "framework/uparameter.h"

namespace qalink {

namespace {

using enum fw::TZeilenArt;

// Never shown.
constexpr fw::TParamZeile<TGasquaLayout> kDSfG[] = {
    {.Name = ".INAKTIV", .Art = JaNein, .Bezeichnung = 4, .Item = "Inaktiv", .Sichtbar = false},
    {.Name = ".INSTANZ", .Art = Ref, .Bezeichnung = 3, .Item = "InstanzRef", .Sichtbar = false},
    {.Name = ".MIT_EINZELKOMPONENTEN", .Art = JaNein, .Bezeichnung = 101, .Item = "Einzelkomponenten",
     .Sichtbar = false, .Nur = &TGasquaLayout::KomponentenSchalter},
};

} // namespace

TPB_DSfG::TPB_DSfG(const TGasquaLayout& Layout) : TGasquaBlock("DSFG_REFERENZEN", Text(2), fw::BearbeitungKeine) {
    Eintraege.Bauen(Layout, fw::TBauplan{.Block = Name, .Objekt = "DSfG-Referenzen", .Text = &Text}, std::span(kDSfG));
    Parameter(".INAKTIV")->OnInhaltGesetzt = [this](const std::string&) { InaktivGeaendert(); };
    // Built only for layouts with KomponentenSchalter, so it may be null; .INAKTIV has no such
    // condition.
    if (fw::TParameter* k = Parameter(".MIT_EINZELKOMPONENTEN"))
        k->OnInhaltGesetzt = [this](const std::string&) { EinzelkomponentenGeaendert(); };
}

bool TPB_DSfG::Aktiv() const {
    fw::TParameter* p = Parameter(".INAKTIV");
    // A missing parameter counts as active, and any content other than "0" as inactive.
    return !p || p->GetInhalt() == "0";
}

bool TPB_DSfG::Einzelkomponenten() const {
    fw::TParameter* p = Parameter(".MIT_EINZELKOMPONENTEN");
    // Here a missing parameter means no.
    return p && p->GetInhalt() == "1";
}

void TPB_DSfG::InaktivGeaendert() {
    if (auto* m = fw::ModulSchnittstelle<TQaLinkModul>(Modul())) m->SetAktiv(Aktiv());
}

void TPB_DSfG::EinzelkomponentenGeaendert() {
    if (auto* m = fw::ModulSchnittstelle<TQaLinkModul>(Modul())) m->EinzelkomponentenAnbieten();
}

void TPB_DSfG::Aktualisieren() {
    InaktivGeaendert();
    if (Parameter(".MIT_EINZELKOMPONENTEN")) EinzelkomponentenGeaendert();
}

} // namespace qalink
