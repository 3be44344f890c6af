/*
 * Builds the parameter block of one protocol from its kind's rows, and the collection block that
 * makes, deletes and prints the protocols of one kind. The constructor creates the entries first
 * and the export data points after them, with two callbacks naming and recording each data point
 * as it is made. The dialogs do not change the collection themselves: they hand the work to the
 * module, while SatzAnlegen and SatzLoeschen act on the collection, where object and block share
 * an index.
 */
#include "plugins/fxlink/u_pb_protokoll.h"

#include "plugins/fxlink/fdlgneu.h"
#include "plugins/fxlink/u_fxlink_modul.h"
#include "plugins/fxlink/u_pb_protrmg.h"
#include "plugins/fxlink/u_pd_protokoll.h"

#include "framework/ustrings.h"

#include "FmModernDlg.h"

#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace fxlink {
namespace {

// The data type of an item of the kind's head and tail rows.
int dpTyp(const TProtokollArt& Art, std::string_view Item) {
    // The head rows are searched before the tail rows, so the first match decides if a name stands
    // in both.
    for (fw::TItemTabelle t : {Art.Kopf, Art.Schluss})
        for (const fw::TItemDef& d : t)
            if (Item == d.Name) return d.DPTyp;
    // 0 doubles as "no such item": the constructor makes the communication-disturbed data point
    // just for a result other than 0.
    return 0;
}

// The communication-disturbed data point, named by the channel number.
constexpr TExportZeile kKomm[] = {{.Item = kKommGestoert,
                                   .Datentyp = kKommGestoertTyp,
                                   .Format = 197,
                                   .Gruppe = kGruppeKanal,
                                   .Namensparameter = kNamensparameter,
                                   .Nur = &TFxlinkEdition::MitKommGestoert}};

} // namespace

// OK on an empty field returns an empty string, not nullopt, so the callers still create the entry
// and its caption falls back to the one with the number.
std::optional<std::string> NameErfragen(int Titel) {
    TfrmDlgNeu dlg;
    dlg.setWindowTitle(QString::fromStdString(fw::LadeString(Titel)));
    dlg.Label1->setText(QString::fromStdString(fw::LadeString(54)));
    // A label keeps its old size when its text changes, so a longer text would be cut off without
    // this.
    dlg.Label1->adjustSize();
    if (dlg.exec() != 1) return std::nullopt;
    return dlg.txtBezeichnung->text().toStdString();
}

// A read-only call is refused before the question is shown.
bool LoeschenBestaetigt(bool NurLesen, int Frage) {
    if (NurLesen) return false;
    const int antwort = kit::FrageZeigen(QString::fromStdString(fw::LadeString(Frage)));
    // Both buttons count as consent, so the result does not depend on which of the two the message
    // box offers.
    return antwort == kit::mrOk || antwort == kit::mrYes;
}

TPB_Protokoll::TPB_Protokoll(const TProtokollArt& Art_, int Nummer_, const TFxlinkEdition& Edition)
    : fw::TParameterBlock(Art_.BlockName + std::to_string(Nummer_), fw::TextFormatiert(Art_.Bezeichnung, {Nummer_}),
                          fw::BearbeitungDialog),
      Art(Art_), Nummer(Nummer_) {
    HilfeKontext = Art.HilfeKontext;
    OnDialog = [this](bool NurLesen) { return LoeschenDialog(NurLesen); };
    // The object name is formed from the same ObjektName and number as in TPO_Protokoll; the two
    // have to agree for the entries to belong to that record.
    const std::string objekt = fw::Formatieren(Art.ObjektName, {Nummer});
    const fw::TBauplan plan{.Block = Name, .Objekt = objekt, .Hilfe = Art.HilfeKontext};
    eintraege_.Bauen(Edition, plan, Art.Parameter);
    // May be null for a kind without this row, hence the checks in GetBezeichnung and NeuDialog.
    bezeichnung_ = eintraege_.P(kNamensparameter);

    // Default names carry the caption with the number; the name formats put
    // the Bezeichnung in its place.
    const std::string titel = Bezeichnung;
    // Has to be set before the first ExporteBauen, which calls it with the row as an untyped
    // pointer; rows handed over must therefore be TExportZeile. The cases are ranked: the channel
    // group takes just the number, then a path number other than 0 wins over a direction, and a
    // direction over the set caption. A row with Pfad 2 inside a value set is thus named from
    // titel and 2, without the set's caption. titel is a copy, as the local ends with the
    // constructor.
    eintraege_.Exportname = [this, titel](const void* Zeile, int Pfad) {
        const TExportZeile& x = *static_cast<const TExportZeile*>(Zeile);
        const std::string format = fw::LadeString(x.Format);
        if (x.Gruppe == kGruppeKanal) return fw::Formatieren(format, {std::to_string(Nummer)});
        if (Pfad) return fw::Formatieren(format, {titel, Pfad});
        if (x.Richtung) return fw::Formatieren(format, {titel, fw::LadeString(x.Richtung)});
        if (satzText_) return fw::Formatieren(format, {titel, *satzText_});
        return fw::Formatieren(format, {titel});
    };
    // The recorded pointers do not own the data points; their order is the order of the
    // ExporteBauen calls below.
    eintraege_.Exportregel = [this](const void*, int, fw::TExportwert& Wert) { exporte_.push_back(&Wert); };
    // The data points follow the items: a communication-disturbed item among
    // the head items comes first.
    const bool mitKomm = dpTyp(Art, kKommGestoert) != 0;
    // dpTyp looks in head and tail alike, so when the item exists but is not found here it stands
    // in the tail, and its data point follows the value sets.
    const bool kommVorne = std::any_of(Art.Kopf.begin(), Art.Kopf.end(),
                                       [](const fw::TItemDef& d) { return std::string_view(d.Name) == kKommGestoert; });
    if (mitKomm && kommVorne) eintraege_.ExporteBauen(Edition, plan, std::span(kKomm));
    eintraege_.ExporteBauen(Edition, plan, Art.Exporte);
    // The same limit of 4 or 1 is used in TPO_Protokoll for the items; a change in one place alone
    // would leave data points without items or items without data points.
    const int stroeme = Edition.Fe09VierStroeme ? 4 : 1;
    // With stroeme 1 a set whose Strom is 2 is skipped, while one with Strom 0 or 1 is built. A
    // set number of 0 means the caption string has no number to fill in.
    for (const TSatzDef& s : Art.Saetze)
        if (s.Strom <= stroeme)
            satzBauen(Edition, plan, s.Name, s.Nummer ? fw::TextFormatiert(s.Text, {s.Nummer}) : fw::LadeString(s.Text),
                      s.Exporte);
    if (mitKomm && !kommVorne) eintraege_.ExporteBauen(Edition, plan, std::span(kKomm));
}

TPB_Protokoll::~TPB_Protokoll() = default;

// Rows are handled one at a time so that a component row expands at its own place and the creation
// order follows the table. For prefix "X" and a component row with Item "Y" the nested call runs
// with prefix "XY" and the caption extended by the row's string. KomponentenExporte() must not
// hold a component row itself, or the recursion would not end.
void TPB_Protokoll::satzBauen(const TFxlinkEdition& Edition, const fw::TBauplan& Plan, const std::string& Vorsatz,
                              const std::string& Text, std::span<const TExportZeile> Zeilen) {
    fw::TBauplan plan = Plan;
    plan.Vorsatz = Vorsatz;
    plan.Satztext = Text;
    for (const TExportZeile& x : Zeilen) {
        if (x.Gruppe == kGruppeKomponenten) {
            satzBauen(Edition, Plan, Vorsatz + x.Item, Text + " " + fw::LadeString(x.Format), KomponentenExporte());
            continue;
        }
        // The name callback reads this during the call below. It is cleared right after, so that
        // data points made outside a set do not pick up the caption of the last one.
        satzText_ = Text;
        eintraege_.ExporteBauen(Edition, plan, std::span(&x, 1));
        satzText_.reset();
    }
}

fw::TParamListe TPB_Protokoll::GetKinder() { return eintraege_.Liste(); }

std::string TPB_Protokoll::GetInhalt() { return fw::LadeString(Art.LoeschenInhalt); }

std::string TPB_Protokoll::GetBezeichnung() {
    if (bezeichnung_) {
        std::string b = bezeichnung_->GetInhalt();
        if (!b.empty()) return b;
    }
    return fw::TParameterBlock::GetBezeichnung();
}

// False means nothing was deleted: read-only, declined, or the block is not attached to a module
// of this type. After ProtokollLoeschen no member of the block is touched, since the block itself
// is what gets deleted.
bool TPB_Protokoll::LoeschenDialog(bool NurLesen) {
    if (!LoeschenBestaetigt(NurLesen, Art.LoeschenFrage)) return false;
    auto* modul = fw::ModulSchnittstelle<TFxLinkModul>(Modul());
    if (!modul) return false;
    modul->ProtokollLoeschen(ArtIndex(Art), this);
    return true;
}

TPB_Protokolle::TPB_Protokolle(const TProtokollArt& Art_)
    : fw::TParameterBlock("", fw::LadeString(Art_.Sammlung), fw::BearbeitungDialog), Art(Art_) {
    HilfeKontext = 5;
    OnDialog = [this](bool NurLesen) { return NeuDialog(NurLesen); };
}

TPB_Protokolle::~TPB_Protokolle() = default;

fw::TParamListe TPB_Protokolle::GetKinder() { return Saetze.Kinder(); }

std::string TPB_Protokolle::GetInhalt() { return fw::LadeString(Art.NeuInhalt); }

TPB_Protokoll& TPB_Protokolle::SatzAnlegen(int Nummer, const TFxlinkEdition& Edition,
                                           const std::function<std::unique_ptr<TPO_Protokoll>()>& NeuesObjekt) {
    // The RMG kind needs the derived block with the value list; SatzLoeschen recognises it again
    // by its type.
    return Saetze.Anlegen(NeuesObjekt, [&]() -> std::unique_ptr<TPB_Protokoll> {
        if (ArtIndex(Art) == ArtRMG) return std::make_unique<TPB_ProtRMG>(Art, Nummer, Edition);
        return std::make_unique<TPB_Protokoll>(Art, Nummer, Edition);
    });
}

// The values have to be removed while the protocol is still in the collection, because each
// removal passes the protocol block to the module to find the record.
int TPB_Protokolle::SatzLoeschen(const fw::TBasisParam* Block) {
    const int i = Saetze.IndexVon(Block);
    if (i < 0) return -1;
    // The values go first, each with its record.
    if (auto* rmg = dynamic_cast<TPB_ProtRMG*>(&Saetze.Block(static_cast<std::size_t>(i)))) rmg->AlleWerteEntfernen();
    Saetze.Loeschen(static_cast<std::size_t>(i));
    return i;
}

// Appends to what Liste already holds, one print block per protocol in collection order.
void TPB_Protokolle::DruckbloeckeAnhaengen(fw::TDruckbloecke& Liste) {
    for (TPB_Protokoll* b : Saetze.Bloecke()) {
        auto d = std::make_unique<TPD_Protokoll>(Art);
        d->SetBlock(b);
        Liste.push_back(std::move(d));
    }
}

bool TPB_Protokolle::NeuDialog(bool) {
    // The read-only flag is not looked at: a new protocol may be made in a
    // set that cannot be saved.
    auto* modul = fw::ModulSchnittstelle<TFxLinkModul>(Modul());
    if (!modul || !Art.Gebaut()) return false;
    const std::optional<std::string> name = NameErfragen(Art.NeuTitel);
    if (!name) return false;
    // Creation comes after the name dialog, so a cancel leaves nothing behind.
    modul->ProtokollAnlegen(ArtIndex(Art), true);
    modul->Aufloesen();
    // SatzAnlegen appends, so the last block is the one just made.
    if (!Saetze.Leer())
        if (fw::TParameter* b = Saetze.LetzterBlock().BezeichnungsParameter()) b->SetInhalt(*name);
    return true;
}

} // namespace fxlink
