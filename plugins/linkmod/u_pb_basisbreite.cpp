/*
 * Manages a channel's ranges of wider registers: creating, editing, deleting and checking them for
 * overlaps. A dialog form supplies the values, which are written into the block's parameters
 * before the channel's protocol is applied again. Blocks and form share one conflict search in the
 * list. Its exclusion name keeps a range from colliding with itself, so it must be set before a
 * check of an existing range and emptied afterwards.
 */
#include "plugins/linkmod/u_pb_basisbreite.h"

#include "plugins/linkmod/fdlg_basisbreite.h"
#include "plugins/linkmod/u_hxlnkmodul.h"
#include "plugins/linkmod/u_pb_impbasis.h"
#include "plugins/linkmod/u_po_datenpunkte.h"
#include "plugins/linkmod/u_po_pb_kanal.h"

#include "framework/u_fctools.h"
#include "framework/umeldung.h"

#include <algorithm>

#include "ModernButtons.h"

#include <QLineEdit>

namespace linkmod {
namespace {

constexpr int kHilfe = 10;

using enum fw::TZeilenArt;
constexpr fw::TWertZeile kBreiten[] = {{1, 218}, {2, 219}};
// Edited in the dialog: only the width is shown.
constexpr TLinkZeile kZeilen[] = {
    {.Name = ".RANGE_DB", .Art = Param, .Bezeichnung = 213, .Item = "RangeDB", .Sichtbar = false},
    {.Name = ".RANGE_DW", .Art = Param, .Bezeichnung = 214, .Item = "RangeDW", .Sichtbar = false},
    {.Name = ".RANGE_WIDTH", .Art = Param, .Bezeichnung = 215, .Item = "RangeWidth",
     .Bearbeitung = fw::BearbeitungKeine},
    {.Name = ".ID_BASISBREITE", .Art = Aufzaehl, .Bezeichnung = 216, .Item = "IdBasisbreite", .Sichtbar = false,
     .Werte = kBreiten},
};

// The callback holds the list by reference and reads the exclusion name at each call, so the list
// must outlive the form and the name must stay set while the form is open.
void pruefenSetzen(TFmNeueBasisbreite& Form, const TPB_Basisbreiten& Liste) {
    Form.OnPruefen = [&Liste](int DB, int Von, int Bis) { return KonfliktVon(Liste.KonfliktSuchen(DB, Von, Bis)); };
}

// The width is stored as the text that TPB_Basisbreite::GetBreite later compares with "1" and "2".
void uebernehmen(TPB_Basisbreite& B, const TFmNeueBasisbreite& Form) {
    B.DB->SetInhalt(Form.cDB_Slave->text().toStdString());
    B.DW->SetInhalt(Form.cRegNummer->text().toStdString());
    B.Weite->SetInhalt(std::to_string(Form.GetAnzahl()));
    B.Id->SetInhalt(std::to_string(Form.GetBreite()));
}

} // namespace

// --- One base-width range ------------------------------------------------------

TPB_Basisbreite::TPB_Basisbreite(TPB_Basisbreiten& Sammlung, int Nummer_)
    : TPB_Gebunden("BASISBREITE" + std::to_string(Nummer_), fw::TextFormatiert(212, {Nummer_}),
                   "Basisbreite " + std::to_string(Nummer_), kHilfe),
      Nummer(Nummer_), sammlung_(Sammlung) {
    bauen(Sammlung.Edition, kZeilen);
    DB = Eintraege.P(".RANGE_DB");
    DW = Eintraege.P(".RANGE_DW");
    Weite = Eintraege.P(".RANGE_WIDTH");
    Id = Eintraege.Aufzaehl(".ID_BASISBREITE");
    OnDialog = [this](bool NurLesen) { return Bearbeiten(NurLesen); };
}

std::string TPB_Basisbreite::GetInhalt() { return fw::LadeString(226); }

int TPB_Basisbreite::RangeDB() const { return ZahlOder0(DB->GetInhalt()); }
int TPB_Basisbreite::RangeDW() const { return ZahlOder0(DW->GetInhalt()); }
int TPB_Basisbreite::Anzahl() const { return ZahlOder0(Weite->GetInhalt()); }

// The end is inclusive and shown only for more than one register: start 200 with count 10 gives
// "200-209", with count 1 just "200". A range that failed its last check gets text 161 in front.
std::string TPB_Basisbreite::GetBezeichnung() {
    std::string text = fw::InhaltAlsText(*Id) + " [ ";
    if (sammlung_.Kanal.IstMaster()) text += DB->GetInhalt() + " : ";
    text += DW->GetInhalt();
    if (Anzahl() > 1) text += "-" + std::to_string(RangeDW() + Anzahl() - 1);
    text += " ]";
    return Gueltig ? text : fw::LadeString(161) + " " + text;
}

int TPB_Basisbreite::GetBreite() const {
    const std::string id = Id->GetInhalt();
    return id == "2" ? 2 : id == "1" ? 1 : 0;
}

// Both ends belong to the range: start 100 with count 50 covers 149 but not 150. With count 0 the
// end lies before the start, so no register matches. The DB matters only where the channel uses
// one.
bool TPB_Basisbreite::Umfasst(int DB_, int Register) const {
    if (sammlung_.Kanal.MitDB() && RangeDB() != DB_) return false;
    return Register >= RangeDW() && Register <= RangeDW() + Anzahl() - 1;
}

// The limit is set first, then the start is corrected, and validity is judged last on the
// corrected start. Under a protocol below 2 a start of 300 exceeds 255 and becomes 0.
void TPB_Basisbreite::ProtokollSetzen(int Protokoll) {
    const bool modbus = Protokoll >= 2;
    DB->Bezeichnung = fw::LadeString(modbus ? 203 : 68);
    DW->Bezeichnung = fw::LadeString(modbus ? 160 : 69);
    MaxRegister = modbus ? 65535 : 255;
    if (RangeDW() > MaxRegister) DW->SetInhalt("0");
    Gueltig = Pruefen();
}

// Only an overlap with another base-width range makes this one invalid; a value or group on the
// same registers does not. This relies on KonfliktSuchen looking through the ranges before the
// channel's other occupants. The exclusion name is empty on return, whatever it held before.
bool TPB_Basisbreite::Pruefen() {
    if (Anzahl() <= 0) return false;
    sammlung_.AusschlussName = Name;
    const TRegisterTreffer t = sammlung_.KonfliktSuchen(RangeDB(), RangeDW(), RangeDW() + Anzahl() - 1);
    sammlung_.AusschlussName.clear();
    return !t.Basisbreite;
}

bool TPB_Basisbreite::Bearbeiten(bool NurLesen) {
    if (NurLesen) return false;
    TPB_Kanal& k = sammlung_.Kanal;
    TFmNeueBasisbreite form;
    // Without this the range would be reported as colliding with its own stored registers as soon
    // as the form checks them.
    sammlung_.AusschlussName = Name;
    pruefenSetzen(form, sammlung_);
    form.FuerBearbeiten(k.IstMaster(), Id->GetInhalt(), Weite->GetInhalt(), DW->GetInhalt(), DB->GetInhalt());
    if (!form.cPbOk->isEnabled()) form.Sperren();
    form.setProperty("HelpContext", kHilfe);
    const int ergebnis = form.exec();
    sammlung_.AusschlussName.clear();
    if (ergebnis == 1) {
        uebernehmen(*this, form);
        // Applied only after the form's values are in the parameters, so that the channel works
        // with the new range.
        k.ProtokollAnwenden(k.GetProtokoll());
        HxLnkModul(Modul()).StrukturGeaendert = true;
        return true;
    }
    // Result 3 is the form's request to delete, which still has to be confirmed; any other result
    // leaves the range as it was.
    return ergebnis == 3 && Loeschen(false);
}

bool TPB_Basisbreite::Loeschen(bool NurLesen) {
    if (NurLesen) return false;
    if (!LoeschenBestaetigt(*this, 223)) return false;
    // This must stay the last use of the block, which leaves the list here.
    sammlung_.SpezifikationEntfernen(this);
    return true;
}

// --- The list -----------------------------------------------------------------

TPB_Basisbreiten::TPB_Basisbreiten(TPB_Kanal& Kanal_)
    : TPB_Datenpunktliste(Kanal_.Edition, Kanal_, Kanal_.Belegung.Basisbreiten, "", fw::LadeString(221)) {
    HilfeKontext = kHilfe;
    OnDialog = [this](bool NurLesen) { return NeueSpezifikation(NurLesen); };
}

TPB_Basisbreiten::~TPB_Basisbreiten() = default;

std::string TPB_Basisbreiten::GetInhalt() { return fw::LadeString(220); }

fw::TParamListe TPB_Basisbreiten::GetKinder() { return kinderNachAdresse(true); }

void TPB_Basisbreiten::BlockAnlegen(int Nummer, bool Interaktiv) {
    TPB_Basisbreite& b = anhaengen(std::make_unique<TPB_Basisbreite>(*this, Nummer));
    if (Interaktiv) b.SetExpanded(0);
}

void TPB_Basisbreiten::SpezifikationEntfernen(TPB_Basisbreite* Block) { entfernen(Block, BedeutungBasisbreite); }

void TPB_Basisbreiten::AlleLoeschen() { alleEntfernen(BedeutungBasisbreite); }

// Hidden ranges are updated too, so their register limit and validity match the protocol even
// while the list is not shown.
void TPB_Basisbreiten::ProtokollSetzen(int Protokoll) {
    SetSichtbar(IstModbus(Edition, Protokoll));
    for (const auto& b : Bloecke) b->ProtokollSetzen(Protokoll);
}

// Base-width ranges come first, and the channel's values and groups are searched only when none of
// them overlaps. With a stored range 100-149, a search for 149-160 hits it and one for 150-160
// does not. Without DBs, ranges are compared by register alone.
TRegisterTreffer TPB_Basisbreiten::KonfliktSuchen(int DB, int Von, int Bis) const {
    const bool mitDB = Kanal.MitDB();
    for (const auto& b : Bloecke) {
        if (!AusschlussName.empty() && b->Name == AusschlussName) continue;
        if (mitDB && b->RangeDB() != DB) continue;
        const int s = b->RangeDW(), e = s + b->Anzahl() - 1;
        if (Kollidiert(Von, Bis, s, e)) return {.Basisbreite = b.get()};
    }
    return Kanal.BelegungSuchen(DB, Von, Bis);
}

bool TPB_Basisbreiten::NeueSpezifikation(bool NurLesen) {
    if (NurLesen) return false;
    TFmNeueBasisbreite form;
    form.FuerNeu(Kanal.IstMaster());
    pruefenSetzen(form, *this);
    // A new range has no stored counterpart to leave out, so the name is emptied before the form
    // can check against the list.
    AusschlussName.clear();
    form.BB_Change();
    form.setProperty("HelpContext", kHilfe);
    if (form.exec() != 1) return false;
    // The block is made only once the form was accepted, so cancelling leaves nothing to remove.
    TPB_Basisbreite* b = neuerDatenpunkt(BedeutungBasisbreite);
    if (!b) return false;
    uebernehmen(*b, form);
    Kanal.ProtokollAnwenden(Kanal.GetProtokoll());
    return true;
}

} // namespace linkmod
