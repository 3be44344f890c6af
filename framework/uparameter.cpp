/*
 * Binds a parameter by object and item name to one item and moves content between the tree and
 * that item. Aufloesen makes the binding; while there is no item, attribute reads give an empty
 * text or 0 and attribute writes do nothing, but the content handlers still run. A normal set
 * passes the veto handler, then the resource check where it applies, then the item, and ends with
 * OnInhaltGesetzt. Online output covers only parameters marked OnlineGeaendert. The reference list
 * is shared by all parameters and addressed by index.
 */
#include "framework/uparameter.h"

#include "framework/umemstream.h"
#include "framework/umodul.h"
#include "framework/uparamitem.h"
#include "framework/uparamobjekt.h"
#include "framework/uprofil.h"

namespace fw {

std::vector<TParameter*>& ReferenzListe() {
    static std::vector<TParameter*> liste;
    return liste;
}

TParameter::TParameter(std::string Name_, std::string Bezeichnung_, std::uint8_t Bearbeitungsart_,
                       std::string ObjektName_, std::string ItemName_, std::string Attribut_)
    : TBasisParam(std::move(Name_), std::move(Bezeichnung_), Bearbeitungsart_),
      ObjektName(std::move(ObjektName_)), ItemName(std::move(ItemName_)),
      Attribut(std::move(Attribut_)) {
    // Taken from the base member, because the argument Bezeichnung_ has already been moved from.
    LangBezeichnung = Bezeichnung;
    Sichtbar = true;
    HilfeKontext = Profil().ParameterHilfeKontext;
}

TParameter::~TParameter() {
    // The slot is emptied and not erased, so the ListenIndex of later entries still fits. The
    // comparison with this keeps a slot held by another parameter untouched.
    auto& liste = ReferenzListe();
    if (ListenIndex >= 0 && static_cast<std::size_t>(ListenIndex) < liste.size() &&
        liste[static_cast<std::size_t>(ListenIndex)] == this)
        liste[static_cast<std::size_t>(ListenIndex)] = nullptr;
}

std::string TParameter::ItemAttribut(const std::string& Name_) const {
    std::string text;
    if (Item) Item->GetAttribut(Name_, text);
    return text;
}

void TParameter::ItemAttributSetzen(const std::string& Name_, const std::string& Text) {
    if (Item) Item->SetAttribut(Name_, Text);
}

std::int32_t TParameter::ItemZahl(const std::string& Name_) const {
    std::int32_t wert = 0;
    if (!Item || !TextZuInteger(ItemAttribut(Name_), wert)) return 0;
    return wert;
}

std::string TParameter::GetInhalt() {
    std::string text;
    // The handler replaces the item as source; the item is not asked even if the handler leaves
    // the text empty.
    if (OnGetInhalt) OnGetInhalt(text);
    else if (Item) text = ItemAttribut(Attribut);
    return text;
}

void TParameter::SetInhalt(const std::string& Text) {
    // What the change makes belongs to the parameter's module.
    const TModulRahmen rahmen(Modul());
    bool abgelehnt = false;
    // A veto ends the set here: neither the item nor OnInhaltGesetzt gets the text.
    if (OnSetInhalt) OnSetInhalt(Text, abgelehnt);
    if (!abgelehnt) SetInhaltUngeprueft(Text);
}

bool TParameter::SetInhaltUngeprueft(const std::string& Text) {
    bool gesetzt = false;
    if (Item) {
        if (RessourcenRelevant) {
            const TRessourcen bedarf = GetRessourcenBedarf(Text);
            // A failed check leaves the item untouched and is reported through
            // OnRessourcenAbgelehnt; OnInhaltGesetzt still follows, with the content the item
            // kept.
            if (RessourcenPruefen(bedarf)) {
                Ressourcen = bedarf;
                gesetzt = Item->SetAttribut(Attribut, Text) == TSetzErgebnis::Gesetzt;
            } else if (OnRessourcenAbgelehnt) {
                OnRessourcenAbgelehnt();
            }
        } else {
            gesetzt = Item->SetAttribut(Attribut, Text) == TSetzErgebnis::Gesetzt;
        }
    }
    // The handler is told what the item holds now, not the text it was handed:
    // an item refuses texts it cannot take and stores others in its own form.
    if (OnInhaltGesetzt) OnInhaltGesetzt(Item ? ItemAttribut(Attribut) : Text);
    return gesetzt;
}

std::string TParameter::InhaltNachSetzen(const std::string& Text) const {
    if (!Item) return Text;
    return Item->AttributNachSetzen(Attribut, Text).value_or(Text);
}

// Goes past the veto, the resource check and OnInhaltGesetzt, and drops the item's answer.
void TParameter::SetInhaltDirekt(const std::string& Text) { ItemAttributSetzen(Attribut, Text); }

bool TParameter::GetZugriffsflag(int Bit) { return Item && Item->GetZugriffsflag(Bit); }

void TParameter::SetZugriffsflag(int Bit, bool Wert) {
    if (Item) Item->SetZugriffsflag(Bit, Wert);
}

void TParameter::SetOnlineGeaendert(bool Wert) { OnlineGeaendert = Wert; }
bool TParameter::GetOnlineGeaendert() { return OnlineGeaendert; }

void TParameter::Aufloesen() {
    ParameterbaumGeaendert();
    // Both pointers are cleared first, so a failed lookup leaves the parameter unbound and not
    // tied to an earlier item. Objekt can be found while Item stays null.
    Objekt = nullptr;
    Item = nullptr;
    TModul* modul = Modul();
    if (ObjektName.empty() || !modul) return;
    Objekt = modul->SucheObjekt(ObjektName);
    if (Objekt) Item = modul->SucheItem(*Objekt, ItemName);
}

std::string TParameter::GetDPBezeichnung(std::uint16_t) { return {}; }

void TParameter::SchreibeOnlineBinaer(TStream& Stream) {
    // The condition has to match the one in GetOnlineLaenge, or the announced length and the bytes
    // written differ.
    if (OnlineGeaendert && Item) Item->SchreibeBinaer(Stream, true);
}

std::uint16_t TParameter::GetOnlineLaenge() {
    if (!OnlineGeaendert || !Item) return 0;
    return static_cast<std::uint16_t>(Item->GetBinaerLaenge(true));
}

TBasisParam* TParameter::SucheNachName(const std::string& Name_) {
    return Name == Name_ ? this : nullptr;
}

std::string TParameter::GetBezeichnungFormatiert() {
    if (BezeichnungsParameter) {
        const std::string inhalt = InhaltAlsText(*BezeichnungsParameter);
        // An empty text from the label parameter falls back to LangBezeichnung.
        if (!inhalt.empty()) return KurzText(FormatMitText(BezeichnungsFormat, inhalt));
    }
    return LangBezeichnung;
}

void TParameter::SetMin(long double Wert) {
    if (Item) Item->SetMin(Wert);
}
void TParameter::SetMax(long double Wert) {
    if (Item) Item->SetMax(Wert);
}
void TParameter::SetGrenzen(std::optional<long double> Min, std::optional<long double> Max) {
    if (Item) Item->SetGrenzen(Min, Max);
}
long double TParameter::GetMin() { return Item ? Item->GetMin() : 0; }
long double TParameter::GetMax() { return Item ? Item->GetMax() : 0; }

bool TParameter::SetOnlineBinaer(const void* Puffer, std::uint16_t Laenge) {
    if (!Item) return false;
    // Puffer has to start with the value field, without the RefNr that SchreibeOnlineBinaer puts
    // in front of it.
    TKivoMemoryStream stream(const_cast<void*>(Puffer), Laenge);
    return Item->LeseBinaer(stream, true);
}

void TParameter::InListeEintragen() {
    auto& liste = ReferenzListe();
    liste.push_back(this);
    // Index of the slot just added: the third parameter entered gets 2.
    ListenIndex = static_cast<std::int32_t>(liste.size() - 1);
}

std::int32_t TParameter::GetItemRefNr() const { return Item ? Item->RefNr : 0; }

void TParameter::SetBezeichnungsParameter(TBasisParam* Parameter, const std::string& Format) {
    BezeichnungsParameter = Parameter;
    // An empty format keeps the earlier one, at first "%s"; a null Parameter brings
    // LangBezeichnung back.
    if (!Format.empty()) BezeichnungsFormat = Format;
}

} // namespace fw
