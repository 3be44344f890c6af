/*
 * Holds the blocks for the values of an RMG protocol: one block per value, the list that owns
 * them, and the protocol block that shows the list after its own rows. A new data type or unit
 * runs through a callback into the criteria of the value's export and marks the module's structure
 * as changed. Value blocks and value records are matched by index alone, so both sides must be
 * appended to and removed from in step. After making or deleting a value the dialogs call
 * Aufloesen on the module.
 */
#include "plugins/fxlink/u_pb_protrmg.h"

#include "plugins/fxlink/edition.h"
#include "plugins/fxlink/u_fxlink_modul.h"

#include "framework/ueinheiten.h"
#include "framework/ustrings.h"

#include <algorithm>

namespace fxlink {
namespace {

constexpr int kHilfe = 7;

// Data types: the code is the export's DPTyp and criterion Datentyp.
constexpr fw::TWertZeile kDatentypen[] = {{4, 185}, {3, 186}, {1, 187}, {5, 188}};

using enum fw::TZeilenArt;
// Data type and unit are two attributes of the one item ExpWert, told apart by Attribut. The unit
// row starts hidden because the export starts with data type 4, which has no unit.
constexpr TParamZeile kWertZeilen[] = {
    {".BEZEICHNUNG", Param, 14, "Bezeichnung"},
    {.Name = ".DBTYP", .Art = Aufzaehl, .Bezeichnung = 184, .Item = "ExpWert", .Werte = kDatentypen, .Attribut = "DPTyp"},
    {.Name = ".EINHEIT", .Art = Aufzaehl, .Bezeichnung = 189, .Item = "ExpWert", .Sichtbar = false, .Attribut = "Einheit"},
    {.Name = ".SPALTE", .Art = Aufzaehl, .Bezeichnung = 164, .Item = "Spalte"},
    {".ZEILE", Param, 165, "Zeile"},
    {.Name = ".PRIORISIERT", .Art = JaNein, .Bezeichnung = 196, .Item = "Priorisiert", .Nur = &TFxlinkEdition::MitPriorisiert},
};

// Compares the codes from kDatentypen as text: 3 and 1 have a unit, while 4, 5 and an empty
// content have none.
bool mitEinheit(const std::string& Datentyp) { return Datentyp == "3" || Datentyp == "1"; }

// A to Z, then the three characters after Z, shown as ZA, ZB and ZC.
void spaltenAuflisten(fw::TAufzaehlParameter& p) {
    // An entry is the stored value, an equals sign and the shown text. "[=ZA" thus stores the
    // single character [ and shows ZA, which keeps the column one character wide in the item.
    for (char c = 'A'; c <= 'Z'; ++c) p.WertHinzufuegen(std::string(1, c) + "=" + std::string(1, c));
    for (const char* z : {"[=ZA", "\\=ZB", "]=ZC"}) p.WertHinzufuegen(z);
}

// Does nothing for a block that is not attached to a module.
void markieren(const fw::TBasisParam& Block) {
    if (fw::TModul* m = Block.Modul()) m->StrukturGeaendert = true;
}

} // namespace

// --- value block ------------------------------------------------------------

TPB_RMGWert::TPB_RMGWert(int Nummer_, TPB_RMGWerteListe& Liste_, const TFxlinkEdition& Edition)
    : fw::TParameterBlock("RMG_WERT" + std::to_string(Nummer_), fw::TextFormatiert(163, {Nummer_}),
                          fw::BearbeitungDialog),
      Nummer(Nummer_), Liste(Liste_) {
    HilfeKontext = kHilfe;
    OnDialog = [this](bool NurLesen) { return LoeschenDialog(NurLesen); };
    // TPO_RMGWert forms its object name the same way, so block and record of a value must be made
    // with the same number: 3 gives "RMG9000Wert 3" on both sides.
    const std::string objekt = "RMG9000Wert " + std::to_string(Nummer);
    eintraege_.Bauen(Edition, fw::TBauplan{.Block = Name, .Objekt = objekt, .Hilfe = kHilfe}, std::span(kWertZeilen));
    bezeichnung_ = eintraege_.P(".BEZEICHNUNG");
    datentyp_ = eintraege_.Aufzaehl(".DBTYP");
    einheit_ = eintraege_.Aufzaehl(".EINHEIT");
    spalte_ = eintraege_.Aufzaehl(".SPALTE");
    zeile_ = eintraege_.P(".ZEILE");
    // Both callbacks write to export_, which is made further down; no content may be set on the
    // type or the unit before then.
    datentyp_->OnInhaltGesetzt = [this](const std::string& t) { DatentypGesetzt(t); };
    fw::EinheitenAuflisten(*einheit_);
    einheit_->OnInhaltGesetzt = [this](const std::string& t) { EinheitGesetzt(t); };
    spaltenAuflisten(*spalte_);

    export_ = std::make_unique<fw::TExportwert>(fw::TextFormatiert(168, {Nummer}), objekt, "ExpWert");
    // The starting criteria repeat the 4 and 0 of the record's ExpWert row, so that export and
    // item agree before anything is loaded.
    export_->Kriterien.SetKriterium("Datentyp", "4");
    export_->Kriterien.SetKriterium("Einheit", "0");
    export_->SetBezeichnungsParameter(bezeichnung_, "%s");
}

TPB_RMGWert::~TPB_RMGWert() = default;

fw::TParamListe TPB_RMGWert::GetKinder() { return eintraege_.Liste(); }

std::string TPB_RMGWert::GetInhalt() { return fw::LadeString(169); }

std::string TPB_RMGWert::GetBezeichnung() {
    std::string b = bezeichnung_->GetInhalt();
    return b.empty() ? fw::TParameterBlock::GetBezeichnung() : b;
}

// Going from type 3 to 5 hides the unit row and leaves the criterion Einheit at its last value;
// going on to 1 shows the row and copies its content into the criterion again.
void TPB_RMGWert::DatentypGesetzt(const std::string& Inhalt) {
    const bool zeigen = mitEinheit(Inhalt);
    export_->Kriterien.SetKriterium("Datentyp", Inhalt);
    einheit_->SetSichtbar(zeigen);
    // A hidden unit stays in the item and in the criterion.
    if (zeigen) export_->Kriterien.SetKriterium("Einheit", einheit_->GetInhalt());
    markieren(*this);
}

void TPB_RMGWert::EinheitGesetzt(const std::string& Inhalt) {
    export_->Kriterien.SetKriterium("Einheit", Inhalt);
    markieren(*this);
}

void TPB_RMGWert::Aktualisieren() {
    fw::TParameterBlock::Aktualisieren();
    // After a load: the unit row and the criteria follow the stored type. The
    // structure is marked changed only when that changed something, so that a
    // refresh of an unchanged set does not make the host rebuild its rows.
    const std::string typ = datentyp_->GetInhalt();
    const bool sichtbar = einheit_->GetSichtbar();
    const std::string kTyp = export_->Kriterien.GetWert("Datentyp");
    const std::string kEinheit = export_->Kriterien.GetWert("Einheit");
    // DatentypGesetzt below sets the mark whether or not anything differs. The old state is kept
    // so that a mark set earlier by something else survives the restore.
    const bool vorher = Modul() && Modul()->StrukturGeaendert;
    DatentypGesetzt(typ);
    const bool gleich = sichtbar == einheit_->GetSichtbar() && kTyp == export_->Kriterien.GetWert("Datentyp") &&
                        kEinheit == export_->Kriterien.GetWert("Einheit");
    if (gleich && Modul()) Modul()->StrukturGeaendert = vorher;
}

void TPB_RMGWert::ChangeEinheit(int AlteEinheit, int NeueEinheit) {
    fw::TParameterBlock::ChangeEinheit(AlteEinheit, NeueEinheit);
    fw::EinheitenAuflisten(*einheit_);
}

bool TPB_RMGWert::LoeschenDialog(bool NurLesen) {
    if (!LoeschenBestaetigt(NurLesen, 183)) return false;
    // Looked up before the block leaves its list; afterwards just this local pointer is used.
    auto* modul = fw::ModulSchnittstelle<TFxLinkModul>(Modul());
    Liste.WertBlockEntfernen(this);
    if (modul) modul->Aufloesen();
    return true;
}

// --- value list -------------------------------------------------------------

TPB_RMGWerteListe::TPB_RMGWerteListe(TPB_ProtRMG& Protokoll_, const TFxlinkEdition& Edition)
    : fw::TParameterBlock("", fw::LadeString(180), fw::BearbeitungDialog), Protokoll(Protokoll_), edition_(Edition) {
    HilfeKontext = kHilfe;
    OnDialog = [this](bool NurLesen) { return NeuDialog(NurLesen); };
}

TPB_RMGWerteListe::~TPB_RMGWerteListe() = default;

fw::TParamListe TPB_RMGWerteListe::GetKinder() {
    return KinderListe(bloecke_);
}

std::string TPB_RMGWerteListe::GetInhalt() { return fw::LadeString(181); }

// Appends the block alone; the caller has to append the record too, or the indexes drift apart.
// The reference stays valid when the list grows, since the list holds pointers.
TPB_RMGWert& TPB_RMGWerteListe::WertBlockAnlegen(int Nummer) {
    bloecke_.push_back(std::make_unique<TPB_RMGWert>(Nummer, *this, edition_));
    return *bloecke_.back();
}

int TPB_RMGWerteListe::WertBlockEntfernen(const fw::TBasisParam* Block) {
    const int i = IndexVon(bloecke_, Block);
    return i < 0 ? -1 : WertBlockEntfernenNachIndex(i);
}

// Removes the block and then has the module drop the record with the same index. With three values
// and Index 1, the former entry 2 moves to 1 on both sides. An index out of range gives -1 and
// changes nothing.
int TPB_RMGWerteListe::WertBlockEntfernenNachIndex(int Index) {
    if (Index < 0 || static_cast<std::size_t>(Index) >= bloecke_.size()) return -1;
    // When the call comes from LoeschenDialog, a method of this very block is still running, so
    // the block must not be freed on the spot.
    fw::BlockEntsorgen(bloecke_, static_cast<std::size_t>(Index));
    if (auto* modul = fw::ModulSchnittstelle<TFxLinkModul>(Modul())) modul->RMGWertLoeschen(Protokoll, Index);
    return Index;
}

// The read-only flag is ignored, as in TPB_Protokolle::NeuDialog.
bool TPB_RMGWerteListe::NeuDialog(bool) {
    auto* modul = fw::ModulSchnittstelle<TFxLinkModul>(Modul());
    if (!modul) return false;
    const std::optional<std::string> name = NameErfragen(182);
    if (!name) return false;
    // The module may refuse a new value; the last block would then be an older one and must not be
    // renamed.
    if (!modul->RMGWertAnlegen(&Protokoll, true)) return false;
    modul->Aufloesen();
    if (!bloecke_.empty()) bloecke_.back()->Bezeichnung_().SetInhalt(*name);
    return true;
}

// --- protocol block ---------------------------------------------------------

TPB_ProtRMG::TPB_ProtRMG(const TProtokollArt& Art_, int Nummer_, const TFxlinkEdition& Edition)
    : TPB_Protokoll(Art_, Nummer_, Edition), werte_(std::make_unique<TPB_RMGWerteListe>(*this, Edition)) {}

TPB_ProtRMG::~TPB_ProtRMG() = default;

fw::TParamListe TPB_ProtRMG::GetKinder() {
    fw::TParamListe l = TPB_Protokoll::GetKinder();
    l.push_back(werte_.get());
    return l;
}

// Going from the end keeps the indexes of the remaining values unchanged: three values go as 2, 1,
// 0. The index passed is in range each time, so the list shrinks and the loop ends.
void TPB_ProtRMG::AlleWerteEntfernen() {
    while (!werte_->Bloecke().empty()) werte_->WertBlockEntfernenNachIndex(static_cast<int>(werte_->Bloecke().size()) - 1);
}

} // namespace fxlink
