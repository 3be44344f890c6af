/*
 * Represents one information object as a block of parameters, and the collection that creates,
 * sorts, prints and shows these blocks. Inside a block, hooks on the parameters keep the dependent
 * parts in line: the type drives the criteria and visibility, the linked import drives units and
 * addresses, and the writable flag drives the export. An address change makes the collection
 * compare its order with the one last shown and flag the module if they differ. New objects come
 * from the collection's dialog, and a block's own dialog deletes it; both go through the module,
 * which owns names and numbering.
 */
#include "plugins/iec870/u_pb_export.h"

#include "plugins/iec870/edition.h"
#include "plugins/iec870/fdlgneu.h"
#include "plugins/iec870/u_iec870_modul.h"
#include "plugins/iec870/u_iecstrukt_parameter.h"
#include "plugins/iec870/u_pd_export.h"

#include "ModernButtons.h"

#include "framework/data.h"
#include "framework/ueinheiten.h"
#include "framework/ueinheitparameter.h"
#include "framework/uimportpara.h"
#include "framework/umeldung.h"
#include "framework/upara_JaNein.h"
#include "platform/ansi.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <charconv>

namespace iec870 {
namespace {

// Text without leading digits gives 0, so an empty type matches no object type and an empty unit
// becomes unit 0.
int zahl(const std::string& s) {
    int v = 0;
    std::from_chars(s.data(), s.data() + s.size(), v);
    return v;
}

// Cyclic sending: the bit of the code, the number and the unit word; a
// number of 0 is no number, "jede" goes with 1 and "alle" with the others.
struct TZyklus {
    // Position in the stored code, not in the list: the code is 1 shifted left by Bit.
    int Bit;
    int Zahl;
    int Einheit;
};
// Rows are in display order. The bits run out of order at the end, where 31 stands before 29 and
// 30, so a code must not be derived from the row's index.
constexpr TZyklus kZyklen[] = {
    {0, 1, 39},   {1, 2, 40},   {4, 5, 40},   {6, 10, 40},  {8, 15, 40},  {10, 30, 40}, {11, 1, 44},
    {12, 2, 45},  {13, 3, 45},  {15, 5, 45},  {16, 6, 45},  {17, 10, 45}, {19, 15, 45}, {20, 20, 45},
    {21, 30, 45}, {22, 60, 45}, {23, 2, 46},  {24, 3, 46},  {25, 4, 46},  {26, 6, 46},  {27, 8, 46},
    {28, 12, 46}, {31, 24, 46}, {29, 0, 47},  {30, 0, 48},
};

} // namespace

// Builds the choices as "code=text". The row {4, 5, 40} gives the code 1 << 4 = 16, then text 42,
// the number 5 and text 40; a row with the number 0 shows its unit text alone.
std::vector<std::string> ZyklusWerte() {
    std::vector<std::string> v{"0=" + Text(43)};
    for (const TZyklus& z : kZyklen) {
        std::string text;
        if (z.Zahl == 1) text = Text(41) + " ";
        else if (z.Zahl > 1) text = Text(42) + " " + std::to_string(z.Zahl) + " ";
        // The shift is done in 64 bits because bit 31 gives 2147483648, which does not fit into a
        // signed 32-bit int.
        v.push_back(std::to_string(1ULL << z.Bit) + "=" + text + Text(z.Einheit));
    }
    return v;
}

// --- one information object -------------------------------------------------

namespace {

using enum fw::TZeilenArt;
using E = TIEC870Edition;

constexpr fw::TWertZeile kObjekttypen[] = {{1, 22}, {3, 23}, {5, 24}, {4, 25}};
// Named constants because a table row keeps the address of the value in Zusatz; a literal would
// leave nothing lasting to point to.
constexpr bool kGedreht = true, kGerade = false;

// A row with no unit of its own; einheitenAbgleichen sets the unit later from the linked import.
constexpr fw::TParamZeile<E> einheitlos(const char* Name, int Text, const char* Item) {
    return {.Name = Name, .Art = Einheit, .Bezeichnung = Text, .Item = Item};
}
// Zusatz is read as a pointer to bool without a check, so a row that names this maker must set it;
// strukt() does.
std::unique_ptr<fw::TParameter> struktMachen(fw::TParameterAngaben a) {
    return std::make_unique<TIECStruktParameter>(std::move(a.Name), std::move(a.Bezeichnung), std::move(a.Objekt),
                                                 std::move(a.Item), std::move(a.Attribut),
                                                 *static_cast<const bool*>(a.Zusatz));
}
// A structured view of an address; Zusatz tells the octet order.
constexpr fw::TParamZeile<E> strukt(const char* Name, int Text, const char* Item, const bool& Gedreht,
                                    bool E::*Nur = nullptr) {
    return {.Name = Name, .Art = Eigen, .Bezeichnung = Text, .Item = Item, .Nur = Nur, .Zusatz = &Gedreht,
            .Macher = struktMachen};
}

// Several rows may share an item: the plain address and its structured views all edit
// ObjektAdresse or StationsAdresse. The row .EINHEIT edits the attribute Einheit of ExpWert rather
// than its value.
constexpr fw::TParamZeile<E> kZeilen[] = {
    {".BEZEICHNUNG", Param, 8, "Bezeichnung"},
    {.Name = ".OBJEKTTYP", .Art = Aufzaehl, .Bezeichnung = 21, .Item = "Objekttyp", .Bearbeitung = fw::BearbeitungKeine,
     .Werte = kObjekttypen},
    {".WRITABLE", JaNein, 65, "Writable"},
    {".IMP_WERT", Import, 26, "ImpWert"},
    {.Name = ".EINHEIT", .Art = Aufzaehl, .Bezeichnung = 66, .Item = "ExpWert", .Attribut = "Einheit"},
    {".OBJEKT_ADRESSE", Param, 27, "ObjektAdresse"},
    strukt(".OBJEKT_ADRESSE_STRUKT_GEDREHT", 91, "ObjektAdresse", kGedreht, &E::GedrehteAnsicht),
    strukt(".OBJEKT_ADRESSE_STRUKT", 87, "ObjektAdresse", kGerade),
    {".STATIONS_ADRESSE", Param, 28, "StationsAdresse"},
    strukt(".STATIONS_ADRESSE_STRUKT_GEDREHT", 92, "StationsAdresse", kGedreht, &E::GedrehteAnsicht),
    strukt(".STATIONS_ADRESSE_STRUKT", 88, "StationsAdresse", kGerade),
    {".AUTOSEND", JaNein, 29, "Autosend"},
    einheitlos(".SCHWELLE", 30, "AenderungsSchwelle"),
    {".ZYKLUS", Aufzaehl, 31, "Zyklus"},
    einheitlos(".CLIP_UNTEN", 34, "ClipUnten"),
    einheitlos(".CLIP_OBEN", 35, "ClipOben"),
    einheitlos(".QMAX", 38, "QMax"),
};

// Named by string Name with the number until .BEZEICHNUNG holds a text, then
// by string Format of that text; its data type is the object type's.
constexpr fw::TExportZeile<E> kExport[] = {
    {.Item = "ExpWert", .Name = 67, .Format = 67, .Namensparameter = ".BEZEICHNUNG"}};

} // namespace

// Nummer forms both the block name "EXPORT2" and the object name "Export 2" that the rows refer
// to, so the record must have been made with the same number. t only sets the first criteria; from
// Aktualisieren on, the type held in the item counts.
TPB_Export::TPB_Export(int Nummer_, int t, const TIEC870Edition& Edition)
    : fw::TZeilenBlock("EXPORT" + std::to_string(Nummer_), TextFormatiert(7, {Nummer_}), fw::BearbeitungDialog),
      Nummer(Nummer_) {
    HilfeKontext = 5;
    // Opening the dialog of an information object means asking whether to delete it.
    OnDialog = [this](bool NurLesen) { return Loeschen(NurLesen); };
    const fw::TBauplan plan{.Block = Name, .Objekt = "Export " + std::to_string(Nummer), .Hilfe = 5, .Nummer = Nummer};
    Eintraege.Bauen(Edition, plan, std::span(kZeilen));
    const fw::TEintraege& e = Eintraege;

    Bezeichnung_ = e.P(".BEZEICHNUNG");
    objekttyp_ = e.Aufzaehl(".OBJEKTTYP");
    writable_ = e.Aufzaehl(".WRITABLE");
    writable_->OnInhaltGesetzt = [this](const std::string&) { beschreibbarGesetzt(); };
    // The cast holds because the table declares .IMP_WERT as an Import row; a change of its kind
    // there must be followed here.
    impWert_ = static_cast<fw::TImportParameter*>(e.P(".IMP_WERT"));
    impWert_->MoeglicheInhalte = {"Datentyp=" + std::to_string(t)};
    impWert_->OnInhaltGesetzt = [this](const std::string&) { iecAdresseHolen(); };
    einheit_ = e.Aufzaehl(".EINHEIT");
    fw::EinheitenAuflisten(*einheit_);
    einheit_->OnInhaltGesetzt = [this](const std::string& text) { exportEinheitSetzen(text); };

    objektAdresse_ = e.P(".OBJEKT_ADRESSE");
    stationsAdresse_ = e.P(".STATIONS_ADRESSE");
    // Eintrag gives null for the reversed view in an edition without it, so each list holds one or
    // two views.
    for (const char* n : {".OBJEKT_ADRESSE_STRUKT_GEDREHT", ".OBJEKT_ADRESSE_STRUKT"})
        if (auto* p = static_cast<TIECStruktParameter*>(e.Eintrag(n))) objektStrukt_.push_back(p);
    for (const char* n : {".STATIONS_ADRESSE_STRUKT_GEDREHT", ".STATIONS_ADRESSE_STRUKT"})
        if (auto* p = static_cast<TIECStruktParameter*>(e.Eintrag(n))) stationsStrukt_.push_back(p);

    autosend_ = e.Aufzaehl(".AUTOSEND");
    autosend_->OnInhaltGesetzt = [this](const std::string&) { SichtbarkeitSetzen(); };
    schwelle_ = e.Einheit(".SCHWELLE");
    fw::TAufzaehlParameter* zyklus = e.Aufzaehl(".ZYKLUS");
    for (const std::string& z : ZyklusWerte()) zyklus->WertHinzufuegen(z);
    clipUnten_ = e.Einheit(".CLIP_UNTEN");
    clipOben_ = e.Einheit(".CLIP_OBEN");
    qmax_ = e.Einheit(".QMAX");
    // The addresses are part of the sort key.
    const auto reihenfolge = [this](const std::string&) { IEC870Modul(Modul()).AlleExports->ReihenfolgePruefen(); };
    objektAdresse_->OnInhaltGesetzt = reihenfolge;
    stationsAdresse_->OnInhaltGesetzt = reihenfolge;
    // The structured views are parameters of their own on the same items, so an address entered
    // through them needs the same check.
    for (TIECStruktParameter* p : objektStrukt_) p->OnInhaltGesetzt = reihenfolge;
    for (TIECStruktParameter* p : stationsStrukt_) p->OnInhaltGesetzt = reihenfolge;

    // Set before ExporteBauen, which builds the export this rule describes. The export starts as
    // not present; beschreibbarGesetzt corrects that from the writable flag.
    Eintraege.Exportregel = [t](const void*, int, fw::TExportwert& Wert) {
        Wert.Kriterien.SetKriterium("Datentyp", std::to_string(t));
        Wert.Kriterien.SetKriterium("vorhanden", "0");
    };
    Eintraege.ExporteBauen(Edition, plan, std::span(kExport));
    export_ = e.Export("ExpWert");
}

TPB_Export::~TPB_Export() = default;

// Falls back to the numbered name from the constructor while the user has entered no text.
std::string TPB_Export::GetBezeichnung() {
    const std::string name = fw::InhaltAlsText(*Bezeichnung_);
    return name.empty() ? Bezeichnung : name;
}

std::string TPB_Export::GetInhalt() { return Text(13); }

int TPB_Export::objekttyp() { return zahl(objekttyp_->GetInhalt()); }

// The children come first, since the steps after them read their contents. Type, units and the
// export's unit follow, and beschreibbarGesetzt closes by setting visibility from the settled
// values.
void TPB_Export::Aktualisieren() {
    fw::TParameterBlock::Aktualisieren();
    datentypAbgleichen();
    einheitenAbgleichen();
    exportEinheitSetzen(einheit_->GetInhalt());
    beschreibbarGesetzt();
}

// The choices are listed anew after the base has carried out the change, so the list matches the
// units now in force.
void TPB_Export::ChangeEinheit(int AlteEinheit, int NeueEinheit) {
    fw::TParameterBlock::ChangeEinheit(AlteEinheit, NeueEinheit);
    fw::EinheitenAuflisten(*einheit_);
}

void TPB_Export::ObjektAdressLaengeSetzen(int Anzahl) {
    for (TIECStruktParameter* p : objektStrukt_) p->Oktette = Anzahl;
}

void TPB_Export::StationsAdressLaengeSetzen(int Anzahl) {
    for (TIECStruktParameter* p : stationsStrukt_) p->Oktette = Anzahl;
}

// Works out every visibility from the current contents, so it can be called after any change and
// in any order. Type 3 with a measured value type of 9, writable 1 and autosend 0 shows the clip
// limits and the unit, but hides the threshold and QMAX.
void TPB_Export::SichtbarkeitSetzen() {
    const int t = objekttyp();
    const std::string m = IEC870Modul(Modul()).TKMesswert();
    schwelle_->SetSichtbar(t == 3 && autosend_->GetInhalt() == "1");
    clipUnten_->SetSichtbar(t == 3 && (m == "9" || m == "34"));
    // Copies the state just set on the lower limit, so the two limits appear together; this line
    // must stay after it.
    clipOben_->SetSichtbar(clipUnten_->GetSichtbar());
    qmax_->SetSichtbar(t == 1);
    autosend_->SetSichtbar(t != 1);
    writable_->SetSichtbar(t != 1);
    einheit_->SetSichtbar(t == 3 && writable_->GetInhalt() == "1");
}

// Brings import and export to the type held in the item, which after a read may differ from the
// type the block was built with.
void TPB_Export::datentypAbgleichen() {
    const std::string typ = objekttyp_->GetInhalt();
    impWert_->MoeglicheInhalte = {"Datentyp=" + typ};
    // With the type already right, only the criterion is written; otherwise SetDPTyp changes the
    // export's type.
    if (zahl(typ) == export_->GetDPTyp()) export_->Kriterien.WertSetzen("Datentyp", typ);
    else export_->SetDPTyp(zahl(typ));
    SichtbarkeitSetzen();
    IEC870Modul(Modul()).StrukturGeaendert = true;
}

// The limits and the threshold take the unit of the linked import, or 0 without a link. QMAX takes
// a matching rate unit: 9 gives 4, 37 gives 38, 47 gives 48, and the current energy unit gives the
// current power unit. Any other unit leaves QMAX at 0.
void TPB_Export::einheitenAbgleichen() {
    const int u = impWert_->IstVerknuepft() ? impWert_->GetImportEinheit() : 0;
    for (fw::TEinheitParameter* p : {clipUnten_, clipOben_, schwelle_}) p->SetEinheit(u);
    const fw::TDaten& d = fw::Daten();
    int rate = 0;
    if (u == 9) rate = 4;
    else if (u == 37) rate = 38;
    else if (u == 47) rate = 48;
    else if (u != 0 && u == d.AktuelleEnergieEinheit) rate = d.AktuelleLeistungsEinheit;
    qmax_->SetEinheit(rate);
}

// The export is resolved before its unit is set; an empty text sets unit 0.
void TPB_Export::exportEinheitSetzen(const std::string& Text_) {
    export_->Aufloesen();
    export_->SetEinheit(zahl(Text_));
}

// Content other than "0" marks the export as present. The unit row depends on the same flag, so
// visibility is set again as well.
void TPB_Export::beschreibbarGesetzt() {
    export_->Kriterien.WertSetzen("vorhanden", writable_->GetInhalt() != "0" ? "1" : "0");
    SichtbarkeitSetzen();
    IEC870Modul(Modul()).StrukturGeaendert = true;
}

// Takes over both addresses from the data point the import is linked to, by asking the host window
// for them.
void TPB_Export::iecAdresseHolen() {
    einheitenAbgleichen();
    // Units are needed while loading too, but the addresses are not fetched then: the answers
    // would overwrite those just read from the file.
    if (IEC870Modul(Modul()).IstNichtGeladen()) return;
    // Without a host window the addresses stay as they are.
    const KivoWnd host = fw::HostFensterSuchen();
    if (!host) return;
    const auto modul = static_cast<std::uint16_t>(impWert_->GetExpModulId());
    const auto dp = static_cast<std::uint16_t>(impWert_->GetExpDPId());
    const std::intptr_t a = fw::NachrichtSenden(host, fw::TNachricht::GetIECInfoObjektAdr, modul, dp);
    const std::intptr_t b = fw::NachrichtSenden(host, fw::TNachricht::GetIECInfoStationAdr, modul, dp);
    objektAdresse_->SetInhalt(std::to_string(a));
    stationsAdresse_->SetInhalt(std::to_string(b));
}

// True only when the object was deleted. An answer other than 1 or 6 keeps it, and a read-only
// call does not even ask.
bool TPB_Export::Loeschen(bool NurLesen) {
    if (NurLesen) return false;
    const int antwort = fw::FrageZeigen(Text(14));
    if (antwort != 1 && antwort != 6) return false;
    // The block gives itself up here, so nothing after this call may use its members.
    IEC870Modul(Modul()).ExportLoeschen(this);
    return true;
}

// --- the collection ---------------------------------------------------------

TPB_AlleExports::TPB_AlleExports(const TIEC870Edition& Edition)
    : fw::TParameterBlock("", Text(9), fw::BearbeitungDialog), edition_(Edition) {
    HilfeKontext = 5;
    OnDialog = [this](bool) { return neuDialog(); };
}

std::string TPB_AlleExports::GetInhalt() { return Text(10); }

// Returns indices into Saetze and leaves the records where they are. The keys are computed once,
// in upper case, so that case does not affect the order.
std::vector<std::size_t> TPB_AlleExports::Reihenfolge() const {
    std::vector<std::string> schluessel;
    std::vector<std::size_t> r(Saetze.Anzahl());
    for (std::size_t i = 0; i < r.size(); ++i) {
        r[i] = i;
        schluessel.push_back(platform::ansiUpper(Saetze.Objekt(i).Sortierschluessel()));
    }
    std::sort(r.begin(), r.end(), [&](std::size_t a, std::size_t b) {
        if (schluessel[a] != schluessel[b]) return schluessel[a] < schluessel[b];
        // ExportAnlegen gives each object a different rank, so no two compare equal and the result
        // does not depend on std::sort being unstable.
        return Saetze.Objekt(a).Rang > Saetze.Objekt(b).Rang;
    });
    return r;
}

std::vector<const TPB_Export*> TPB_AlleExports::bloecke() const {
    std::vector<const TPB_Export*> v;
    for (const std::size_t i : Reihenfolge()) v.push_back(&Saetze.Block(i));
    return v;
}

fw::TParamListe TPB_AlleExports::GetKinder() {
    // Remembers the order handed out, which ReihenfolgePruefen takes as its reference.
    gezeigt_ = bloecke();
    fw::TParamListe l;
    for (const TPB_Export* b : gezeigt_) l.push_back(const_cast<TPB_Export*>(b));
    return l;
}

// An address change that leaves every block in its place does not set the flag. With A before B,
// it is set only once the new key moves A behind B.
void TPB_AlleExports::ReihenfolgePruefen() {
    if (bloecke() != gezeigt_) IEC870Modul(Modul()).StrukturGeaendert = true;
}

// Record and block get the same number and type, since the block finds its record by the name
// "Export" and that number.
TPB_Export& TPB_AlleExports::SatzAnlegen(int Nummer, int Objekttyp) {
    return Saetze.Anlegen([&] { return std::make_unique<TPO_Export>(Nummer, Objekttyp); },
                          [&] { return std::make_unique<TPB_Export>(Nummer, Objekttyp, edition_); });
}

// Printed in sorted order; each print block belongs to the list once it is moved in.
void TPB_AlleExports::DruckbloeckeAnhaengen(fw::TDruckbloecke& Liste) {
    for (const std::size_t i : Reihenfolge()) {
        auto druck = std::make_unique<TPD_Export>();
        druck->SetBlock(&Saetze.Block(i));
        Liste.push_back(std::move(druck));
    }
}

void TPB_AlleExports::SichtbarkeitAktualisieren() {
    for (TPB_Export* b : Saetze.Bloecke()) b->SichtbarkeitSetzen();
}

void TPB_AlleExports::ObjektAdressLaengeSetzen(int Anzahl) {
    // Kept as well as passed on: a block created later starts with 4 octets, and neuDialog gives
    // it this count.
    objektLaenge_ = Anzahl;
    for (TPB_Export* b : Saetze.Bloecke()) b->ObjektAdressLaengeSetzen(Anzahl);
}

void TPB_AlleExports::StationsAdressLaengeSetzen(int Anzahl) {
    stationsLaenge_ = Anzahl;
    for (TPB_Export* b : Saetze.Bloecke()) b->StationsAdressLaengeSetzen(Anzahl);
}

// Creates an information object from the dialog's type and text; a cancelled dialog changes
// nothing and returns false.
bool TPB_AlleExports::neuDialog() {
    TfrmDlgNeu dlg(nullptr);
    dlg.setWindowTitle(QString::fromStdString(Text(11)));
    dlg.Label1->setText(QString::fromStdString(Text(12)));
    dlg.cTyp->setTitle(QString::fromStdString(Text(72)));
    for (int i = 0; i < 4; ++i) dlg.lblTyp[i]->setText(QString::fromStdString(Text(73 + i)));
    if (dlg.exec() != 1) return false;
    // The buttons from 0 to 3 stand for the types 4, 5, 3 and 1. Type 4 also applies when none of
    // the others is pressed.
    const int typ = dlg.optTyp[3]->Down() ? 1 : dlg.optTyp[2]->Down() ? 3 : dlg.optTyp[1]->Down() ? 5 : 4;
    TIEC870Modul& modul = IEC870Modul(Modul());
    TPB_Export& block = modul.ExportAnlegen(true, typ);
    // The new object has to be resolved before its text is set and its contents are evaluated
    // below.
    modul.Aufloesen();
    fw::InhaltAusTextSetzen(*block.Bezeichnung_, dlg.txtBezeichnung->text().toStdString());
    block.ObjektAdressLaengeSetzen(objektLaenge_);
    block.StationsAdressLaengeSetzen(stationsLaenge_);
    // Comes last so that units, criteria and visibility are worked out from the finished object;
    // ExportAnlegen does not do this itself.
    block.Aktualisieren();
    return true;
}

} // namespace iec870
