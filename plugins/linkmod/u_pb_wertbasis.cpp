/*
 * Binds a value's rows to its record and keeps its register range, base width and validity in step
 * with the channel's protocol. The constructor builds the rows and looks up the entries that the
 * other methods use; ProtokollAnwenden then sets limits, captions and Gueltig and enters the range
 * in the channel. The dialogs write their input into the entries first and apply the protocol
 * afterwards, because the check reads the registers from there. The list creates and removes its
 * values so that each block keeps the index of its record. Both layouts pass through the same
 * methods, parted by the edition's AlteWerte flag.
 */
#include "plugins/linkmod/u_pb_wertbasis.h"

#include "plugins/linkmod/edition.h"
#include "plugins/linkmod/fdlg_neuerwert.h"
#include "plugins/linkmod/u_hxlnkmodul.h"
#include "plugins/linkmod/u_pb_basisbreite.h"
#include "plugins/linkmod/u_pb_impbasis.h"
#include "plugins/linkmod/u_po_pb_kanal.h"
#include "plugins/linkmod/uanzeigeparam.h"

#include "framework/u_fctools.h"
#include "framework/ueinheitparameter.h"
#include "framework/umeldung.h"
#include "framework/uparaaufzaehl.h"

#include <algorithm>

#include <QGuiApplication>
#include <QLineEdit>

namespace linkmod {
namespace {

using enum fw::TZeilenArt;
using L = TLinkEdition;

// The older layout edits every row in the grid and has no display line.
constexpr fw::TZeilenAenderung<L, L> kAlteWerte[] = {
    {.Name = ".BEZEICHNUNG", .Nur = &L::AlteWerte, .Bearbeitung = fw::BearbeitungEdit, .Sichtbar = true},
    {.Name = ".REGISTER_DB", .Nur = &L::AlteWerte, .Bearbeitung = fw::BearbeitungEdit, .Sichtbar = true},
    {.Name = ".REGISTER_DW", .Nur = &L::AlteWerte, .Bearbeitung = fw::BearbeitungEdit, .Sichtbar = true},
    {.Name = ".REGISTERTYP", .Nur = &L::AlteWerte, .Bearbeitung = fw::BearbeitungListe, .Sichtbar = true},
};

constexpr TLinkZeile kGrenzen[] = {
    {.Name = ".CLIP_UNTERGRENZE", .Art = Einheit, .Bezeichnung = 81, .Item = "ClipUntergrenze"},
    {.Name = ".CLIP_OBERGRENZE", .Art = Einheit, .Bezeichnung = 82, .Item = "ClipObergrenze"},
};

} // namespace

// --- One value ----------------------------------------------------------------

TPB_WertBasis::TPB_WertBasis(TPB_Werte& Liste, int Nummer_, int Wertart_, const TWertSeite& Seite,
                             std::span<const TLinkZeile> Typ_)
    : TPB_Gebunden(Seite.Schluessel + std::to_string(Nummer_), fw::TextFormatiert(Seite.Titel, {Nummer_}),
                   Seite.Satz + std::to_string(Nummer_), Seite.Hilfe),
      Nummer(Nummer_), Wertart(Wertart_), edition_(Liste.Edition), liste_(Liste), seite_(Seite) {
    // The older layout edits every row in the grid and has no display line.
    const bool alt = edition_.AlteWerte;
    // The factory must stand before bauen runs, as the display row is made through it. Its two
    // callbacks read Wertart and Typ only when a text is asked for; Typ is null until the lookups
    // below. Kind 2, for example, takes string 113 + 2 = 115, and a kind outside 0 to 3 gets an
    // empty text.
    Eintraege.Unterblock = [this](const void*) -> std::unique_ptr<fw::TBasisParam> {
        return std::make_unique<TAnzeigeParameter>(
            Name + ".ANZEIGE",
            [this](std::string& t) { t = Wertart >= 0 && Wertart < WertartAnzahl ? fw::LadeString(113 + Wertart) : ""; },
            [this](std::string& t) { t = RegisterText() + " " + fw::InhaltAlsText(*Typ); });
    };
    // The type rows follow the shared ones. The overlay then changes rows by name, so the names in
    // kAlteWerte must match those of the rows.
    std::vector<TLinkZeile> zeilen(Seite.Zeilen.begin(), Seite.Zeilen.end());
    zeilen.insert(zeilen.end(), Typ_.begin(), Typ_.end());
    bauen(edition_, fw::Ueberlagern<L, L>(zeilen, edition_, kAlteWerte, false));
    // The factory serves this one build; the callback does not stay behind for a later bauen such
    // as the one in grenzenAnlegen.
    Eintraege.Unterblock = nullptr;
    Bezeichnung_ = Eintraege.P(".BEZEICHNUNG");
    DB = Eintraege.P(".REGISTER_DB");
    DW = Eintraege.P(".REGISTER_DW");
    Typ = Eintraege.Aufzaehl(".REGISTERTYP");
    // In the older layout the rows are edited in the grid, which leaves deletion as the block's
    // own dialog action; the newer layout opens the value dialog, which can also delete.
    OnDialog = [this, alt](bool NurLesen) { return alt ? WertLoeschen(NurLesen) : WertBearbeiten(NurLesen); };
}

TPB_WertBasis::~TPB_WertBasis() = default;

TPB_Kanal& TPB_WertBasis::Kanal() const { return liste_.Kanal; }

// Must run before grenzenUmrechnen, which uses both pointers unchecked; until then they are null.
void TPB_WertBasis::grenzenAnlegen() {
    bauen(edition_, kGrenzen);
    clipUnten_ = Eintraege.Einheit(".CLIP_UNTERGRENZE");
    clipOben_ = Eintraege.Einheit(".CLIP_OBERGRENZE");
    fw::TEinheitParameter* unten = clipUnten_;
    fw::TEinheitParameter* oben = clipOben_;
    // Each bound checks its new text against the present content of the other one, so a pair has
    // to be moved in an order that never crosses. To go from 0..10 to 20..30, the upper bound must
    // be set first.
    unten->OnSetInhalt = [oben](const std::string& t, bool& abgelehnt) {
        if (!fw::MinMaxPruefen(t, oben->GetInhalt())) abgelehnt = true;
    };
    oben->OnSetInhalt = [unten](const std::string& t, bool& abgelehnt) {
        if (!fw::MinMaxPruefen(unten->GetInhalt(), t)) abgelehnt = true;
    };
}

// The first call runs while the upper bound still has the old unit, the last one when both have
// the new unit. The checks set in grenzenAnlegen compare one bound with the other, so the order of
// the calls matters.
void TPB_WertBasis::grenzenUmrechnen(int Einheit) {
    clipUnten_->SetEinheit(Einheit);
    clipOben_->SetEinheit(Einheit);
    clipUnten_->SetEinheit(Einheit);
}

std::string TPB_WertBasis::GetInhalt() {
    if (edition_.AlteWerte) return fw::LadeString(147);
    return fw::LadeString(226) + " " + RegisterText();
}

std::string TPB_WertBasis::GetBezeichnung() {
    if (edition_.AlteWerte) {
        // Rows edited in the grid run no check: the caption asks it every time,
        // answered again while no item value, entry, id or range changed.
        const TRegisterStand stand = Kanal().RegisterStand();
        // The base caption is compared in addition to the register stamp, since it is part of the
        // text. A hit saves the register check below.
        if (titel_ && titel_->Stand == stand && titel_->Basis == Bezeichnung) return titel_->Text;
        std::string text = Bezeichnung;
        const std::string eigene = Bezeichnung_->GetInhalt();
        if (!eigene.empty()) text = fw::TextFormatiert(seite_.TitelMitName, {eigene});
        if (!RegisterPruefen()) text += fw::LadeString(161);
        titel_ = TTitel{stand, Bezeichnung, text};
        return text;
    }
    // The newer layout does not check here but shows the Gueltig of the last ProtokollAnwenden, so
    // a change of registers needs that call before the caption is right. The own name replaces the
    // numbered caption, and the mark goes in front instead of behind.
    std::string text = Bezeichnung;
    const std::string eigene = Bezeichnung_->GetInhalt();
    if (!eigene.empty()) text = eigene;
    if (!Gueltig) text = fw::LadeString(161) + " " + text;
    return text;
}

int TPB_WertBasis::RegisterDB() const { return ZahlOder0(DB->GetInhalt()); }
int TPB_WertBasis::RegisterDW() const { return ZahlOder0(DW->GetInhalt()); }
int TPB_WertBasis::Registertyp() const { return ZahlOder0(Typ->GetInhalt()); }

int TPB_WertBasis::RegisterAnzahl() const {
    // The namespace is needed because the member of the same name hides the free function.
    int n = linkmod::RegisterAnzahl(edition_, Registertyp());
    // Width 1 halves the count and rounds up: 4 become 2, and 1 stays (1 + 1) / 2 = 1. Width 2
    // gives one register whatever the type.
    if (Basisbreite == 1) n = (n + 1) / 2;
    else if (Basisbreite == 2) n = 1;
    return n;
}

// With DB 10, DW 20 and two registers the text is "[ 10 : 20-21 ]"; where the DB does not count it
// is "[ 20-21 ]", and a single register shows no range.
std::string TPB_WertBasis::RegisterText() const {
    std::string text = "[ ";
    if (DBRegel(edition_, Kanal().GetProtokoll(), Kanal().IstMaster())) text += DB->GetInhalt() + " : ";
    text += DW->GetInhalt();
    const int n = RegisterAnzahl();
    if (n > 1) text += "-" + std::to_string(RegisterDW() + n - 1);
    return text + " ]";
}

bool TPB_WertBasis::RegisterPruefen() {
    if (edition_.AlteWerte) return alteRegel();
    // Type 0 is the unassigned choice, which makes a value invalid before any collision is looked
    // for.
    if (Typ->GetInhalt() == "0") return false;
    return !Kanal().WertKollidiert(*this);
}

void TPB_WertBasis::ProtokollAnwenden(int Protokoll) {
    TPB_Kanal& k = Kanal();
    // The range is taken out before anything changes and entered again at the end, so the new
    // entry is made with the final number and base width, and the check in between runs while this
    // value's own range is out.
    k.BereichAustragen(*this);
    const bool modbus = Protokoll > 1;
    DB->Bezeichnung = fw::LadeString(modbus ? 203 : 68);
    if (edition_.AlteWerte) {
        // The DB row is shown only where the DB counts.
        const bool mitDB = DBRegel(edition_, Protokoll, Kanal().IstMaster());
        DB->SetSichtbar(mitDB);
        DW->Bezeichnung = fw::LadeString(mitDB ? 69 : 160);
    } else {
        DW->Bezeichnung = fw::LadeString(modbus ? 160 : 69);
    }
    MaxRegisterNr = modbus ? 65535 : 255;
    // A number above the limit is lost, not clamped: 300 is kept under protocol 2 but becomes 0
    // under protocol 1, and switching back does not restore it. The base width must be looked up
    // after this, as it depends on the number.
    if (RegisterDW() > MaxRegisterNr) DW->SetInhalt("0");
    Basisbreite = k.BasisbreiteAn(RegisterDB(), RegisterDW());
    Gueltig = RegisterPruefen();
    k.BereichEintragen(*this);
}

bool TPB_WertBasis::WertLoeschen(bool NurLesen) {
    if (NurLesen) return false;
    if (!LoeschenBestaetigt(*this, 109)) return false;
    // The list owns the block, so no member may be used after this call; callers should likewise
    // rely on the result alone.
    liste_.WertEntfernen(this);
    return true;
}

TKonflikt KonfliktVon(const TRegisterTreffer& t) {
    // The base width is tried first, then the value. A hit that is neither of the known block
    // classes still counts as a conflict, of kind Anderes and without a name. The casts drop const
    // because GetBezeichnung is not a const method.
    if (t.Basisbreite)
        if (auto* b = dynamic_cast<TPB_Basisbreite*>(const_cast<TBasisbreitenBereich*>(t.Basisbreite)))
            return {TKonflikt::Basisbreite, b->GetBezeichnung()};
    if (t.Wert)
        if (auto* w = dynamic_cast<TPB_WertBasis*>(const_cast<TRegisterWert*>(t.Wert)))
            return {dynamic_cast<TPB_ImpBasis*>(w) ? TKonflikt::Importwert : TKonflikt::Exportwert,
                    w->GetBezeichnung(), w->DW->GetInhalt(), w->Registertyp()};
    if (t) return {TKonflikt::Anderes, {}};
    return {};
}

// The search keeps a reference to the channel, which must outlive the form. An empty optional
// means that the registers are free, while a pair of empty strings is still a conflict, only
// without a text to show.
void SucheSetzen(TFmNeuerWert& Form, TPB_Kanal& Kanal) {
    Form.UeberlappungSuchen = [&Kanal](int DB, int Nr, int Typ) -> std::optional<std::pair<std::string, std::string>> {
        const TKonflikt k = KonfliktVon(Kanal.UeberlappungSuchen(DB, Nr, Typ));
        switch (k.Art) {
        case TKonflikt::Keiner: return std::nullopt;
        case TKonflikt::Basisbreite: return std::pair{fw::LadeString(216), k.Bezeichnung};
        case TKonflikt::Importwert: return std::pair{fw::LadeString(234), k.Bezeichnung};
        case TKonflikt::Exportwert: return std::pair{fw::LadeString(235), k.Bezeichnung};
        default: return std::pair{std::string(), std::string()};
        }
    };
}

bool TPB_WertBasis::WertBearbeiten(bool NurLesen) {
    if (NurLesen) return false;
    TPB_Kanal& k = Kanal();
    TFmNeuerWert form(edition_);
    form.setProperty("HelpContext", seite_.Hilfe);
    // The value is named as the excluded one while the dialog searches, since its own registers
    // would otherwise count as a conflict. The name is cleared straight after exec, whatever the
    // result, so that it does not affect later searches.
    k.AusschlussName = Name;
    SucheSetzen(form, k);
    form.BearbeitenVorbereiten(k.GetProtokoll(), k.IstMaster(), Registertyp(), DW->GetInhalt(), DB->GetInhalt(),
                               Bezeichnung_->GetInhalt(), Wertart);
    const int ergebnis = form.exec();
    k.AusschlussName.clear();
    // Result 1 takes over the input and 3 deletes the value; with other results the entries stay
    // untouched.
    if (ergebnis == 1) {
        Bezeichnung_->SetInhalt(form.cBezeichnung->text().toStdString());
        DB->SetInhalt(form.cDB_Slave->text().toStdString());
        DW->SetInhalt(form.cRegNummer->text().toStdString());
        Typ->SetInhalt(std::to_string(form.GetRegisterTyp()));
        Basisbreite = k.BasisbreiteAn(RegisterDB(), RegisterDW());
        // The whole channel is applied again, not just this value: moved registers can cause or
        // end a collision with other values, whose Gueltig is stored.
        k.ProtokollAnwenden(k.GetProtokoll());
        HxLnkModul(Modul()).StrukturGeaendert = true;
        return true;
    }
    if (ergebnis == 3) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        // The result is kept in a local so that the override cursor, which Qt stacks, is taken
        // back before returning. After a deletion nothing of this object is read.
        const bool geloescht = WertLoeschen(false);
        QGuiApplication::restoreOverrideCursor();
        return geloescht;
    }
    return false;
}

bool WertVergleich(const TPB_WertBasis& A, const TPB_WertBasis& B) { return AdressVergleich(A, B); }

// --- The list -----------------------------------------------------------------

TPB_Werte::TPB_Werte(TPB_Kanal& Kanal_, std::int32_t Bedeutung_, int Titel, int Inhalt)
    : TPB_Datenpunktliste(Kanal_.Edition, Kanal_,
                          Bedeutung_ == BedeutungImport ? Kanal_.Belegung.Importe : Kanal_.Belegung.Exporte, "",
                          fw::LadeString(Titel)),
      Bedeutung(Bedeutung_), inhalt_(Inhalt) {
    HilfeKontext = 8;
    OnDialog = [this](bool NurLesen) { return NeuerWert(NurLesen); };
    // The module's own lists have a register page each.
    if (Edition.ModulListen) SetRegisterseite(fw::LadeString(Bedeutung == BedeutungImport ? 95 : 94));
}

TPB_Werte::~TPB_Werte() = default;

std::string TPB_Werte::GetInhalt() { return fw::LadeString(inhalt_); }

fw::TParamListe TPB_Werte::GetKinder() { return kinderNachAdresse(!Edition.AlteWerte); }

// Returns the index of the appended block, or -1 for null. The block goes to the end, so its index
// is the new size less one.
int TPB_Werte::WertHinzufuegen(std::unique_ptr<TPB_WertBasis> Block) {
    if (!Block) return -1;
    if (Edition.ModulListen) Block->SetRegisterseite(Registerseite);
    anhaengen(std::move(Block));
    return static_cast<int>(Bloecke.size()) - 1;
}

void TPB_Werte::WertEntfernen(TPB_WertBasis* Block) { entfernen(Block, Bedeutung); }

void TPB_Werte::ProtokollAnwenden(int Protokoll) {
    for (const auto& w : Bloecke) w->ProtokollAnwenden(Protokoll);
}

bool TPB_Werte::NeuerWert(bool NurLesen) {
    if (NurLesen) return false;
    if (Edition.AlteWerte) {
        // Name and kind only: the rows are edited in the grid afterwards.
        TFmNameArt form(482, 260, 110, 111, 112, {113, 114, 115, 116});
        if (form.exec() != 1) return false;
        TPB_WertBasis* b = wertAnlegen(form.Art(), form.cBezeichnung->text().toStdString());
        if (!b) return false;
        b->ProtokollAnwenden(Kanal.GetProtokoll());
        SetExpanded(0);
        return true;
    }
    TFmNeuerWert form(Edition);
    form.NeuVorbereiten(Kanal.GetProtokoll(), Kanal.IstMaster());
    // No value is excluded for a new one, so the search covers them all.
    Kanal.AusschlussName.clear();
    SucheSetzen(form, Kanal);
    form.setProperty("HelpContext", Bedeutung == BedeutungImport ? 6 : 5);
    if (form.exec() != 1) return false;
    TPB_WertBasis* neu = wertAnlegen(form.Art(), form.cBezeichnung->text().toStdString());
    if (!neu) return false;
    TPB_WertBasis& b = *neu;
    // The registers can be written only now, as the entries belong to the block that wertAnlegen
    // returned. ProtokollAnwenden must follow, since it checks the new registers and enters their
    // range.
    b.DB->SetInhalt(form.cDB_Slave->text().toStdString());
    b.DW->SetInhalt(form.cRegNummer->text().toStdString());
    b.Typ->SetInhalt(std::to_string(form.GetRegisterTyp()));
    b.Basisbreite = Kanal.BasisbreiteAn(b.RegisterDB(), b.RegisterDW());
    b.ProtokollAnwenden(Kanal.GetProtokoll());
    SetExpanded(0);
    return true;
}

TPB_WertBasis* TPB_Werte::wertAnlegen(int Art, const std::string& Name) {
    // The meanings of the four kinds follow one another from the list's Bedeutung, so the kind
    // index is simply added.
    TPB_WertBasis* w = neuerDatenpunkt(Bedeutung + Art);
    if (w) w->Bezeichnung_->SetInhalt(Name);
    return w;
}

void TPB_Werte::AlleLoeschen() {
    THxLnkModul& m = HxLnkModul(Modul());
    TPO_Protokoll* k = m.KanalVon(&Kanal);
    // Block and record at index 0 go in pairs, which keeps the two lists index for index while the
    // rest move down. Resolving and applying the protocol wait until the end and so run once, not
    // for each value.
    while (!Bloecke.empty()) {
        BlockEntfernen(0);
        if (k) k->Entfernen(Bedeutung, 0);
    }
    m.StrukturGeaendert = true;
    m.Aufloesen();
    Kanal.ProtokollAnwenden(Kanal.GetProtokoll());
}

} // namespace linkmod
