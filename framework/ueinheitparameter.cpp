#include "framework/ueinheitparameter.h"

#include "framework/ueinheiten.h"
#include "framework/umodul.h"
#include "framework/uparamitem.h"
#include "framework/uparamitem_festpunkt.h"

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

void TEinheitParameter::SetEinheit(int NeueEinheit) {
    if (NeueEinheit == Einheit) return;
    const std::string alterInhalt = GetInhalt();

    auto* festpunkt = dynamic_cast<TParamItemFestpunkt*>(Item);
    long double altMin = 0, altMax = 0;
    std::int32_t altStellen = 0;
    if (Item) {
        altMin = Item->GetMin();
        altMax = Item->GetMax();
        if (altMin != KeinMinimum) {
            long double w = altMin;
            EinheitUmrechnen(w, Einheit, NeueEinheit);
            Item->SetMin(w);
        }
        if (altMax != KeinMaximum) {
            long double w = altMax;
            EinheitUmrechnen(w, Einheit, NeueEinheit);
            Item->SetMax(w);
        }
        if (festpunkt) {
            altStellen = festpunkt->MaxNachkommastellen;
            if (altStellen != 9)
                festpunkt->MaxNachkommastellen =
                    NachkommastellenNachUmrechnung(altStellen, Einheit, NeueEinheit);
        }
    }

    const bool geladen = AktuellesModul && !AktuellesModul->IstNichtGeladen();
    const bool festBeimKonvertieren =
        AktuellesModul && AktuellesModul->LesenKonvertiert && GetZugriffsflag(ZugriffFest);
    if (geladen || festBeimKonvertieren) {
        std::string text = alterInhalt;
        TextEinheitUmrechnen(text, 255, Einheit, NeueEinheit);
        if (festpunkt) text = festpunkt->NachkommastellenBegrenzen(text);
        SetInhalt(text);
        const std::string gelesen = GetInhalt();
        if (gelesen != text && gelesen == alterInhalt) {
            if (Item) {
                // Restore in an order that never pulls the value into a limit.
                Item->SetMin(KeinMinimum);
                Item->SetMax(KeinMaximum);
                Item->SetMin(altMin);
                Item->SetMax(altMax);
                if (festpunkt) festpunkt->MaxNachkommastellen = altStellen;
            }
            return;
        }
    }
    Einheit = NeueEinheit;
}

} // namespace fw
