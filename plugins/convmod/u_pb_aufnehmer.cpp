#include "plugins/convmod/u_pb_aufnehmer.h"

#include "plugins/convmod/edition.h"

#include "framework/uimportpara.h"
#include "framework/uparameter.h"

#include <algorithm>

namespace convmod {

TPB_Aufnehmer::TPB_Aufnehmer(const TConvmodEdition& Edition, const char* Block, int Bezeichnung, const char* Objekt,
                             std::span<const TParamZeile> Zeilen, std::span<const char* const> Kinder)
    : fw::TParameterBlock(Block, Text(Bezeichnung), fw::BearbeitungKeine), edition_(Edition), kinder_(Kinder) {
    Bauen<TConvmodEdition>(eintraege_, edition_, Name, Objekt, Zeilen);
    const std::string b = Name;
    GrenzenPaar(eintraege_.P(b + ".ALARM_UNTEN"), eintraege_.P(b + ".ALARM_OBEN"));
    GrenzenPaar(eintraege_.P(b + ".HINWEIS_UNTEN"), eintraege_.P(b + ".HINWEIS_OBEN"));
    eintraege_.P(b + ".IMP_GRUPPE")->OnInhaltGesetzt = [this](const std::string&) { ImportGesetzt(); };
}

fw::TParamListe TPB_Aufnehmer::GetKinder() {
    fw::TParamListe l = eintraege_.Liste(kinder_);
    // Without the link rule the import follows the four data fields.
    if (!edition_.Aufnehmerverknuepfung && l.size() > 4) std::rotate(l.begin(), l.begin() + 1, l.begin() + 5);
    return l;
}

void TPB_Aufnehmer::Aktualisieren() {
    fw::TParameterBlock::Aktualisieren();
    ImportGesetzt();
}

bool TPB_Aufnehmer::IstVerbunden() const {
    auto* i = dynamic_cast<fw::TImportParameter*>(eintraege_.P(Name + ".IMP_GRUPPE"));
    return i && i->IstVerknuepft();
}

void TPB_Aufnehmer::ImportGesetzt() {
    if (!edition_.Aufnehmerverknuepfung) return;
    const bool verbunden = IstVerbunden();
    const std::string import = Name + ".IMP_GRUPPE";
    for (const char* k : kinder_) {
        const std::string n = k[0] == '.' ? Name + k : k;
        if (n != import) eintraege_.Sichtbar(n, verbunden);
    }
    Melden(verbunden);
}

} // namespace convmod
