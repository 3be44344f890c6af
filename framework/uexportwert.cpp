/*
 * Registers export data points in a global list and binds them by name to an item of their module.
 * The constructor only enters the names and default criteria; until Aufloesen finds the item, the
 * numeric getters answer 0 and the unit and type setters do nothing. After that the item's
 * attributes are the source for id, unit and type, and the criteria hold copies that Aufloesen and
 * the setters must keep current.
 */
#include "framework/uexportwert.h"

#include "framework/ueinheiten.h"
#include "framework/uidverwaltung.h"
#include "framework/umodul.h"
#include "framework/uparabasis.h"
#include "framework/uparamitem.h"
#include "framework/uparamobjekt.h"

namespace fw {

std::vector<TExportwert*>& ExportwertListe() {
    static std::vector<TExportwert*> liste;
    return liste;
}

// Null also for the number of a destroyed data point, whose slot stays in the list.
TExportwert* ExportwertVonNummer(std::int32_t ExpNr) {
    const auto& liste = ExportwertListe();
    if (ExpNr < 0 || static_cast<std::size_t>(ExpNr) >= liste.size()) return nullptr;
    return liste[static_cast<std::size_t>(ExpNr)];
}

TExportwert::TExportwert(std::string Name_, std::string ObjektName_, std::string ItemName_)
    : Name(std::move(Name_)), ObjektName(std::move(ObjektName_)), ItemName(std::move(ItemName_)),
      modul_(AktuellesModul) {
    Kriterien.SetKriterium("Einheit", "0");
    Kriterien.SetKriterium("Groesse", "0");
    Kriterien.SetKriterium("vorhanden", "1");
    auto& liste = ExportwertListe();
    liste.push_back(this);
    ListenIndex = static_cast<std::int32_t>(liste.size() - 1);
    DPIdGeaendert();
}

// The slot is set to null, not erased: erasing would shift the later entries and make their
// ListenIndex wrong.
TExportwert::~TExportwert() {
    auto& liste = ExportwertListe();
    if (ListenIndex >= 0 && static_cast<std::size_t>(ListenIndex) < liste.size() &&
        liste[static_cast<std::size_t>(ListenIndex)] == this)
        liste[static_cast<std::size_t>(ListenIndex)] = nullptr;
    DPIdGeaendert();
}

std::string TExportwert::attribut(const char* name) const {
    return Item ? Item->AttributText(name) : std::string();
}

// 0 stands for a missing item, a text that is no number and a stored 0 alike.
std::int32_t TExportwert::zahl(const char* name) const {
    std::int32_t wert = 0;
    if (!Item || !TextZuInteger(attribut(name), wert)) return 0;
    return wert;
}

bool TExportwert::GetZugriffsflag(int Bit) { return Item && Item->GetZugriffsflag(Bit); }

void TExportwert::SetZugriffsflag(int Bit, bool Wert) {
    if (Item) Item->SetZugriffsflag(Bit, Wert);
}

void TExportwert::Aufloesen() {
    // The id the export answers comes from the item it binds now.
    DPIdGeaendert();
    // Cleared first so that a failed lookup leaves no pointer from an earlier binding. Objekt can
    // be set while Item is null, when only the item name is not found; the criteria then keep
    // their previous values.
    Objekt = nullptr;
    Item = nullptr;
    if (ObjektName.empty() || !modul_) return;
    Objekt = modul_->SucheObjekt(ObjektName);
    if (!Objekt) return;
    Item = modul_->SucheItem(*Objekt, ItemName);
    if (Item) {
        const std::string einheit = attribut("Einheit");
        Kriterien.WertSetzen("Einheit", einheit);
        Kriterien.WertSetzen("Groesse", GruppeVonEinheitText(einheit));
    }
}

std::string TExportwert::GetBezeichnung() {
    if (BezeichnungsParameter) {
        const std::string inhalt = InhaltAlsText(*BezeichnungsParameter);
        if (!inhalt.empty()) return KurzText(FormatMitText(BezeichnungsFormat, inhalt));
    }
    return Name;
}

void TExportwert::SetBezeichnungsParameter(TBasisParam* Parameter, const std::string& Format) {
    BezeichnungsParameter = Parameter;
    if (!Format.empty()) BezeichnungsFormat = Format;
}

// The id is cut to 16 bits, so a stored -1 appears as 65535.
std::string TExportwert::GetIdText() {
    const Word modulId = modul_ ? modul_->ModulId : 0;
    return std::to_string(modulId) + "." + std::to_string(static_cast<std::uint16_t>(GetDPId())) + "." +
           std::to_string(GetEinheit());
}

std::int32_t TExportwert::GetDPId() const { return zahl("DPId"); }
std::int32_t TExportwert::GetEinheit() const { return zahl("Einheit"); }
std::int32_t TExportwert::GetDPTyp() const { return zahl("DPTyp"); }

void TExportwert::SetEinheit(int Einheit) {
    if (!Item) return;
    const std::string text = std::to_string(Einheit);
    // Only a different unit writes the attribute and the criteria, yet StrukturGeaendert below is
    // set even when the unit stays the same.
    if (text != attribut("Einheit")) {
        Item->SetAttribut("Einheit", text);
        Kriterien.WertSetzen("Einheit", text);
        Kriterien.WertSetzen("Groesse", GruppeVonEinheitText(text));
    }
    if (modul_) modul_->StrukturGeaendert = true;
}

void TExportwert::SetDPTyp(int DPTyp) {
    if (!Item) return;
    const std::string text = std::to_string(DPTyp);
    if (text != attribut("DPTyp")) {
        Item->SetAttribut("DPTyp", text);
        // The criterion is named "Datentyp" while the attribute it copies is "DPTyp", so the two
        // names must not be mixed up.
        Kriterien.WertSetzen("Datentyp", text);
    }
    if (modul_) modul_->StrukturGeaendert = true;
}

} // namespace fw
