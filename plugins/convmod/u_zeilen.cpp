/*
 * Builds a converter block's parameters and export points from row tables and looks them up by
 * name afterwards. Bauen walks the rows once, creating each entry and then its exports, so row
 * order is creation order. The lookups answer null, empty or false for an entry the edition lacks,
 * which lets the rules below run unchanged on every edition. TEintraege owns what it creates;
 * callers get plain pointers.
 */
#include "plugins/convmod/u_zeilen.h"

#include "plugins/convmod/edition.h"

#include "framework/u_fctools.h"
#include "framework/ueinheitparameter.h"
#include "framework/uexportwert.h"
#include "framework/uimportpara.h"
#include "framework/upara_JaNein.h"
#include "framework/uparaaufzaehl.h"
#include "framework/urefparameter.h"

namespace convmod {
namespace {

// Makes the parameter class that fits the row's kind, with a null item turned into an empty
// string. Feld ends at the plain parameter below; sub-block rows do not get here, as Bauen handles
// them itself.
std::unique_ptr<fw::TParameter> erzeugen(const TParamZeile& z, const std::string& Name, const std::string& Objekt) {
    const std::string caption = Text(z.Bezeichnung);
    const std::string item = z.Item ? z.Item : "";
    switch (z.Art) {
    case TParamArt::Aufzaehl:
        return std::make_unique<fw::TAufzaehlParameter>(Name, caption, Objekt, item, "Inhalt");
    case TParamArt::JaNein:
        return std::make_unique<fw::TJaNeinParameter>(Name, caption, Objekt, item, "Inhalt");
    case TParamArt::Import:
        return std::make_unique<fw::TImportParameter>(Name, caption, Objekt, item, "Inhalt");
    case TParamArt::Ref:
        return std::make_unique<fw::TRefParameter>(Name, caption, Objekt, item, "Inhalt");
    case TParamArt::Einheit:
        return std::make_unique<fw::TEinheitParameter>(Name, caption, z.Einheit, fw::BearbeitungEdit, Objekt, item,
                                                       "Inhalt");
    case TParamArt::Feld:
    case TParamArt::Unterblock:
        break;
    }
    return std::make_unique<fw::TParameter>(Name, caption, fw::BearbeitungEdit, Objekt, item, "Inhalt");
}

} // namespace

// Constructor and destructor are defined here because the header only declares TExportwert, and
// destroying its unique_ptr needs the complete type.
TEintraege::TEintraege() = default;
TEintraege::~TEintraege() = default;

std::string ExportName(const TExportZeile& z) {
    // Richtung is stored as a uint8_t, a character type; the cast passes it as a number.
    if (z.Richtung) return fw::TextFormatiert(z.Name, {Ziffer(), int(z.Richtung)});
    return fw::TextFormatiert(z.Name, {Ziffer()});
}

void TEintraege::Bauen(const std::string& Block, const std::string& Objekt, std::span<const TParamZeile> Zeilen,
                       TUnterblock Unterblock) {
    // Kept for Liste, which completes names starting with "." from it. A further call would add
    // entries but replace this name, so Liste would then complete from the later block.
    block_ = Block;
    for (const TParamZeile& z : Zeilen) {
        // With Block "X", the row name ".Y" becomes "X.Y", while "Y" stays as it is.
        const std::string name = z.Name[0] == '.' ? Block + z.Name : z.Name;
        const std::string objekt = z.Objekt ? z.Objekt : Objekt;
        if (!z.Vorhanden || z.Vorhanden()) {
            std::unique_ptr<fw::TBasisParam> e;
            if (z.Art == TParamArt::Unterblock) {
                e = Unterblock ? Unterblock(z) : nullptr;
            } else {
                std::unique_ptr<fw::TParameter> p = erzeugen(z, name, objekt);
                if (auto* a = dynamic_cast<fw::TAufzaehlParameter*>(p.get()); a && !z.Werte.empty()) {
                    // A value 3 with the text "bar" is added as "3=bar".
                    for (const TWertText& w : z.Werte) a->WertHinzufuegen(std::to_string(w.Wert) + "=" + Text(w.Text));
                }
                for (const char* k : z.Kriterien) p->MoeglicheInhalte.emplace_back(k);
                if (z.Hilfe) p->HilfeKontext = z.Hilfe;
                if (!z.Sichtbar) p->SetSichtbar(false);
                e = std::move(p);
            }
            // An absent row or a sub-block answered with null leaves no entry, yet the exports
            // below are still created.
            if (e) eintraege_.emplace_back(name, std::move(e));
        }
        for (const TExportZeile& x : z.Exporte) {
            if (x.Vorhanden && !x.Vorhanden()) continue;
            // An export without an object of its own takes the block's object, not the one its
            // parameter row may name.
            auto w = std::make_unique<fw::TExportwert>(ExportName(x), x.Objekt ? x.Objekt : Objekt, x.Item);
            w->Kriterien.SetKriterium("Datentyp", std::to_string(x.Datentyp));
            if (x.Archiv) w->Kriterien.SetKriterium("Art", "1");
            // The row's address is stored, so the row tables must outlive this object.
            exporte_.push_back({&x, std::move(w)});
        }
    }
}

fw::TParamListe TEintraege::Liste(std::span<const char* const> Namen) const {
    fw::TParamListe l;
    for (const char* n : Namen) {
        const std::string name = n[0] == '.' ? block_ + n : n;
        if (fw::TBasisParam* e = Eintrag(name)) l.push_back(e);
    }
    return l;
}

// Searches in creation order, so the first of two equal names wins. The name must be the full one;
// only Liste completes a leading ".".
fw::TBasisParam* TEintraege::Eintrag(std::string_view Name) const {
    for (const auto& [n, e] : eintraege_)
        if (n == Name) return e.get();
    return nullptr;
}

// Null also when the entry exists but is not a TParameter, as a sub-block may be.
fw::TParameter* TEintraege::P(std::string_view Name) const { return dynamic_cast<fw::TParameter*>(Eintrag(Name)); }

std::string TEintraege::Inhalt(std::string_view Name) const {
    fw::TBasisParam* e = Eintrag(Name);
    return e ? e->GetInhalt() : std::string();
}

void TEintraege::Sichtbar(std::string_view Name, bool Wert) const {
    if (fw::TBasisParam* e = Eintrag(Name)) e->SetSichtbar(Wert);
}

bool TEintraege::IstSichtbar(std::string_view Name) const {
    fw::TBasisParam* e = Eintrag(Name);
    return e && e->GetSichtbar();
}

// Each new content is checked against the partner's current one, so order matters when both move:
// going from 1..5 to 10..20, set the upper limit first, since 10 is refused against 5.
void GrenzenPaar(fw::TParameter* Unten, fw::TParameter* Oben) {
    Unten->OnSetInhalt = [Oben](const std::string& t, bool& ab) { ab = !fw::MinMaxPruefen(t, Oben->GetInhalt()); };
    Oben->OnSetInhalt = [Unten](const std::string& t, bool& ab) { ab = !fw::MinMaxPruefen(Unten->GetInhalt(), t); };
}

void MasseUmschalten(const TEintraege& Eintraege, const std::string& Block, std::span<const TMasseZeile> Zeilen,
                     bool Masse) {
    for (const TMasseZeile& z : Zeilen) {
        // Block is put before every name, without the "." test of Bauen, so a row holding a whole
        // name finds no parameter and is skipped.
        fw::TParameter* p = Eintraege.P(Block + z.Name);
        if (!p) continue;
        const int text = Masse ? z.Masse : z.Volumen;
        if (text) p->Bezeichnung = Text(text);
        if (auto* e = dynamic_cast<fw::TEinheitParameter*>(p); e && z.EinheitVolumen)
            e->SetEinheit(Masse ? z.EinheitMasse : z.EinheitVolumen);
    }
}

// Compares the item name alone; if two objects share an item, the export created first is
// returned.
fw::TExportwert* TEintraege::Export(std::string_view Item) const {
    for (const TExport& x : exporte_)
        if (x.Wert->ItemName == Item) return x.Wert.get();
    return nullptr;
}

} // namespace convmod
