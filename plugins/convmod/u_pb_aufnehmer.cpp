/*
 * Builds a transmitter block from the rows a derived class supplies and ties it to its import
 * entry. Setting the import or refreshing the block runs ImportGesetzt, which shows or hides the
 * other entries and reports the link state through Melden.
 */
#include "plugins/convmod/u_pb_aufnehmer.h"

#include "plugins/convmod/edition.h"

#include "framework/uimportpara.h"
#include "framework/uparameter.h"

namespace convmod {

TPB_Aufnehmer::TPB_Aufnehmer(const TConvmodEdition& Edition, const char* Block, int Bezeichnung, const char* Objekt,
                             std::span<const TParamZeile> Zeilen)
    : fw::TParameterBlock(Block, Text(Bezeichnung), fw::BearbeitungKeine), edition_(Edition) {
    Bauen<TConvmodEdition>(eintraege_, edition_, Name, Objekt, Zeilen);
    const std::string b = Name;
    GrenzenPaar(eintraege_.P(b + ".ALARM_UNTEN"), eintraege_.P(b + ".ALARM_OBEN"));
    GrenzenPaar(eintraege_.P(b + ".HINWEIS_UNTEN"), eintraege_.P(b + ".HINWEIS_OBEN"));
    eintraege_.P(b + ".IMP_GRUPPE")->OnInhaltGesetzt = [this](const std::string&) { ImportGesetzt(); };
}

fw::TParamListe TPB_Aufnehmer::GetKinder() { return eintraege_.Liste(); }

void TPB_Aufnehmer::Aktualisieren() {
    fw::TParameterBlock::Aktualisieren();
    ImportGesetzt();
}

bool TPB_Aufnehmer::IstVerbunden() const {
    auto* i = dynamic_cast<fw::TImportParameter*>(eintraege_.P(Name + ".IMP_GRUPPE"));
    return i && i->IstVerknuepft();
}

void TPB_Aufnehmer::ImportGesetzt() {
    // Without this edition rule no entry is hidden here and Melden is not called.
    if (!edition_.Aufnehmerverknuepfung) return;
    const bool verbunden = IstVerbunden();
    // The import is left out of the hiding, otherwise an unlinked block would offer no entry for
    // linking a value.
    const fw::TBasisParam* import = eintraege_.Eintrag(Name + ".IMP_GRUPPE");
    for (fw::TBasisParam* k : eintraege_.Liste())
        if (k != import) k->SetSichtbar(verbunden);
    Melden(verbunden);
}

} // namespace convmod
