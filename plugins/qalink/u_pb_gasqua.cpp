#include "plugins/qalink/u_pb_gasqua.h"

#include "plugins/qalink/u_gasqua_layout.h"

#include "framework/u_blockbesitzer.h"
#include "framework/u_fctools.h"
#include "framework/ueinheitparameter.h"
#include "framework/uimportpara.h"
#include "framework/upara_JaNein.h"
#include "framework/uparaaufzaehl.h"
#include "framework/uparameter.h"
#include "kit/FmModernDlg.h"

#include <algorithm>

namespace qalink {
namespace {

// ----------------------------------------------------------------- limits

struct TGrenzZeile {
    TGrenzGroesse Groesse;
    const char* Block;
    int Text;  // the block's caption; the five limit captions follow it
    const char* Schluessel;
    const char* Item;
    int Einheit;
    bool MitNummer = false;
};

constexpr TGrenzZeile kGrenzen[] = {
    {TGrenzGroesse::Hon, "GASQUA_HON", 22, "HON", "Hon", 6, true},
    {TGrenzGroesse::Rhon, "GASQUA_RHON", 28, "RHON", "Rhon", 5},
    {TGrenzGroesse::DV, "GASQUA_DV", 34, "DV", "DV", 33},
    {TGrenzGroesse::CO2, "GASQUA_CO2", 40, "CO2", "CO2", 8},
    {TGrenzGroesse::N2, "GASQUA_N2", 46, "N2", "N2", 8},
    {TGrenzGroesse::H2, "GASQUA_H2", 52, "H2", "H2", 8},
};

const TGrenzZeile& grenzZeile(TGrenzGroesse g) {
    return *std::find_if(std::begin(kGrenzen), std::end(kGrenzen), [g](const TGrenzZeile& z) { return z.Groesse == g; });
}

std::string grenzName(const TGrenzZeile& z, int quelle) {
    return z.MitNummer && quelle > 0 ? z.Block + std::to_string(quelle) : std::string(z.Block);
}

// The order the source blocks create and list them.
constexpr TGrenzGroesse kGrenzFolge[] = {TGrenzGroesse::Hon, TGrenzGroesse::Rhon, TGrenzGroesse::CO2,
                                         TGrenzGroesse::H2,  TGrenzGroesse::N2,   TGrenzGroesse::DV};

// ---------------------------------------------------------------- linkage

enum class TArt { Import, Edit, JaNein };
enum TBedarf : unsigned { kImmer = 0, kN2DV = 1, kRev = 2, kInv = 4, kKomp = 8 };

struct TImportZeile {
    const char* Schluessel;
    TArt Art;
    int Text;
    const char* Item;
    int Datentyp = 0;
    int Groesse = -1;
    unsigned Bedarf = kImmer;
};

// In creation order.
constexpr TImportZeile kImporte[] = {
    {".IMP_HON", TArt::Import, 59, "Imp_Hon_%d", 3, 1004},
    {".IMP_RHON", TArt::Import, 60, "Imp_Rhon_%d", 3, 1003},
    {".IMP_DV", TArt::Import, 64, "Imp_DV_%d", 3, 0, kN2DV},
    {".IMP_CO2", TArt::Import, 61, "Imp_CO2_%d", 3, 1006},
    {".IMP_N2", TArt::Import, 63, "Imp_N2_%d", 3, 1006, kN2DV},
    {".IMP_H2", TArt::Import, 62, "Imp_H2_%d", 3, 1006},
    {".IMP_ZUSTAND", TArt::Import, 65, "Imp_Zustand_%d", 5},
    {".IMP_ORDNR", TArt::Import, 66, "Imp_OrdNr_%d", 5},
    {".IMP_REVISION", TArt::Import, 69, "Imp_Revision_%d", 5, -1, kRev},
    {".MASKE_ALARM", TArt::Edit, 70, "MaskeAlarm_%d", 0, -1, kRev},
    {".MASKE_REVISION", TArt::Edit, 71, "MaskeRevision_%d", 0, -1, kRev},
    {".ALARM_INVERTIERT", TArt::JaNein, 108, "AlarmInvertiert", 0, -1, kInv},
    {".REVISION_INVERTIERT", TArt::JaNein, 109, "RevisionInvertiert", 0, -1, kInv},
    {".IMP_CH4", TArt::Import, 92, "Imp_CH4_%d", 3, 1006, kKomp},
    {".IMP_C2H6", TArt::Import, 93, "Imp_C2H6_%d", 3, 1006, kKomp},
    {".IMP_C3H8", TArt::Import, 94, "Imp_C3H8_%d", 3, 1006, kKomp},
    {".IMP_nC4H10", TArt::Import, 95, "Imp_nC4H10_%d", 3, 1006, kKomp},
    {".IMP_isoC4H10", TArt::Import, 96, "Imp_isoC4H10_%d", 3, 1006, kKomp},
    {".IMP_nC5H12", TArt::Import, 97, "Imp_nC5H12_%d", 3, 1006, kKomp},
    {".IMP_isoC5H12", TArt::Import, 98, "Imp_isoC5H12_%d", 3, 1006, kKomp},
    {".IMP_nC6H14", TArt::Import, 99, "Imp_nC6H14_%d", 3, 1006, kKomp},
    {".IMP_O2", TArt::Import, 100, "Imp_O2_%d", 3, 1006, kKomp},
    {".IMP_ETHEN", TArt::Import, 105, "Imp_Ethen_%d", 3, 1006, kKomp},
    {".IMP_PROPEN", TArt::Import, 106, "Imp_Propen_%d", 3, 1006, kKomp},
    {".IMP_NEOC5H12", TArt::Import, 107, "Imp_neoC5H12_%d", 3, 1006, kKomp},
};

// The order of the two-source layouts' children list.
constexpr const char* kImportFolge[] = {
    ".IMP_ORDNR",     ".IMP_HON",       ".IMP_RHON",         ".IMP_DV",           ".IMP_CH4",       ".IMP_N2",
    ".IMP_CO2",       ".IMP_C2H6",      ".IMP_C3H8",         ".IMP_nC4H10",       ".IMP_isoC4H10",  ".IMP_NEOC5H12",
    ".IMP_nC5H12",    ".IMP_isoC5H12",  ".IMP_nC6H14",       ".IMP_H2",           ".IMP_O2",        ".IMP_ETHEN",
    ".IMP_PROPEN",    ".IMP_ZUSTAND",   ".IMP_REVISION",     ".MASKE_ALARM",      ".MASKE_REVISION", ".ALARM_INVERTIERT",
    ".REVISION_INVERTIERT",
};
// Hidden while the ordinal number is unlinked (masks and inversion follow their import too).
constexpr const char* kWertImporte[] = {".IMP_HON", ".IMP_RHON", ".IMP_DV", ".IMP_CO2", ".IMP_N2",
                                        ".IMP_H2",  ".IMP_ZUSTAND", ".IMP_REVISION"};

bool hat(const TGasquaLayout& l, unsigned b) {
    return (!(b & kN2DV) || l.N2DV) && (!(b & kRev) || l.Revision) && (!(b & kInv) || l.Invertierung) &&
           (!(b & kKomp) || l.Einzelkomponenten);
}

bool unbelegt(fw::TParameter* p) { return !p || p->GetInhalt() == "0"; }

void sichtbar(fw::TBasisParam* p, bool wert) {
    if (p) p->SetSichtbar(wert);
}

void adresseWerte(fw::TAufzaehlParameter& p) {
    p.WertHinzufuegen("0=" + Text(9));
    for (int c = 'A'; c <= 'Z'; ++c) p.WertHinzufuegen(std::to_string(c) + "=" + std::string(1, static_cast<char>(c)));
    for (const auto& [wert, text] : {std::pair{91, "Ä"}, {92, "Ö"}, {93, "Ü"}, {94, "^"}})
        p.WertHinzufuegen(std::to_string(wert) + "=" + text);
    p.WertHinzufuegen("95=" + Text(10));
}

} // namespace

// ------------------------------------------------------------------ blocks

TGasquaBlock::~TGasquaBlock() = default;

fw::TParameter* TGasquaBlock::Parameter(std::string_view Schluessel) const {
    const std::string name = Name + std::string(Schluessel);
    for (const auto& p : eigene_)
        if (p->Name == name) return dynamic_cast<fw::TParameter*>(p.get());
    return nullptr;
}

TPB_GasquaGrenzen::TPB_GasquaGrenzen(TGrenzGroesse Groesse, int Quelle, const std::string& Objekt)
    : TGasquaBlock(grenzName(grenzZeile(Groesse), Quelle), Text(grenzZeile(Groesse).Text), fw::BearbeitungKeine) {
    const TGrenzZeile& z = grenzZeile(Groesse);
    const char* teile[] = {"AlarmUnten", "AlarmOben", "HinweisUnten", "HinweisOben", "Hysterese"};
    std::array<fw::TEinheitParameter*, 5> p{};
    for (int i = 0; i < 5; ++i) {
        std::string schluessel = std::string(".") + z.Schluessel + teile[i];
        std::transform(schluessel.begin(), schluessel.end(), schluessel.begin(), [](unsigned char c) { return std::toupper(c); });
        p[i] = Neu<fw::TEinheitParameter>(Name + schluessel, Text(z.Text + 1 + i), i == 4 ? 12 : z.Einheit,
                                          fw::BearbeitungEdit, Objekt, std::string(z.Item) + teile[i], "Inhalt");
        p[i]->HilfeKontext = i < 2 ? 5 : 6;
    }
    // Each pair stays ordered; a refused text leaves the item as it was.
    auto pruefen = [](fw::TParameter* unten, fw::TParameter* oben, bool neuUnten) {
        return [=](const std::string& text, bool& abgelehnt) {
            abgelehnt = neuUnten ? !fw::MinMaxPruefen(text, oben->GetInhalt()) : !fw::MinMaxPruefen(unten->GetInhalt(), text);
        };
    };
    p[0]->OnSetInhalt = pruefen(p[0], p[1], true);
    p[1]->OnSetInhalt = pruefen(p[0], p[1], false);
    p[2]->OnSetInhalt = pruefen(p[2], p[3], true);
    p[3]->OnSetInhalt = pruefen(p[2], p[3], false);
    kinder_ = {p[1], p[3], p[4], p[2], p[0]};
}

TPB_GasquaIdent::TPB_GasquaIdent(int Quelle, const std::string& Objekt)
    : TGasquaBlock("GASQUA_ID" + std::to_string(Quelle), Text(79), fw::BearbeitungKeine) {
    struct Z {
        const char* Schluessel;
        int Text;
        const char* Item;
    };
    for (const Z& z : {Z{"TYP", 73, "Typ"}, Z{"HERSTELLER", 74, "Hersteller"}, Z{"FABRIKNR", 75, "FabrikNr"},
                       Z{"ZULASSUNG", 76, "Zulassung"}, Z{"BAUJAHR", 77, "Baujahr"}}) {
        auto* p = Neu<fw::TParameter>(Name + z.Schluessel, Text(z.Text), fw::BearbeitungEdit, Objekt, z.Item, "Inhalt");
        p->HilfeKontext = 7;
        kinder_.push_back(p);
    }
}

TPB_GasQuaImpEGO::TPB_GasQuaImpEGO(const TGasquaLayout& Layout, int Nummer, int Verknuepfung, std::string Name_,
                                   const std::string& Objekt, TPB_Gasqua* Quelle)
    : TGasquaBlock(std::move(Name_), TextFormatiert(58, {Nummer}), fw::BearbeitungKeine), layout_(Layout),
      quelle_(Quelle) {
    const TGasquaLayout& l = layout_;
    for (const TImportZeile& z : kImporte) {
        if (!hat(l, z.Bedarf)) continue;
        const std::string name = Name + z.Schluessel;
        const std::string item = fw::Formatieren(z.Item, {Verknuepfung});
        fw::TParameter* p = nullptr;
        switch (z.Art) {
        case TArt::Import:
            p = Neu<fw::TImportParameter>(name, Text(z.Text), Objekt, item, "Inhalt");
            p->MoeglicheInhalte.push_back("Datentyp=" + std::to_string(z.Datentyp));
            if (z.Groesse >= 0) p->MoeglicheInhalte.push_back("Groesse=" + std::to_string(z.Groesse));
            break;
        case TArt::Edit:
            p = Neu<fw::TParameter>(name, Text(z.Text), fw::BearbeitungEdit, Objekt, item, "Inhalt");
            break;
        case TArt::JaNein:
            p = Neu<fw::TJaNeinParameter>(name, Text(z.Text), Objekt, item, "Inhalt");
            break;
        }
        p->HilfeKontext = 3;
        if (!quelle_) kinder_.push_back(p);
    }
    if (!quelle_) return;  // the single-block layout: creation order, no handlers
    for (const char* s : kImportFolge)
        if (fw::TParameter* p = Parameter(s)) kinder_.push_back(p);
    if (fw::TParameter* p = Parameter(".IMP_ORDNR")) p->OnInhaltGesetzt = [this](const std::string&) { OrdNrGeaendert(); };
    if (fw::TParameter* p = Parameter(".IMP_ZUSTAND")) p->OnInhaltGesetzt = [this](const std::string&) { ZustandGeaendert(); };
    if (fw::TParameter* p = Parameter(".IMP_REVISION"))
        p->OnInhaltGesetzt = [this](const std::string&) { RevisionGeaendert(); };
}

bool TPB_GasQuaImpEGO::gekoppelt(const char* Schluessel) const {
    auto* p = dynamic_cast<fw::TImportParameter*>(Parameter(Schluessel));
    return p && p->IstVerknuepft();
}

bool TPB_GasQuaImpEGO::InBenutzung() const { return gekoppelt(".IMP_ORDNR"); }

std::string TPB_GasQuaImpEGO::GetInhalt() { return Text(InBenutzung() ? 68 : 67); }

void TPB_GasQuaImpEGO::maskenZeigen(const char* Import, const char* Maske, const char* Invertiert, bool Verknuepft) {
    const bool an = Verknuepft && gekoppelt(Import);
    sichtbar(Parameter(Maske), an);
    sichtbar(Parameter(Invertiert), an);
}

void TPB_GasQuaImpEGO::OrdNrGeaendert() {
    if (!quelle_) return;
    const bool verknuepft = InBenutzung();
    quelle_->QuelleAuswerten(!verknuepft);
    for (const char* s : kWertImporte) sichtbar(Parameter(s), verknuepft);
    const bool komponenten =
        verknuepft && (!layout_.KomponentenSchalter || fw::BesitzerSchalterEin(*this, "Einzelkomponenten"));
    for (const TImportZeile& z : kImporte)
        if (z.Bedarf == kKomp) sichtbar(Parameter(z.Schluessel), komponenten);
    maskenZeigen(".IMP_ZUSTAND", ".MASKE_ALARM", ".ALARM_INVERTIERT", verknuepft);
    maskenZeigen(".IMP_REVISION", ".MASKE_REVISION", ".REVISION_INVERTIERT", verknuepft);
}

void TPB_GasQuaImpEGO::ZustandGeaendert() {
    if (quelle_) maskenZeigen(".IMP_ZUSTAND", ".MASKE_ALARM", ".ALARM_INVERTIERT", true);
}

void TPB_GasQuaImpEGO::RevisionGeaendert() {
    if (quelle_) maskenZeigen(".IMP_REVISION", ".MASKE_REVISION", ".REVISION_INVERTIERT", true);
}

void TPB_GasQuaImpEGO::Aktualisieren() {
    fw::TParameterBlock::Aktualisieren();
    OrdNrGeaendert();
}

// ------------------------------------------------------------ source block

namespace {
std::string quellBlockName(const TGasquaLayout& l, int quelle) { return l.ZweiQuellen ? QuellName(quelle) : "GASQUA"; }
std::string quellBezeichnung(const TGasquaLayout& l, int quelle) {
    return l.ZweiQuellen ? TextFormatiert(5, {quelle}) : Text(5);
}
} // namespace

TPB_Gasqua::TPB_Gasqua(const TGasquaLayout& Layout, int Quelle_)
    : TGasquaBlock(quellBlockName(Layout, Quelle_), quellBezeichnung(Layout, Quelle_), fw::BearbeitungKeine),
      Quelle(Layout.ZweiQuellen ? Quelle_ : 1), layout_(Layout) {
    const TGasquaLayout& l = layout_;
    const std::string objekt = QuellName(Quelle);
    const int adressen = l.ZweiQuellen ? 1 : 2;

    if (l.Unabhaengig && Quelle == 2) {
        auto* u = Neu<fw::TAufzaehlParameter>(Name + ".UNABHAENGIG", Text(72), "DSfG-Referenzen", "Unabhaengig", "Inhalt");
        u->WertHinzufuegen("0=" + Text(80));
        u->WertHinzufuegen("1=" + Text(81));
        unabhaengig_ = u;
    }
    auto* timeout = Neu<fw::TEinheitParameter>(Name + ".TIMEOUT", Text(6), 29, fw::BearbeitungEdit, objekt, "Timeout", "Inhalt");
    timeout->HilfeKontext = 3;
    std::array<fw::TAufzaehlParameter*, 2> eadr{};
    std::array<fw::TParameter*, 2> crc{};
    for (int a = 0; a < adressen; ++a) {
        const std::string n = std::to_string(a + 1);
        eadr[a] = Neu<fw::TAufzaehlParameter>(Name + ".EADR" + n, Text(7 + a), objekt, "Eadr" + n, "Inhalt");
        eadr[a]->HilfeKontext = 3;
        adresseWerte(*eadr[a]);
        eadr[a]->OnInhaltGesetzt = [this, a](const std::string&) { EadrGeaendert(a + 1); };
        crc[a] = Neu<fw::TParameter>(Name + ".CRC" + n, Text(11 + a), fw::BearbeitungEdit, objekt, "CRC" + n, "Inhalt");
        crc[a]->HilfeKontext = 3;
        crc[a]->SetSichtbar(false);
    }
    fw::TBasisParam* ident = l.Identifikation ? Neu<TPB_GasquaIdent>(Quelle, objekt) : nullptr;
    std::vector<fw::TBasisParam*> grenzen;
    for (TGrenzGroesse g : kGrenzFolge) {
        if (!l.N2DV && (g == TGrenzGroesse::N2 || g == TGrenzGroesse::DV)) continue;
        grenzen.push_back(Neu<TPB_GasquaGrenzen>(g, l.ZweiQuellen ? Quelle : 0, objekt));
    }
    if (l.Verknuepfung)
        for (int a = 0; a < adressen; ++a) {
            if (l.ZweiQuellen)
                Verknuepfung[a] = Neu<TPB_GasQuaImpEGO>(l, Quelle, 1, Name, objekt, this);
            else
                Verknuepfung[a] =
                    Neu<TPB_GasQuaImpEGO>(l, a + 1, a + 1, "GASQUA" + std::to_string(a + 1), objekt, nullptr);
        }
    if (l.ZweiQuellen) {
        sichtbar(Verknuepfung[0], false);
        if (unabhaengig_) kinder_.push_back(unabhaengig_);
        kinder_.insert(kinder_.end(), {eadr[0], crc[0]});
        if (Verknuepfung[0]) kinder_.push_back(Verknuepfung[0]);
        kinder_.push_back(timeout);
        zustandsKinder_.push_back(timeout);
        if (ident) {
            kinder_.push_back(ident);
            zustandsKinder_.push_back(ident);
        }
    } else {
        kinder_.push_back(timeout);
        for (int a = 0; a < adressen; ++a) {
            kinder_.push_back(eadr[a]);
            if (Verknuepfung[a]) kinder_.push_back(Verknuepfung[a]);
            kinder_.push_back(crc[a]);
        }
    }
    kinder_.insert(kinder_.end(), grenzen.begin(), grenzen.end());
    if (l.ZweiQuellen) zustandsKinder_.insert(zustandsKinder_.end(), grenzen.begin(), grenzen.end());

    if (!l.ExportGruppen)
        Exportwerte =
            QuellExporteErzeugen(l, exporte_, objekt, l.ZweiQuellen ? TextFormatiert(78, {Quelle}) : std::string());
}

TPB_Gasqua::~TPB_Gasqua() = default;

std::string TPB_Gasqua::GetInhalt() {
    if (!layout_.ZweiQuellen) return {};
    return Text(Abgeschaltet ? 67 : 68);
}

bool TPB_Gasqua::verknuepfungInBenutzung() const { return Verknuepfung[0] && Verknuepfung[0]->InBenutzung(); }

void TPB_Gasqua::QuelleAuswerten(bool NichtVerknuepft) {
    if (!layout_.ZweiQuellen) return;
    const bool war = Abgeschaltet;
    const bool adresse = !unbelegt(Parameter(".EADR1"));
    Abgeschaltet = NichtVerknuepft && !verknuepfungInBenutzung() && !adresse;
    sichtbar(Parameter(".EADR1"), Abgeschaltet || adresse);
    sichtbar(Verknuepfung[0], Abgeschaltet || verknuepfungInBenutzung());
    for (fw::TBasisParam* k : zustandsKinder_) k->SetSichtbar(!Abgeschaltet);
    unabhaengigAuswerten(war);
}

void TPB_Gasqua::unabhaengigAuswerten(bool WarAbgeschaltet) {
    if (!unabhaengig_) return;
    if (Abgeschaltet) {
        if (unabhaengig_->GetInhalt() != "0") unabhaengig_->SetInhalt("0");
        unabhaengig_->SetSichtbar(false);
        return;
    }
    if (WarAbgeschaltet && !aktualisiert_ && Modul() && !Modul()->IstNichtGeladen()) {
        const int antwort = kit::FrageZeigen(QString::fromStdString(TextFormatiert(82, {GetBezeichnung()})));
        unabhaengig_->SetInhalt(antwort == kit::mrYes ? "0" : "1");
    }
    unabhaengig_->SetSichtbar(true);
}

void TPB_Gasqua::EadrGeaendert(int Adresse) {
    const std::string n = std::to_string(Adresse);
    fw::TParameter* crc = Parameter(".CRC" + n);
    const bool belegt = !unbelegt(Parameter(".EADR" + n));
    sichtbar(crc, belegt);
    if (layout_.ZweiQuellen) {
        QuelleAuswerten(!belegt);
        return;
    }
    sichtbar(Verknuepfung[static_cast<std::size_t>(Adresse - 1)], !belegt);
}

void TPB_Gasqua::Eadr1Geaendert() { EadrGeaendert(1); }

void TPB_Gasqua::Aktualisieren() {
    aktualisiert_ = true;
    fw::TParameterBlock::Aktualisieren();
    if (layout_.ZweiQuellen) {
        fw::TParameter* crc = Parameter(".CRC1");
        Abgeschaltet = crc && !crc->GetSichtbar() && !verknuepfungInBenutzung();
        Eadr1Geaendert();
    } else {
        EadrGeaendert(1);
        EadrGeaendert(2);
    }
    aktualisiert_ = false;
    Anzeigen(fw::BesitzerZeigt(*this));
}

void TPB_Gasqua::Anzeigen(bool Sichtbar_) {
    if (Sichtbar_ != GetSichtbar()) {
        SetSichtbar(Sichtbar_);
        fw::BesitzerStrukturGeaendert(*this);
    }
    ExporteAnbieten();
}

void TPB_Gasqua::ExporteAnbieten() {
    const bool an = GetSichtbar();
    const bool komponenten = an && (!layout_.KomponentenSchalter || fw::BesitzerSchalterEin(*this, "Einzelkomponenten"));
    bool geaendert = false;
    for (const TGasquaExport& e : Exportwerte) {
        const std::string wert = (e.Art == TExportArt::Komponente ? komponenten : an) ? "1" : "0";
        if (e.Export->Kriterien.GetWert("vorhanden") == wert) continue;
        e.Export->Kriterien.WertSetzen("vorhanden", wert);
        geaendert = true;
    }
    if (geaendert) fw::BesitzerStrukturGeaendert(*this);
}

} // namespace qalink
