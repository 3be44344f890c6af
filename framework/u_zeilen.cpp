/*
 * Turns table rows into the parameters, child blocks and export data points of one block. The
 * header's templates reduce typed rows to raw ones with a presence flag; bauen then creates
 * parameters by rank, and exporteBauen adds each row's exports right after it. While that runs,
 * im_bau_ lets an export find a parameter already made, since eintraege_ is filled only at the
 * end, in row order. The rule functions are called during building, so they must be set before it.
 * Later lookups search eintraege_ by full name.
 */
#include "framework/u_zeilen.h"

#include "framework/ueinheitparameter.h"
#include "framework/ueinheiten.h"
#include "framework/u_ipparameter.h"
#include "framework/uexportwert.h"
#include "framework/uimportpara.h"
#include "framework/upara_JaNein.h"
#include "framework/upara_pin.h"
#include "framework/uparakennwort.h"
#include "framework/uparaaufzaehl.h"
#include "framework/urefparameter.h"

#include <algorithm>
#include <stdexcept>

namespace fw {

// With path 3, "Weg%d.%s" becomes "Weg3.%s". A percent sign at the very end is copied, as the
// bounds test comes before the look at the next character.
std::string PfadEinsetzen(std::string_view Format, int Pfad) {
    std::string out;
    for (std::size_t i = 0; i < Format.size(); ++i) {
        if (Format[i] == '%' && i + 1 < Format.size() && Format[i + 1] == 'd') {
            out += std::to_string(Pfad);
            ++i;
        } else {
            out += Format[i];
        }
    }
    return out;
}

void ZeileFehlt(const char* Name) {
    // The null test is needed because a std::string must not be built from a null pointer.
    throw std::invalid_argument(std::string("a row change names no row of the table: ") + (Name ? Name : "(null)"));
}

namespace {

// "a=1|b" sets a to "1" and b to an empty string. Only the first equals sign of a piece divides
// it, so a value may contain more of them, and a bar at the end adds no further piece.
void kriterienSetzen(TExportwert& w, std::string_view Zeilen) {
    std::size_t anfang = 0;
    while (anfang < Zeilen.size()) {
        std::size_t ende = Zeilen.find('|', anfang);
        if (ende == std::string_view::npos) ende = Zeilen.size();
        const std::string_view k = Zeilen.substr(anfang, ende - anfang);
        const std::size_t gleich = k.find('=');
        w.Kriterien.SetKriterium(std::string(k.substr(0, gleich)),
                                 gleich == std::string_view::npos ? std::string() : std::string(k.substr(gleich + 1)));
        anfang = ende + 1;
    }
}

} // namespace

void WerteSetzen(TAufzaehlParameter& Parameter, std::span<const TWertZeile> Werte, std::string (*Text)(int)) {
    for (const TWertZeile& w : Werte) {
        const std::string wert = std::to_string(w.Wert);
        // Literal wins over Text, and Text 0 means no string: value 2 with neither gives the line
        // "2=2".
        const std::string text = w.Literal ? std::string(w.Literal) : w.Text ? (Text ? Text : &LadeString)(w.Text) : wert;
        Parameter.WertHinzufuegen(wert + "=" + text);
    }
}

// Constructor and destructor are defined here, where TExportwert is complete, because destroying
// the held unique_ptr needs the full type.
TEintraege::TEintraege() = default;
TEintraege::~TEintraege() = default;

std::string TEintraege::text(const TBauplan& Plan, int Nummer) {
    return Plan.Text ? Plan.Text(Nummer) : LadeString(Nummer);
}

// With block "Kanal", ".Name" becomes "Kanal.Name" while "Name" stays as it is. The block comes
// from plan_, so the plan has to be stored before names are completed.
std::string TEintraege::voll(std::string_view Name) const {
    return !Name.empty() && Name[0] == '.' ? plan_.Block + std::string(Name) : std::string(Name);
}

std::unique_ptr<TParameter> TEintraege::parameter(const TBauplan& Plan, const TRohzeile& z) const {
    const std::string name = voll(z.Name);
    std::string caption = z.Texte ? z.Texte(z.Bezeichnung) : text(Plan, z.Bezeichnung);
    // Only the row's own number goes into the caption; the plan's number is used for the item
    // alone.
    if (z.Nummer) caption = Formatieren(caption, {z.Nummer});
    const std::string objekt = z.Item || Plan.ObjektOhneItem ? (z.Objekt ? z.Objekt : Plan.Objekt) : std::string();
    std::string item = z.Item ? z.Item : "";
    // The row's number goes before the plan's. In a row 0 means none, but the plan's is an
    // optional, so a 0 set there is filled in.
    if (const std::optional<int> nummer = z.Nummer ? std::optional<int>(z.Nummer) : Plan.Nummer)
        item = Formatieren(item, {*nummer});
    // The marker for "the kind's own" must not reach a constructor as an edit kind, so plain and
    // unit parameters get edit instead.
    const std::uint8_t bearbeitung = z.Bearbeitung == BearbeitungDerArt ? std::uint8_t{BearbeitungEdit} : z.Bearbeitung;
    switch (z.Art) {
    case TZeilenArt::Aufzaehl:
        return std::make_unique<TAufzaehlParameter>(name, caption, objekt, item, z.Attribut);
    case TZeilenArt::JaNein:
        return std::make_unique<TJaNeinParameter>(name, caption, objekt, item, z.Attribut);
    case TZeilenArt::Import:
        return std::make_unique<TImportParameter>(name, caption, objekt, item, z.Attribut);
    case TZeilenArt::Ref:
        return std::make_unique<TRefParameter>(name, caption, objekt, item, z.Attribut);
    case TZeilenArt::Einheit:
        return std::make_unique<TEinheitParameter>(name, caption, z.Einheit, bearbeitung, objekt, item, z.Attribut);
    case TZeilenArt::IP:
        return std::make_unique<TIPParameter>(name, caption, objekt, item, z.Attribut);
    case TZeilenArt::Pin:
    case TZeilenArt::Passwort: {
        auto p = std::make_unique<TPinParameter>(name, caption, objekt, item, z.Attribut);
        // Both kinds share one class and differ only in whether digits alone are accepted.
        p->NurZiffern = z.Art == TZeilenArt::Pin;
        return p;
    }
    case TZeilenArt::Kennwort:
        return std::make_unique<TKennwortParameter>(name, caption, objekt, item, z.Attribut);
    case TZeilenArt::Eigen: {
        std::unique_ptr<TParameter> p;
        // A row without a Macher and a Macher that returns null end in the same exception, because
        // bauen uses the result without testing it.
        if (z.Macher) p = z.Macher({name, caption, objekt, item, z.Attribut, z.Zusatz});
        if (!p) throw std::invalid_argument("the row " + name + " of the family's own kind makes no parameter");
        return p;
    }
    // bauen handles sub-block rows before it comes here, so in practice only plain rows leave the
    // switch for the return below.
    case TZeilenArt::Param:
    case TZeilenArt::Unterblock:
        break;
    }
    return std::make_unique<TParameter>(name, caption, bearbeitung, objekt, item, z.Attribut);
}

void TEintraege::bauen(const TBauplan& Plan, std::vector<TGeplant>& Zeilen) {
    // Stored first because voll reads the block name from plan_ for all names completed below.
    plan_ = Plan;
    std::vector<TGeplant*> folge;
    folge.reserve(Zeilen.size());
    for (TGeplant& g : Zeilen) folge.push_back(&g);
    // Pointers are sorted, not the rows, so positions in Zeilen stay valid. Ranks 0, 2, 0, 1
    // create the first, third, fourth and then second row; the stable sort keeps the two rows of
    // rank 0 in table order.
    std::stable_sort(folge.begin(), folge.end(), [](const TGeplant* a, const TGeplant* b) { return a->Rang < b->Rang; });

    // The rows' names in row order: the exports after a row find the
    // parameters made before them by name.
    im_bau_.clear();
    // A fault in the table (thrown below) leaves no pointer to what it made.
    struct TAufraeumen {
        // The list is cleared on a normal return too, so exports built later find their parameters
        // through eintraege_.
        std::vector<TImBau>& Liste;
        ~TAufraeumen() { Liste.clear(); }
    } aufraeumen{im_bau_};
    for (const TGeplant& g : Zeilen) {
        im_bau_.push_back({voll(g.Zeile.Name), g.Vorhanden, nullptr});
        // Absent rows are recorded as well; namensparameter uses this to tell a row the edition
        // lacks from a name that is in no table.
        zeilennamen_.push_back(im_bau_.back().Name);
    }
    std::vector<std::unique_ptr<TBasisParam>> erzeugt(Zeilen.size());
    for (TGeplant* g : folge) {
        const TRohzeile& z = g->Zeile;
        // The row's table position, taken from its address, ties the sorted order back to erzeugt
        // and im_bau_.
        const auto i = static_cast<std::size_t>(g - Zeilen.data());
        if (g->Vorhanden) {
            if (z.Art == TZeilenArt::Unterblock) {
                // Without a rule, or when it returns null, the slot stays empty and is left out of
                // the children.
                if (Unterblock) erzeugt[i] = Unterblock(z.Zeile);
            } else {
                std::unique_ptr<TParameter> p = parameter(Plan, z);
                // Set again after construction, since most of the constructors used take no edit
                // kind.
                if (z.Bearbeitung != BearbeitungDerArt) p->Bearbeitungsart = z.Bearbeitung;
                if (z.Hilfe) p->HilfeKontext = z.Hilfe;
                else if (Plan.Hilfe) p->HilfeKontext = Plan.Hilfe;
                // The object's type decides, not the row's Art, so an enumeration made by a Macher
                // gets its choices as well.
                if (auto* a = dynamic_cast<TAufzaehlParameter*>(p.get())) {
                    if (z.Einheiten) EinheitenAuflisten(*a);
                    else if (!z.Werte.empty()) WerteSetzen(*a, z.Werte, z.Wertetexte ? z.Wertetexte : Plan.Text);
                }
                for (const char* k : z.Kriterien) p->MoeglicheInhalte.emplace_back(k);
                if (!z.Sichtbar) p->SetSichtbar(false);
                if (z.Referenzierbar) p->InListeEintragen();
                // Runs after the row's own settings, so the rule sees them and can override them.
                if (Parameterregel) Parameterregel(z.Zeile, *p);
                erzeugt[i] = std::move(p);
            }
            im_bau_[i].Gemacht = erzeugt[i].get();
        }
        // Set before the row's exports are built, and also when nothing was made, so that an
        // export naming this row is not reported as coming too early.
        im_bau_[i].Fertig = true;
        exporteBauen(Plan, g->Exporte);
    }
    // Ownership passes to eintraege_ in table order, whatever the creation order was. A throw
    // above skips this step, so no children of a half-built table are entered.
    for (std::size_t i = 0; i < Zeilen.size(); ++i)
        if (erzeugt[i]) eintraege_.emplace_back(voll(Zeilen[i].Zeile.Name), std::move(erzeugt[i]));
}

// Searches the rows being built, then the finished children, then the names of absent rows.
// Several rows may share a name for different editions, so the loop goes on past one that made
// nothing. Null means the export keeps its plain name; a name found nowhere throws.
TParameter* TEintraege::namensparameter(const char* Name) const {
    const std::string name = voll(Name);
    bool spaeter = false;
    for (const TImBau& b : im_bau_) {
        if (b.Name != name) continue;
        // A child block of that name gives null here, as it is no TParameter.
        if (b.Gemacht) return dynamic_cast<TParameter*>(b.Gemacht);
        spaeter = spaeter || (b.Vorhanden && !b.Fertig);
    }
    if (spaeter) throw std::logic_error("an export names the parameter " + name + ", made only after it");
    for (const auto& [n, e] : eintraege_)
        if (n == name) return dynamic_cast<TParameter*>(e.get());
    // A row the edition lacks names nothing.
    if (std::find(zeilennamen_.begin(), zeilennamen_.end(), name) != zeilennamen_.end()) return nullptr;
    throw std::invalid_argument("an export names the parameter " + name + ", which is no row of its block");
}

// A path number takes precedence over Richtung, and Richtung over Satztext. Passing "%s" as the
// first argument puts the placeholder back: "%s, path %d" with path 2 becomes "%s, path 2".
std::string TEintraege::namensformat(const TBauplan& Plan, const TRohexport& x, int Pfad) {
    if (!x.Format) return {};
    const std::string format = text(Plan, x.Format);
    // The first placeholder stays for the parameter's content.
    if (Pfad) return Formatieren(format, {"%s", Pfad});
    if (x.Richtung) return Formatieren(format, {"%s", text(Plan, x.Richtung)});
    if (Plan.Satztext) return Formatieren(format, {"%s", *Plan.Satztext});
    return format;
}

void TEintraege::exporteBauen(const TBauplan& Plan, std::span<const TRohexport> Zeilen) {
    // Exports built without rows before them name their parameters by this plan.
    if (eintraege_.empty() && plan_.Block.empty()) plan_ = Plan;
    for (std::size_t z = 0; z < Zeilen.size();) {
        const TRohexport& kopf = Zeilen[z];
        // Limited to 1 up to the rows left: a Verbund of 0 would never advance z, and one of 5
        // with two rows left becomes 2.
        const std::size_t verbund = std::max<std::size_t>(1, std::min<std::size_t>(kopf.Verbund, Zeilen.size() - z));
        const int pfade = kopf.Pfade;
        // Without Pfade there is one pass with path 0. Two rows A and B run together over two
        // paths give A1, B1, A2, B2. The first row's Pfade and Verbund hold for the whole group;
        // those of the others are not read.
        for (int pfad = pfade ? 1 : 0; pfad <= pfade; ++pfad) {
            for (std::size_t v = z; v < z + verbund; ++v) {
                const TRohexport& x = Zeilen[v];
                // Skipped only here, so an absent first row still sets the extent of its group.
                if (!x.Vorhanden) continue;
                TEintragExport e;
                e.Zeile = x.Zeile;
                e.Pfad = pfad;
                // Outside a run the item is taken literally, and a "%d" in it stays.
                e.Item = Plan.Vorsatz + (pfad ? PfadEinsetzen(x.Item, pfad) : std::string(x.Item));
                std::string name;
                // A name from this rule is final: neither the string table nor the numbers below
                // touch it.
                if (Exportname) name = Exportname(x.Zeile, pfad);
                else if (x.Name) name = text(Plan, x.Name);
                // A row's own number fills the name alone. The block's number is joined by
                // Zweitnummer when there is one, so numbers 1 and 2 turn "%d/%d" into "1/2".
                const std::optional<int> nummer = x.Nummer ? std::optional<int>(x.Nummer) : Plan.Nummer;
                if (nummer && !Exportname)
                    name = x.Nummer || !Plan.Zweitnummer ? Formatieren(name, {*nummer})
                                                         : Formatieren(name, {*nummer, *Plan.Zweitnummer});
                e.Wert = std::make_unique<TExportwert>(name, x.Objekt ? std::string(x.Objekt) : Plan.Objekt, e.Item);
                if (x.Datentyp) e.Wert->Kriterien.SetKriterium("Datentyp", std::to_string(x.Datentyp));
                if (x.Archiv) e.Wert->Kriterien.SetKriterium("Art", "1");
                if (x.Groesse) e.Wert->Kriterien.SetKriterium("Groesse", std::to_string(x.Groesse));
                if (x.Kriterien) kriterienSetzen(*e.Wert, x.Kriterien);
                if (x.Namensparameter)
                    if (TParameter* p = namensparameter(x.Namensparameter))
                        e.Wert->SetBezeichnungsParameter(p, namensformat(Plan, x, pfad));
                // Called last, so the rule can change criteria and naming parameter before the
                // export is stored.
                if (Exportregel) Exportregel(x.Zeile, pfad, *e.Wert);
                exporte_.push_back(std::move(e));
            }
        }
        z += verbund;
    }
}

// The empty name keeps the child out of Eintrag, so only Liste shows it, after the children
// entered so far.
void TEintraege::Anhaengen(std::unique_ptr<TBasisParam> Kind) { eintraege_.emplace_back(std::string(), std::move(Kind)); }

// The pointers are borrowed; the children belong to this object and live no longer than it does.
TParamListe TEintraege::Liste() const {
    TParamListe l;
    l.reserve(eintraege_.size());
    for (const auto& e : eintraege_) l.push_back(e.second.get());
    return l;
}

TBasisParam* TEintraege::Eintrag(std::string_view Name) const {
    const std::string name = voll(Name);
    // The first match wins, and the test for an empty name keeps appended children from answering
    // to an empty Name.
    for (const auto& [n, e] : eintraege_)
        if (!n.empty() && n == name) return e.get();
    return nullptr;
}

// Null also when the entry exists but is of another type, so callers have to test the result.
TParameter* TEintraege::P(std::string_view Name) const { return dynamic_cast<TParameter*>(Eintrag(Name)); }
TAufzaehlParameter* TEintraege::Aufzaehl(std::string_view Name) const {
    return dynamic_cast<TAufzaehlParameter*>(Eintrag(Name));
}
TEinheitParameter* TEintraege::Einheit(std::string_view Name) const {
    return dynamic_cast<TEinheitParameter*>(Eintrag(Name));
}

std::string TEintraege::Inhalt(std::string_view Name) const {
    TBasisParam* e = Eintrag(Name);
    return e ? e->GetInhalt() : std::string();
}

void TEintraege::Sichtbar(std::string_view Name, bool Wert) const {
    if (TBasisParam* e = Eintrag(Name)) e->SetSichtbar(Wert);
}

// An entry the edition lacks counts as not visible.
bool TEintraege::IstSichtbar(std::string_view Name) const {
    TBasisParam* e = Eintrag(Name);
    return e && e->GetSichtbar();
}

void TEintraege::Zeigen(std::initializer_list<const char*> Namen, bool Wert) const {
    for (const char* n : Namen) Sichtbar(n, Wert);
}

// Compares with the finished item, prefix and path number included: Vorsatz "A." and item "Weg%d"
// on path 2 are found as "A.Weg2".
TExportwert* TEintraege::Export(std::string_view Item) const {
    for (const TEintragExport& x : exporte_)
        if (x.Item == Item) return x.Wert.get();
    return nullptr;
}

} // namespace fw
