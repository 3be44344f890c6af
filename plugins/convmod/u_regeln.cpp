/*
 * Formats export names and adds rules to parameters that already exist: paired limits check each
 * other through handlers, and a table of captions and units switches rows between volume and mass.
 */
#include "plugins/convmod/u_regeln.h"

#include "plugins/convmod/edition.h"

#include "framework/u_fctools.h"
#include "framework/ueinheitparameter.h"
#include "framework/uparameter.h"

namespace convmod {

std::string ExportName(int Name, int Richtung, const std::string& Ziffer_) {
    if (Richtung) return fw::TextFormatiert(Name, {Ziffer_, Richtung});
    return fw::TextFormatiert(Name, {Ziffer_});
}

// Each handler holds a raw pointer to the other parameter, so neither may be set once its partner
// is gone.
void GrenzenPaar(fw::TParameter* Unten, fw::TParameter* Oben) {
    Unten->OnSetInhalt = [Oben](const std::string& t, bool& ab) { ab = !fw::MinMaxPruefen(t, Oben->GetInhalt()); };
    Oben->OnSetInhalt = [Unten](const std::string& t, bool& ab) { ab = !fw::MinMaxPruefen(Unten->GetInhalt(), t); };
}

void MasseUmschalten(const fw::TEintraege& Eintraege, std::span<const TMasseZeile> Zeilen, bool Masse) {
    for (const TMasseZeile& z : Zeilen) {
        fw::TParameter* p = Eintraege.P(z.Name);
        if (!p) continue;
        const int text = Masse ? z.Masse : z.Volumen;
        if (text) p->Bezeichnung = Text(text);
        // EinheitVolumen 0 leaves the unit alone, whatever EinheitMasse holds.
        if (auto* e = dynamic_cast<fw::TEinheitParameter*>(p); e && z.EinheitVolumen)
            e->SetEinheit(Masse ? z.EinheitMasse : z.EinheitVolumen);
    }
}

} // namespace convmod
