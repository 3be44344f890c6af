/*
 * Keeps a number, its limits and its decimals in step with the unit it is shown in. A module-wide
 * change enters through ChangeEinheit, which hands it to SetEinheit; there the limits are
 * converted first and the content second, since the content is fitted to the new limits. For both,
 * the state at the start of a chain of changes is remembered, so returning to that unit restores
 * it without rounding.
 */
#include "framework/ueinheitparameter.h"

#include "framework/u_fctools.h"
#include "framework/ueinheiten.h"
#include "framework/umodul.h"
#include "framework/uparamitem.h"
#include "framework/uparamitem_festpunkt.h"
#include "platform/decimal.h"

#include <algorithm>

namespace fw {
namespace {

constexpr long double KeinMinimum = -999999999.0L;
constexpr long double KeinMaximum = 999999999.0L;

} // namespace

TEinheitParameter::TEinheitParameter(std::string Name_, std::string Bezeichnung_, int Einheit_,
                                     std::uint8_t Bearbeitungsart_, std::string ObjektName_,
                                     std::string ItemName_, std::string Attribut_)
    : TParameter(std::move(Name_), std::move(Bezeichnung_), Bearbeitungsart_, std::move(ObjektName_),
                 std::move(ItemName_), std::move(Attribut_)),
      Einheit(Einheit_) {}

std::string TEinheitParameter::einheitText() const {
    if (Einheit == 0 || Einheit == 33) return {};
    return EinheitText(Einheit);
}

std::string TEinheitParameter::InhaltZuText(const std::string& Inhalt) {
    const std::string e = einheitText();
    return e.empty() ? Inhalt : KurzText(Inhalt + " " + e);
}

// Cuts at the first occurrence of the unit text and drops whatever follows it. Input without the
// unit is taken whole, so a bare number is accepted.
std::string TEinheitParameter::TextZuInhalt(const std::string& Text) {
    const std::string e = einheitText();
    if (e.empty()) return Text;
    const std::size_t p = Text.find(e);
    if (p == std::string::npos) return Text;
    return Trimmen(Text.substr(0, p));
}

void TEinheitParameter::ChangeEinheit(int AlteEinheit, int NeueEinheit) {
    if (AlteEinheit == Einheit && FolgtEinheit) SetEinheit(NeueEinheit);
}

TEinheitParameter::TGrenzen TEinheitParameter::grenzen() const {
    TGrenzen g;
    if (!Item) return g;
    g.Min = Item->GetMin();
    g.Max = Item->GetMax();
    if (const auto* f = dynamic_cast<const TParamItemFestpunkt*>(Item)) g.Stellen = f->MaxNachkommastellen;
    return g;
}

void TEinheitParameter::grenzenSetzen(const TGrenzen& G) {
    if (!Item) return;
    // Stored only: the content is set on its own (or, while a file is read,
    // stays as read).
    Item->SetGrenzen(G.Min, G.Max);
    if (auto* f = dynamic_cast<TParamItemFestpunkt*>(Item)) f->MaxNachkommastellen = G.Stellen;
}

// Must run while Einheit is still the old unit, which is where a new chain starts. Content "1"
// going from unit 1 to 2 stores Dort "1"; the caller then sets Hier to the new "1000". Going back
// with "1000" returns "1", while an edited "1001" starts a new chain at unit 2. Only the start of
// a chain is kept, not the units between.
template <class T>
std::optional<T> TEinheitParameter::zurueck(std::optional<TUrsprung<T>>& Ursprung, const T& Jetzt, int Nach) const {
    if (Ursprung && !(Ursprung->Hier == Jetzt)) Ursprung.reset();
    if (!Ursprung) Ursprung = TUrsprung<T>{Einheit, Jetzt, Jetzt};
    if (Ursprung->Einheit != Nach) return std::nullopt;
    const T dort = Ursprung->Dort;
    Ursprung.reset();
    return dort;
}

bool TEinheitParameter::umgerechnetSetzen(const std::string& Text) {
    if (SetInhaltUngeprueft(Text)) return true;
    double zahl = 0;
    // std::clamp needs a lower bound not above the upper one, so crossed limits end here with
    // false.
    if (!Item || !platform::parseReal(Text, zahl) || Item->GetMin() > Item->GetMax()) return false;
    const long double grenze = std::clamp<long double>(zahl, Item->GetMin(), Item->GetMax());
    // An unchanged number was already refused above, so only a clamped one is tried again.
    return grenze != zahl && SetInhaltUngeprueft(GleitkommaText(grenze));
}

void TEinheitParameter::SetEinheit(int NeueEinheit) {
    if (NeueEinheit == Einheit) return;
    const TGrenzen alt = grenzen();
    if (Item) {
        TGrenzen neu = alt;
        if (const auto dort = zurueck(grenzenUrsprung_, alt, NeueEinheit)) {
            neu = *dort;
        } else {
            // The two values that mean "no limit" and the decimals 9 are never converted.
            if (alt.Min != KeinMinimum) EinheitUmrechnen(neu.Min, Einheit, NeueEinheit, Differenz);
            if (alt.Max != KeinMaximum) EinheitUmrechnen(neu.Max, Einheit, NeueEinheit, Differenz);
            if (alt.Stellen != 9) neu.Stellen = NachkommastellenNachUmrechnung(alt.Stellen, Einheit, NeueEinheit);
        }
        grenzenSetzen(neu);
    }

    TModul* modul = Modul();
    const bool geladen = modul && !modul->IstNichtGeladen();
    const bool festBeimKonvertieren = modul && modul->LesenKonvertiert && GetZugriffsflag(ZugriffFest);
    if (geladen || festBeimKonvertieren) {
        const std::string alterInhalt = GetInhalt();
        std::optional<std::string> text = zurueck(inhaltUrsprung_, alterInhalt, NeueEinheit);
        if (!text) {
            text = alterInhalt;
            TextEinheitUmrechnen(*text, 255, Einheit, NeueEinheit, Differenz);
            // Uses the decimals grenzenSetzen has just stored, so the limits must be set before
            // this.
            if (auto* f = dynamic_cast<TParamItemFestpunkt*>(Item)) text = f->NachkommastellenBegrenzen(*text);
        }
        // A number no conversion changes stays as it is, also beyond the limits.
        if (*text != alterInhalt && !umgerechnetSetzen(*text)) {
            // Nothing the item can hold: the parameter keeps its unit.
            grenzenSetzen(alt);
            // zurueck has already altered the chains for a change that did not happen, so both are
            // dropped; Einheit still holds the old unit.
            grenzenUrsprung_.reset();
            inhaltUrsprung_.reset();
            return;
        }
        // Read back, because the item may hold the limit instead of the text, and the next
        // comparison in zurueck is exact.
        if (inhaltUrsprung_) inhaltUrsprung_->Hier = GetInhalt();
    } else {
        // Read in the new unit: there is no content of the old one to go back to.
        inhaltUrsprung_.reset();
    }
    if (grenzenUrsprung_) grenzenUrsprung_->Hier = grenzen();
    // Set last: the conversions and zurueck above need the old unit.
    Einheit = NeueEinheit;
}

} // namespace fw
