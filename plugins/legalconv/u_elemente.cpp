/*
 * Turns a block's table rows into framework parameters and keeps them, together with appended
 * sub-blocks, in one ordered list of children. A block calls Bauen and Anhaengen in the order its
 * children should appear, then passes on Liste and fetches single parameters by key to attach
 * limit checks or enumeration values. Keys and children sit in two parallel vectors, which have to
 * grow together. The free functions at the end work on parameters that already exist.
 */
#include "plugins/legalconv/u_elemente.h"

#include "plugins/legalconv/edition.h"

#include "framework/u_fctools.h"
#include "framework/ueinheiten.h"
#include "framework/ueinheitparameter.h"
#include "framework/uimportpara.h"
#include "framework/upara_JaNein.h"
#include "framework/uparaaufzaehl.h"
#include "framework/urefparameter.h"

namespace legalconv {
namespace {

// Chooses the framework class from the row's kind; whichever it is, the parameter is bound to
// attribute Inhalt of the row's item in Objekt. Kind Param leaves the switch and gets the plain
// class at the end.
std::unique_ptr<fw::TParameter> erzeugen(const TParamDef& d, const std::string& Name, const std::string& Objekt) {
    const std::string caption = Text(d.Bezeichnung);
    switch (d.Art) {
    case TParamArt::Aufzaehl:
        return std::make_unique<fw::TAufzaehlParameter>(Name, caption, Objekt, d.Item, "Inhalt");
    case TParamArt::JaNein:
        return std::make_unique<fw::TJaNeinParameter>(Name, caption, Objekt, d.Item, "Inhalt");
    case TParamArt::Einheit:
        return std::make_unique<fw::TEinheitParameter>(Name, caption, d.Einheit, fw::BearbeitungEdit, Objekt,
                                                       d.Item, "Inhalt");
    case TParamArt::Import:
        return std::make_unique<fw::TImportParameter>(Name, caption, Objekt, d.Item, "Inhalt");
    case TParamArt::Ref:
        return std::make_unique<fw::TRefParameter>(Name, caption, Objekt, d.Item, "Inhalt");
    case TParamArt::Param:
        break;
    }
    return std::make_unique<fw::TParameter>(Name, caption, fw::BearbeitungEdit, Objekt, d.Item, "Inhalt");
}

// Builds the conditions a source has to meet. Data type 3 with unit 4 gives "Datentyp=3" and
// "Einheit=4"; if the row allows it and the edition asks for it, the second becomes "Groesse="
// with the unit's group. Unit 0 leaves the data type alone.
fw::TStringListe quellKriterien(const TParamDef& d) {
    fw::TStringListe k{"Datentyp=" + std::to_string(d.Datentyp)};
    if (d.QuellEinheit == 0) return k;
    if (d.GruppeMoeglich && Edition().QuellenNachGroesse)
        k.push_back("Groesse=" + std::to_string(fw::EinheitGruppe(d.QuellEinheit)));
    else
        k.push_back("Einheit=" + std::to_string(d.QuellEinheit));
    return k;
}

} // namespace

TElemente::TElemente() = default;
TElemente::~TElemente() = default;

// Appends to what is already there, so it can be called again after a sub-block to continue the
// list. Block "UMWERTUNG" with key "PNORM" gives the name "UMWERTUNG.PNORM".
void TElemente::Bauen(const std::string& Block, const std::string& Objekt, std::span<const TParamDef> Zeilen) {
    for (const TParamDef& d : Zeilen) {
        std::unique_ptr<fw::TParameter> p = erzeugen(d, Block + "." + d.Schluessel, Objekt);
        if (d.Hilfe != 0) p->HilfeKontext = d.Hilfe;
        if (!d.Sichtbar) p->SetSichtbar(false);
        if (d.Referenzierbar) p->InListeEintragen();
        if (d.Art == TParamArt::Import) p->MoeglicheInhalte = quellKriterien(d);
        schluessel_.emplace_back(d.Schluessel);
        kinder_.push_back(std::move(p));
    }
}

void TElemente::Anhaengen(std::unique_ptr<fw::TBasisParam> Unterblock) {
    // The empty key keeps both vectors the same length and marks the child as not being a
    // parameter.
    schluessel_.emplace_back();
    kinder_.push_back(std::move(Unterblock));
}

// The pointers stay owned by this object and must not be used after it is gone. Children added
// later are missing from a list fetched earlier.
fw::TParamListe TElemente::Liste() const {
    fw::TParamListe l;
    for (const auto& k : kinder_) l.push_back(k.get());
    return l;
}

fw::TParameter* TElemente::P(std::string_view Schluessel) const {
    // Skipping empty keys is what makes the static_cast valid: sub-blocks have one and need not be
    // a TParameter. With duplicate keys the first row wins.
    for (std::size_t i = 0; i < kinder_.size(); ++i)
        if (!schluessel_[i].empty() && schluessel_[i] == Schluessel) return static_cast<fw::TParameter*>(kinder_[i].get());
    return nullptr;
}

fw::TAufzaehlParameter* TElemente::Aufzaehl(std::string_view Schluessel) const {
    // Also null when the key exists but its row is of another kind.
    return dynamic_cast<fw::TAufzaehlParameter*>(P(Schluessel));
}

// Each handler holds a reference to the other parameter, so both must live as long as either can
// be set. A new text is checked against the partner's current content, so order matters: moving
// 10/20 to 30/40 needs the upper limit first, as 30 is refused while the upper one is still 20.
void GrenzenPaar(fw::TParameter& Unten, fw::TParameter& Oben) {
    Unten.OnSetInhalt = [&Oben](const std::string& t, bool& abgelehnt) {
        if (!fw::MinMaxPruefen(t, Oben.GetInhalt())) abgelehnt = true;
    };
    Oben.OnSetInhalt = [&Unten](const std::string& t, bool& abgelehnt) {
        if (!fw::MinMaxPruefen(Unten.GetInhalt(), t)) abgelehnt = true;
    };
}

void TextWerte(fw::TAufzaehlParameter& Parameter, std::span<const char* const> Werte) {
    for (const char* w : Werte) {
        const std::string wert(w);
        // "Turbine" becomes "Turbine=Turbine"; the empty value keeps nothing before the equals
        // sign and takes its display text from the string table.
        Parameter.WertHinzufuegen(wert + "=" + (wert.empty() ? Text(TextUngueltig) : wert));
    }
}

void CodeWerte(fw::TAufzaehlParameter& Parameter, std::span<const TCodeText> Werte) {
    for (const TCodeText& w : Werte) Parameter.WertHinzufuegen(std::to_string(w.Code) + "=" + Text(w.Text));
}

} // namespace legalconv
