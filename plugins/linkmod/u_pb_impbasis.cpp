#include "plugins/linkmod/u_pb_impbasis.h"

#include "plugins/linkmod/u_hxlnkmodul.h"
#include "plugins/linkmod/u_po_datenpunkte.h"
#include "plugins/linkmod/u_po_pb_kanal.h"
#include "plugins/linkmod/uanzeigeparam.h"

#include "framework/u_fctools.h"
#include "framework/ueinheiten.h"
#include "framework/ueinheitparameter.h"
#include "framework/uexportwert.h"
#include "framework/uimportpara.h"
#include "framework/umeldung.h"
#include "framework/uparaaufzaehl.h"

#include <algorithm>
#include <utility>

namespace linkmod {
namespace {

constexpr int kHilfe = 6;
constexpr const char* kSchluessel[] = {"IMP_MELDUNG", "IMP_DWORDINT", "IMP_MESSWERT", "IMP_ZAEHLER"};
constexpr const char* kRecord[] = {"ImportMeldung ", "ImportDWordInt ", "ImportMesswert ", "ImportZaehler "};
constexpr int kTitel[] = {88, 90, 91, 92};
constexpr const char* kDatentyp[] = {"4", "5", "3", "1"};

// Register types per kind: code and text.
const std::vector<std::pair<int, int>>& typen(int Wertart) {
    static const std::vector<std::pair<int, int>> t[] = {
        {{1, 55}, {2, 57}},
        {{1, 55}, {2, 57}},
        {{1, 55}, {2, 57}, {3, 59}, {4, 60}, {8, 259}},
        {{5, 61}, {6, 62}, {7, 63}, {2, 57}},
    };
    return t[Wertart];
}

bool zahl(const std::string& Text, std::int32_t& Wert) { return fw::TextZuInteger(Text, Wert); }

int zahlOder0(const std::string& Text) {
    std::int32_t v = 0;
    return zahl(Text, v) ? v : 0;
}

} // namespace

// --- One import value ---------------------------------------------------------

TPB_ImpBasis::TPB_ImpBasis(TPB_Importe& Liste, int Nummer_, int Wertart_)
    : fw::TParameterBlock(kSchluessel[Wertart_] + std::to_string(Nummer_),
                          fw::TextFormatiert(kTitel[Wertart_], {Nummer_}), fw::BearbeitungDialog),
      Nummer(Nummer_), Wertart(Wertart_), liste_(Liste) {
    HilfeKontext = kHilfe;
    neu(std::make_unique<TAnzeigeParameter>(
        Name + ".ANZEIGE",
        [this](std::string& t) { t = Wertart >= 0 && Wertart < 4 ? fw::LadeString(113 + Wertart) : ""; },
        [this](std::string& t) { t = RegisterText() + " " + fw::InhaltAlsText(*Typ); }));
    Bezeichnung_ = edit(".BEZEICHNUNG", 93, "Bezeichnung");
    DB = edit(".REGISTER_DB", 68, "RegisterDB");
    DW = edit(".REGISTER_DW", 69, "RegisterDW");
    Typ = wahl(".REGISTERTYP", 53, "Registertyp", "Inhalt");
    Typ->WertHinzufuegen("0=" + fw::LadeString(54));
    for (const auto& [code, text] : typen(Wertart)) Typ->WertHinzufuegen(std::to_string(code) + "=" + fw::LadeString(text));
    for (fw::TParameter* p : {Bezeichnung_, DB, DW, static_cast<fw::TParameter*>(Typ)}) p->SetSichtbar(false);
    auto g = std::make_unique<fw::TImportParameter>("ImpGruppe", fw::LadeString(86), satzName(), "ImpGruppe", "Inhalt");
    g->MoeglicheInhalte = {"Datentyp=7", "Art=2", "ImportGruppe=" + liste_.Kanal.Name};
    Gruppe = static_cast<fw::TImportParameter*>(neu(std::move(g)));

    Export = std::make_unique<fw::TExportwert>(fw::LadeString(87), satzName(), "ExpWert");
    Export->Kriterien.SetKriterium("Datentyp", kDatentyp[Wertart]);
    if (Wertart == 3) Export->Kriterien.SetKriterium("Komm", "2");
    Export->SetBezeichnungsParameter(Bezeichnung_, "%s");
}

TPB_ImpBasis::~TPB_ImpBasis() = default;

std::string TPB_ImpBasis::satzName() const { return kRecord[Wertart] + std::to_string(Nummer); }

fw::TParameter* TPB_ImpBasis::neu(std::unique_ptr<fw::TParameter> P) {
    if (P->HilfeKontext == 0 || dynamic_cast<TAnzeigeParameter*>(P.get()) == nullptr) P->HilfeKontext = kHilfe;
    kinder_.push_back(std::move(P));
    return kinder_.back().get();
}

fw::TParameter* TPB_ImpBasis::edit(const char* Suffix, int Text, const char* Item) {
    return neu(std::make_unique<fw::TParameter>(Name + Suffix, fw::LadeString(Text), fw::BearbeitungEdit, satzName(),
                                                Item, "Inhalt"));
}

fw::TAufzaehlParameter* TPB_ImpBasis::wahl(const char* Suffix, int Text, const char* Item, const char* Attribut) {
    return static_cast<fw::TAufzaehlParameter*>(neu(
        std::make_unique<fw::TAufzaehlParameter>(Name + Suffix, fw::LadeString(Text), satzName(), Item, Attribut)));
}

std::string TPB_ImpBasis::GetInhalt() { return fw::LadeString(226) + " " + RegisterText(); }

fw::TParamListe TPB_ImpBasis::GetKinder() {
    fw::TParamListe l;
    for (const auto& p : kinder_) l.push_back(p.get());
    return l;
}

std::string TPB_ImpBasis::GetBezeichnung() {
    std::string text = Bezeichnung;
    const std::string eigene = Bezeichnung_->GetInhalt();
    if (!eigene.empty()) text = eigene;
    if (!Gueltig) text = fw::LadeString(161) + " " + text;
    return text;
}

int TPB_ImpBasis::RegisterDB() const { return zahlOder0(DB->GetInhalt()); }
int TPB_ImpBasis::RegisterDW() const { return zahlOder0(DW->GetInhalt()); }
int TPB_ImpBasis::Registertyp() const { return zahlOder0(Typ->GetInhalt()); }

int TPB_ImpBasis::RegisterAnzahl() const {
    int n = linkmod::RegisterAnzahl(Registertyp());
    if (Basisbreite == 1) n = (n + 1) / 2;
    else if (Basisbreite == 2) n = 1;
    return n;
}

std::string TPB_ImpBasis::RegisterText() const {
    const int p = liste_.Kanal.GetProtokoll();
    std::string text = "[ ";
    if (DBRegel(p, liste_.Kanal.IstMaster())) text += DB->GetInhalt() + " : ";
    text += DW->GetInhalt();
    const int n = RegisterAnzahl();
    if (n > 1) text += "-" + std::to_string(RegisterDW() + n - 1);
    return text + " ]";
}

bool TPB_ImpBasis::RegisterPruefen() {
    if (Typ->GetInhalt() == "0") return false;
    TPB_Kanal& k = liste_.Kanal;
    k.AusschlussName = Name;
    const bool frei = !k.UeberlappungSuchen(RegisterDB(), RegisterDW(), Registertyp());
    k.AusschlussName.clear();
    return frei;
}

void TPB_ImpBasis::ProtokollAnwenden(int Protokoll) {
    const bool modbus = Protokoll > 1;
    DB->Bezeichnung = fw::LadeString(modbus ? 203 : 68);
    DW->Bezeichnung = fw::LadeString(modbus ? 160 : 69);
    MaxRegisterNr = modbus ? 65535 : 255;
    if (RegisterDW() > MaxRegisterNr) DW->SetInhalt("0");
    Basisbreite = liste_.Kanal.BasisbreiteAn(RegisterDB(), RegisterDW());
    Gueltig = RegisterPruefen();
}

bool TPB_ImpBasis::WertLoeschen(bool NurLesen) {
    if (NurLesen) return false;
    const int antwort = fw::FrageZeigen(fw::TextFormatiert(109, {GetBezeichnung()}));
    if (antwort != fw::MeldungOk && antwort != fw::FrageJa) return false;
    liste_.WertEntfernen(this);
    return true;
}

bool TPB_ImpBasis::GehoertZuGruppe(std::int32_t DPId) const {
    return static_cast<std::uint16_t>(Gruppe->GetExpDPId()) == static_cast<std::uint16_t>(DPId);
}

// --- The kinds ----------------------------------------------------------------

TPB_ImpMeldung::TPB_ImpMeldung(TPB_Importe& Liste, int Nummer_) : TPB_ImpBasis(Liste, Nummer_, 0) {
    Maske = edit(".MASKE", 89, "Maske");
}

bool TPB_ImpMeldung::RegisterPruefen() {
    const bool ok = TPB_ImpBasis::RegisterPruefen();
    if (Typ->GetInhalt() == "2") {
        Maske->SetMax(4294967295.0L);
    } else {
        std::int64_t alt = 0;
        try {
            alt = std::stoll(Maske->GetInhalt());
        } catch (...) {
            alt = 0;
        }
        Maske->SetMax(65535);
        if (Maske->GetInhalt() != std::to_string(alt)) Maske->SetInhalt(std::to_string(alt & 0xFFFF));
    }
    return ok;
}

TPB_ImpDWordInt::TPB_ImpDWordInt(TPB_Importe& Liste, int Nummer_) : TPB_ImpBasis(Liste, Nummer_, 1) {}

// Clip bounds: refused unless both are numbers in order.
static void grenzenPaar(fw::TEinheitParameter* Unten, fw::TEinheitParameter* Oben) {
    Unten->OnSetInhalt = [Oben](const std::string& t, bool& abgelehnt) {
        if (!fw::MinMaxPruefen(t, Oben->GetInhalt())) abgelehnt = true;
    };
    Oben->OnSetInhalt = [Unten](const std::string& t, bool& abgelehnt) {
        if (!fw::MinMaxPruefen(Unten->GetInhalt(), t)) abgelehnt = true;
    };
}

TPB_ImpMesswert::TPB_ImpMesswert(TPB_Importe& Liste, int Nummer_) : TPB_ImpBasis(Liste, Nummer_, 2) {
    Einheit = wahl(".EINHEIT", 165, "ExpWert", "Einheit");
    fw::EinheitenAuflisten(*Einheit);
    Einheit->OnInhaltGesetzt = [this](const std::string& t) { einheitGesetzt(t); };
    edit(".SKALIERUNG", 80, "Skalierung");
    edit(".SKAL_BASIS", 79, "SkalBasis");
    const auto grenze = [&](const char* Suffix, int Text, const char* Item) {
        return static_cast<fw::TEinheitParameter*>(neu(std::make_unique<fw::TEinheitParameter>(
            Name + Suffix, fw::LadeString(Text), 0, fw::BearbeitungEdit, satzName(), Item, "Inhalt")));
    };
    ClipUnten = grenze(".CLIP_UNTERGRENZE", 81, "ClipUntergrenze");
    ClipOben = grenze(".CLIP_OBERGRENZE", 82, "ClipObergrenze");
    grenzenPaar(ClipUnten, ClipOben);
}

void TPB_ImpMesswert::einheitGesetzt(const std::string& Inhalt) {
    Export->Aufloesen();
    const int code = zahlOder0(Inhalt);
    Export->SetEinheit(code);
    ClipUnten->SetEinheit(code);
    ClipOben->SetEinheit(code);
    ClipUnten->SetEinheit(code);
}

void TPB_ImpMesswert::Aktualisieren() {
    TPB_ImpBasis::Aktualisieren();
    einheitGesetzt(Einheit->GetInhalt());
}

void TPB_ImpMesswert::ChangeEinheit(int AlteEinheit, int NeueEinheit) {
    TPB_ImpBasis::ChangeEinheit(AlteEinheit, NeueEinheit);
    fw::EinheitenAuflisten(*Einheit);
}

TPB_ImpZaehler::TPB_ImpZaehler(TPB_Importe& Liste, int Nummer_) : TPB_ImpBasis(Liste, Nummer_, 3) {
    Einheit = wahl(".EINHEIT", 125, "ExpWert", "Einheit");
    fw::EinheitenAuflisten(*Einheit);
    Einheit->OnInhaltGesetzt = [this](const std::string& t) {
        Export->Aufloesen();
        Export->SetEinheit(zahlOder0(t));
    };
    auto* shift = wahl(".EXP_SHIFT", 85, "ExpShift", "Inhalt");
    for (int i = -4; i <= 4; ++i) shift->WertHinzufuegen(std::to_string(i) + "=" + fw::LadeString(154 + i));
}

void TPB_ImpZaehler::ChangeEinheit(int AlteEinheit, int NeueEinheit) {
    TPB_ImpBasis::ChangeEinheit(AlteEinheit, NeueEinheit);
    fw::EinheitenAuflisten(*Einheit);
}

bool ImpWertVergleich(const TPB_ImpBasis& A, const TPB_ImpBasis& B) {
    std::int32_t a = 0, b = 0;
    if (!zahl(A.DB->GetInhalt(), a) || !zahl(B.DB->GetInhalt(), b)) return false;
    if (a != b) return a < b;
    if (!zahl(A.DW->GetInhalt(), a) || !zahl(B.DW->GetInhalt(), b)) return false;
    return a < b;
}

std::unique_ptr<TPB_ImpBasis> ImportBlockErzeugen(TPB_Importe& Liste, int Nummer, int Wertart) {
    switch (Wertart) {
    case 0: return std::make_unique<TPB_ImpMeldung>(Liste, Nummer);
    case 1: return std::make_unique<TPB_ImpDWordInt>(Liste, Nummer);
    case 2: return std::make_unique<TPB_ImpMesswert>(Liste, Nummer);
    case 3: return std::make_unique<TPB_ImpZaehler>(Liste, Nummer);
    default: return nullptr;
    }
}

// --- "Import-Werte" -----------------------------------------------------------

TPB_Importe::TPB_Importe(TPB_Kanal& Kanal_)
    : fw::TParameterBlock("", fw::LadeString(108), fw::BearbeitungDialog), Kanal(Kanal_) {
    HilfeKontext = 8;
}

TPB_Importe::~TPB_Importe() = default;

std::string TPB_Importe::GetInhalt() { return fw::LadeString(107); }

fw::TParamListe TPB_Importe::GetKinder() {
    std::vector<TPB_ImpBasis*> s;
    for (const auto& w : Werte) s.push_back(w.get());
    std::stable_sort(s.begin(), s.end(), [](const TPB_ImpBasis* a, const TPB_ImpBasis* b) { return ImpWertVergleich(*a, *b); });
    return fw::TParamListe(s.begin(), s.end());
}

int TPB_Importe::WertHinzufuegen(std::unique_ptr<TPB_ImpBasis> Block) {
    Kanal.Belegung.Importe.push_back(Block.get());
    Werte.push_back(std::move(Block));
    return static_cast<int>(Werte.size()) - 1;
}

void TPB_Importe::BlockEntfernen(std::size_t Index) {
    if (Index >= Werte.size()) return;
    auto& b = Kanal.Belegung.Importe;
    b.erase(std::remove(b.begin(), b.end(), static_cast<const TRegisterWert*>(Werte[Index].get())), b.end());
    Werte.erase(Werte.begin() + static_cast<std::ptrdiff_t>(Index));
}

void TPB_Importe::WertEntfernen(TPB_ImpBasis* Block) {
    const auto it = std::find_if(Werte.begin(), Werte.end(), [&](const auto& w) { return w.get() == Block; });
    if (it == Werte.end()) return;
    HxLnkModul().DatenpunktLoeschen(&Kanal, BedeutungImport, static_cast<std::size_t>(it - Werte.begin()));
}

void TPB_Importe::ProtokollAnwenden(int Protokoll) {
    for (const auto& w : Werte) w->ProtokollAnwenden(Protokoll);
}

void TPB_Importe::AlleLoeschen() {
    THxLnkModul& m = HxLnkModul();
    TPO_Protokoll* k = m.KanalVon(&Kanal);
    while (!Werte.empty()) {
        BlockEntfernen(0);
        if (k) k->Entfernen(BedeutungImport, 0);
    }
    m.StrukturGeaendert = true;
    Kanal.ProtokollAnwenden(Kanal.GetProtokoll());
}

} // namespace linkmod
