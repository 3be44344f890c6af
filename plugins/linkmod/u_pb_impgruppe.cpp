/*
 * Keeps a channel's import groups, each with a caption, an optional trigger register and an
 * exported group number that import values link to. A new group goes from the dialog through
 * gruppeAnlegen, which makes record and block, to the filling of its rows; a deletion goes from
 * Loeschen through the list, which removes both. After a change to the trigger rows
 * ProtokollAnwenden has to run: it limits the register number, reads the base width again and
 * stores the trigger check in Gueltig. The older layout edits the rows in the grid, the newer one
 * in a dialog.
 */
#include "plugins/linkmod/u_pb_impgruppe.h"

#include "plugins/linkmod/edition.h"
#include "plugins/linkmod/fdlg_neuegruppe.h"
#include "plugins/linkmod/u_hxlnkmodul.h"
#include "plugins/linkmod/u_pb_impbasis.h"
#include "plugins/linkmod/u_po_datenpunkte.h"
#include "plugins/linkmod/u_po_pb_kanal.h"
#include "plugins/linkmod/uanzeigeparam.h"

#include "framework/fdlg_neu.h"
#include "framework/uexportwert.h"
#include "framework/umeldung.h"
#include "framework/upara_JaNein.h"

#include "ModernButtons.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace linkmod {
namespace {

constexpr int kHilfe = 4;

using enum fw::TZeilenArt;
using L = TLinkEdition;
// The trigger's register types, "<unbelegt>" first; the S5 floating point
// last, which the older layout offers only where the edition has it.
constexpr fw::TWertZeile kTypen[] = {{0, 54}, {1, 55}, {2, 57}, {3, 59}, {4, 60},
                                     {5, 61}, {6, 62}, {7, 63}, {8, 259}};
// The display line (the family's own row) in the newer layout, which edits
// the group in its dialog: the other rows are hidden there.
constexpr TLinkZeile kZeilen[] = {
    {.Name = ".ANZEIGE", .Art = Unterblock, .Bezeichnung = 0, .Ohne = &L::AlteWerte},
    {.Name = ".BEZEICHNUNG", .Art = Param, .Bezeichnung = 93, .Item = "Bezeichnung", .Sichtbar = false},
    {.Name = ".REGISTERTYP", .Art = Aufzaehl, .Bezeichnung = 53, .Item = "Registertyp", .Sichtbar = false,
     .Werte = kTypen},
    {.Name = ".TRIGGER_ON", .Art = JaNein, .Bezeichnung = 67, .Item = "TriggerOn", .Sichtbar = false},
    {.Name = ".TRIGGER_DB", .Art = Param, .Bezeichnung = 65, .Item = "TriggerDB", .Sichtbar = false},
    {.Name = ".TRIGGER_DW", .Art = Param, .Bezeichnung = 66, .Item = "TriggerDW", .Sichtbar = false},
};
// The older layout edits the rows in the grid and has no display line.
constexpr fw::TZeilenAenderung<L, L> kAlteWerte[] = {
    {.Name = ".BEZEICHNUNG", .Nur = &L::AlteWerte, .Sichtbar = true},
    {.Name = ".REGISTERTYP", .Nur = &L::AlteWerte, .Sichtbar = true},
    {.Name = ".REGISTERTYP", .Nur = &L::AlteWerte, .Ohne = &L::S5Gleitpunkt, .Werte = std::span(kTypen).first(8)},
    {.Name = ".TRIGGER_ON", .Nur = &L::AlteWerte, .Sichtbar = true},
    {.Name = ".TRIGGER_DB", .Nur = &L::AlteWerte, .Sichtbar = true},
    {.Name = ".TRIGGER_DW", .Nur = &L::AlteWerte, .Sichtbar = true},
};
// The group number, named by the designation.
constexpr TLinkExportZeile kExport[] = {{.Item = "ExpGruppennr", .Name = 78, .Datentyp = 7, .Kriterien = "Art=2"}};

// The search keeps a reference to the channel, so the form must not outlive it; both callers use a
// local form that ends with their call.
void sucheSetzen(TFmNeueGruppe& Form, TPB_Kanal& Kanal) {
    Form.UeberlappungSuchen = [&Kanal](int DB, int Nr, int Typ) {
        return KonfliktVon(Kanal.UeberlappungSuchen(DB, Nr, Typ));
    };
}

} // namespace

// --- One group ----------------------------------------------------------------

TPB_ImpGruppe::TPB_ImpGruppe(TPB_ImpGruppen& Liste, int Nummer_)
    : TPB_Gebunden("IMPGRUPPE" + std::to_string(Nummer_), fw::TextFormatiert(51, {Nummer_}),
                   "ImportGruppe " + std::to_string(Nummer_), kHilfe),
      Nummer(Nummer_), edition_(Liste.Edition), liste_(Liste) {
    // The older layout edits the rows in the grid and has no display line.
    const bool alt = edition_.AlteWerte;
    // Makes the display line while bauen runs and is cleared right after. The two functions fill
    // in caption and text when asked and reach the group through this, so the line must not
    // outlive its group. The older layout leaves the row out.
    Eintraege.Unterblock = [this](const void*) -> std::unique_ptr<fw::TBasisParam> {
        return std::make_unique<TAnzeigeParameter>(
            Name + ".ANZEIGE", [](std::string& t) { t = fw::LadeString(104); },
            [this](std::string& t) { t = TriggerText(); });
    };
    // With AlteWerte set and S5Gleitpunkt not, two changes apply to .REGISTERTYP: it becomes
    // visible, and its choice ends at type 7.
    bauen(edition_, fw::Ueberlagern<L, L>(kZeilen, edition_, kAlteWerte, false));
    Eintraege.Unterblock = nullptr;
    // Looked up once, after the rows exist. The other methods use these pointers without a test,
    // so the five names must stay in kZeilen.
    Bezeichnung_ = Eintraege.P(".BEZEICHNUNG");
    Typ = Eintraege.Aufzaehl(".REGISTERTYP");
    TriggerOn = Eintraege.Aufzaehl(".TRIGGER_ON");
    DB = Eintraege.P(".TRIGGER_DB");
    DW = Eintraege.P(".TRIGGER_DW");
    // Must be set before exporteBauen. The criterion carries the channel's name, the same text
    // TPB_ImpBasis adds to the choices of its group link, so a value is offered the groups of its
    // own channel.
    Eintraege.Exportregel = [this](const void*, int, fw::TExportwert& Wert) {
        // The module's own groups are offered to all its values.
        if (!edition_.ModulListen) Wert.Kriterien.SetKriterium("ImportGruppe", liste_.Kanal.Name);
        Wert.SetBezeichnungsParameter(Bezeichnung_, "%s");
    };
    exporteBauen(edition_, kExport);
    Export = Eintraege.Export("ExpGruppennr");
    // In the older layout the dialog action is the deletion itself; in the newer one deletion is
    // reached from within the edit dialog.
    OnDialog = [this, alt](bool NurLesen) { return alt ? Loeschen(NurLesen) : GruppeBearbeiten(NurLesen); };
}

TPB_ImpGruppe::~TPB_ImpGruppe() = default;

TPB_Kanal& TPB_ImpGruppe::Kanal() const { return liste_.Kanal; }

bool TPB_ImpGruppe::TriggerAn() const { return TriggerOn->GetInhalt() == "1"; }

std::string TPB_ImpGruppe::GetInhalt() {
    if (edition_.AlteWerte) return fw::LadeString(98);
    std::string t = fw::LadeString(226);
    if (TriggerAn()) t += " " + RegisterText();
    return t;
}

std::string TPB_ImpGruppe::GetBezeichnung() {
    std::string text = Bezeichnung;
    const std::string eigene = Bezeichnung_->GetInhalt();
    if (edition_.AlteWerte) {
        // Rows edited in the grid run no check: the caption asks it every time.
        if (!eigene.empty()) text = fw::TextFormatiert(104, {eigene});
        return TriggerPruefen() ? text : text + fw::LadeString(161);
    }
    if (!eigene.empty()) text = eigene;
    // Gueltig is not worked out here but taken as last stored, so changed trigger rows show in the
    // caption only after ProtokollAnwenden has run again.
    return Gueltig ? text : fw::LadeString(161) + " " + text;
}

int TPB_ImpGruppe::RegisterAnzahl() const {
    // The qualified name is needed: the method hides the free function of the same name, which
    // gives the count for the register type.
    int n = linkmod::RegisterAnzahl(edition_, ZahlOder0(Typ->GetInhalt()));
    // Base width 1 halves the count and rounds up: 4 gives 2, 3 gives 2, 1 stays 1. With width 2
    // each type counts as one register; any other width leaves the count alone.
    if (Basisbreite == 1) n = (n + 1) / 2;
    else if (Basisbreite == 2) n = 1;
    return n;
}

std::string TPB_ImpGruppe::RegisterText() const {
    std::string text = "[ ";
    if (Kanal().MitDB()) text += DB->GetInhalt() + " : ";
    text += DW->GetInhalt();
    // The range shows the last register only if there is more than one: DB 10, DW 20 and two
    // registers give "[ 10 : 20-21 ]", or "[ 20-21 ]" where the channel has no DB.
    if (RegisterAnzahl() > 1) text += "-" + std::to_string(TriggerDW() + RegisterAnzahl() - 1);
    return text + " ]";
}

std::string TPB_ImpGruppe::TriggerText() const {
    if (!TriggerAn()) return fw::LadeString(240);
    return RegisterText() + " " + fw::InhaltAlsText(*Typ);
}

std::int32_t TPB_ImpGruppe::GetExportDPId() const {
    // Cut to 16 bits as in TPB_ImpBasis::GehoertZuGruppe, which compares such ids; 0 when there is
    // no export.
    return Export ? static_cast<std::uint16_t>(Export->GetDPId()) : 0;
}

bool TPB_ImpGruppe::TriggerPruefen() {
    // A group without a trigger occupies no register and passes; one with a trigger but type 0
    // fails.
    if (!TriggerAn()) return true;
    if (Typ->GetInhalt() == "0") return false;
    TPB_Kanal& k = Kanal();
    // The older layout: the trigger is the first register of an import value.
    if (edition_.AlteWerte)
        return TriggerDW() + RegisterAnzahl() - 1 <= MaxRegisterNr && k.ImportAnRegister(TriggerDB(), TriggerDW());
    // Without its own name excluded, the search could hit this group's own trigger. The name is
    // state of the channel that other searches share, so it is cleared again straight after the
    // search.
    k.AusschlussName = Name;
    const TRegisterTreffer t = k.UeberlappungSuchen(TriggerDB(), TriggerDW(), ZahlOder0(Typ->GetInhalt()));
    k.AusschlussName.clear();
    if (!t) return true;
    // The trigger may be the first register of an import value.
    const auto* w = dynamic_cast<const TPB_ImpBasis*>(t.Wert);
    // A hit on anything but an import value leaves w null and fails. The search was already asked
    // for this DB, so only DW is compared; a trigger inside a value, past its first register,
    // fails.
    return w && w->DW->GetInhalt() == DW->GetInhalt();
}

void TPB_ImpGruppe::ProtokollAnwenden(int Protokoll) {
    const bool modbus = Protokoll >= 2;
    if (edition_.AlteWerte) {
        // The DB row is shown only where the DB counts.
        const bool mitDB = DBRegel(edition_, Protokoll, Kanal().IstMaster());
        DB->SetSichtbar(mitDB);
        DB->Bezeichnung = fw::LadeString(Protokoll == 1 ? 65 : 203);
        DW->Bezeichnung = fw::LadeString(mitDB ? 66 : 159);
    } else {
        DB->Bezeichnung = fw::LadeString(modbus ? 203 : 68);
        DW->Bezeichnung = fw::LadeString(modbus ? 160 : 69);
    }
    // The order matters here: the maximum decides whether DW is reset, the base width is read at
    // the address that results, and the check comes last because it builds on them. Register 300
    // stays under protocol 2 but falls back to 0 under protocol 1, where the maximum is 255.
    MaxRegisterNr = modbus ? 65535 : 255;
    if (TriggerDW() > MaxRegisterNr) DW->SetInhalt("0");
    Basisbreite = Kanal().BasisbreiteAn(TriggerDB(), TriggerDW());
    Gueltig = TriggerPruefen();
}

bool TPB_ImpGruppe::GruppeBearbeiten(bool NurLesen) {
    if (NurLesen) return false;
    TPB_Kanal& k = Kanal();
    TFmNeueGruppe form(edition_);
    sucheSetzen(form, k);
    // Cleared so that the search the form runs while open leaves out no block by name.
    k.AusschlussName.clear();
    form.BearbeitenVorbereiten(k.GetProtokoll(), k.IstMaster(), ZahlOder0(Typ->GetInhalt()), DW->GetInhalt(),
                               DB->GetInhalt(), Bezeichnung_->GetInhalt(), TriggerAn());
    form.setProperty("HelpContext", kHilfe);
    const int ergebnis = form.exec();
    if (ergebnis == 1) {
        Bezeichnung_->SetInhalt(form.cBezeichnung->text().toStdString());
        // TriggerAn reads the group's own row, which is not written from this form: a group made
        // without a trigger takes over the caption only, and the dialog does not turn a trigger on
        // or off.
        if (TriggerAn()) {
            DB->SetInhalt(form.cDB_Slave->text().toStdString());
            DW->SetInhalt(form.cRegNummer->text().toStdString());
            Typ->SetInhalt(std::to_string(form.GetRegisterTyp()));
            Basisbreite = k.BasisbreiteAn(TriggerDB(), TriggerDW());
        }
        // Run for the channel and not just for this group, since the moved trigger can also matter
        // to the overlap checks of other blocks.
        k.ProtokollAnwenden(k.GetProtokoll());
        HxLnkModul(Modul()).StrukturGeaendert = true;
        return true;
    }
    // Result 3 is the wish to delete, which still goes through the question in Loeschen; its
    // answer becomes the result. After any other result the group keeps its rows as they were.
    return ergebnis == 3 && Loeschen(false);
}

bool TPB_ImpGruppe::Loeschen(bool NurLesen) {
    if (NurLesen) return false;
    if (!LoeschenBestaetigt(*this, 99)) return false;
    // The list removes record and block, this object included, so nothing of the group may be used
    // after this call.
    liste_.GruppeEntfernen(this);
    return true;
}

int GruppenVergleich(const TPB_ImpGruppe& A, const TPB_ImpGruppe& B) {
    // Folds only the letters a to z; other bytes, such as those of umlauts, compare by their
    // value. The parameter is unsigned so that bytes above 127 sort after ASCII instead of turning
    // negative.
    const auto gross = [](unsigned char c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; };
    const std::string a = A.Bezeichnung_->GetInhalt(), b = B.Bezeichnung_->GetInhalt();
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
        const int d = gross(static_cast<unsigned char>(a[i])) - gross(static_cast<unsigned char>(b[i]));
        if (d != 0) return d;
    }
    // If one caption is the start of the other, the shorter comes first: "Gruppe" against "Gruppe
    // 2" gives 6 - 8 = -2. Captions that differ only in case give 0.
    return static_cast<int>(a.size()) - static_cast<int>(b.size());
}

// --- The list -----------------------------------------------------------------

TPB_ImpGruppen::TPB_ImpGruppen(TPB_Kanal& Kanal_)
    : TPB_Datenpunktliste(Kanal_.Edition, Kanal_, Kanal_.Belegung.Gruppen,
                          Kanal_.Edition.ModulListen ? "IMPGRUPPEN" : "", fw::LadeString(96)) {
    HilfeKontext = kHilfe;
    // The list's own dialog action creates a group; editing and deleting are actions of the single
    // group.
    OnDialog = [this](bool NurLesen) { return NeueGruppe(NurLesen); };
    // The module's own list lies on the import values' register page.
    if (Edition.ModulListen) SetRegisterseite(fw::LadeString(95));
}

TPB_ImpGruppen::~TPB_ImpGruppen() = default;

std::string TPB_ImpGruppen::GetInhalt() { return fw::LadeString(97); }

fw::TParamListe TPB_ImpGruppen::GetKinder() {
    // The test for less than 0 turns the three-way result into the strict order that sorting
    // needs. Groups with equal captions stay in the order they were made, as do all groups in the
    // older layout.
    return kinder(!Edition.AlteWerte,
                  [](const TPB_ImpGruppe& a, const TPB_ImpGruppe& b) { return GruppenVergleich(a, b) < 0; });
}

int TPB_ImpGruppen::GruppeHinzufuegen(int Nummer, bool Interaktiv) {
    TPB_ImpGruppe& g = anhaengen(std::make_unique<TPB_ImpGruppe>(*this, Nummer));
    if (Edition.ModulListen) g.SetRegisterseite(Registerseite);
    if (Interaktiv) g.SetExpanded(0);
    // The block was appended last, so its index is the new size less one: the fourth group gets 3.
    return static_cast<int>(Bloecke.size()) - 1;
}

void TPB_ImpGruppen::GruppeEntfernen(TPB_ImpGruppe* Gruppe) { entfernen(Gruppe, BedeutungGruppe); }

void TPB_ImpGruppen::ProtokollAnwenden(int Protokoll) {
    for (const auto& g : Bloecke) g->ProtokollAnwenden(Protokoll);
}

void TPB_ImpGruppen::AlleLoeschen() { alleEntfernen(BedeutungGruppe); }

bool TPB_ImpGruppen::NeueGruppe(bool NurLesen) {
    if (NurLesen) return false;
    if (Edition.AlteWerte) {
        // The name only: trigger and register are edited in the grid afterwards.
        fw::TfrmDlgNeu form;
        form.setWindowTitle(T(100));
        form.Label1->setText(T(111));
        form.Label1->adjustSize();
        form.cPbOk->SetCaption(T(102));
        form.cPbAbbrechen->SetCaption(T(103));
        form.txtBezeichnung->setMaxLength(24);
        // Nothing has been made up to here, so a cancelled dialog leaves the channel as it was.
        if (form.exec() != 1) return false;
        TPB_ImpGruppe* g = gruppeAnlegen(form.txtBezeichnung->text().toStdString());
        if (!g) return false;
        // The new block still needs the limits, labels and check that belong to the channel's
        // current protocol.
        g->ProtokollAnwenden(Kanal.GetProtokoll());
        SetExpanded(0);
        return true;
    }
    TFmNeueGruppe form(Edition);
    form.NeuVorbereiten(Kanal.GetProtokoll(), Kanal.IstMaster());
    Kanal.AusschlussName.clear();
    sucheSetzen(form, Kanal);
    form.setProperty("HelpContext", kHilfe);
    if (form.exec() != 1) return false;
    TPB_ImpGruppe* neu = gruppeAnlegen(form.cBezeichnung->text().toStdString());
    if (!neu) return false;
    TPB_ImpGruppe& g = *neu;
    // Without a trigger the address and the type are written as 0 rather than left at what the
    // form's fields hold, and type 0 is the unassigned one.
    const bool trigger = form.TriggerBox->Down();
    g.TriggerOn->SetInhalt(trigger ? "1" : "0");
    g.DB->SetInhalt(trigger ? form.cDB_Slave->text().toStdString() : "0");
    g.DW->SetInhalt(trigger ? form.cRegNummer->text().toStdString() : "0");
    g.Typ->SetInhalt(trigger ? std::to_string(form.GetRegisterTyp()) : "0");
    // Comes after the rows are filled, because it reads DB, DW and type for the base width and the
    // check.
    g.ProtokollAnwenden(Kanal.GetProtokoll());
    SetExpanded(0);
    return true;
}

TPB_ImpGruppe* TPB_ImpGruppen::gruppeAnlegen(const std::string& Name) {
    // Record and block are made together, and the block returned is the list's last. Null means
    // none was made; the name is then dropped and NeueGruppe answers false.
    TPB_ImpGruppe* g = neuerDatenpunkt(BedeutungGruppe);
    if (g) g->Bezeichnung_->SetInhalt(Name);
    return g;
}

} // namespace linkmod
