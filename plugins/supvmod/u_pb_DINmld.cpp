/*
 * Keeps the configurable messages in three layers: a record with a message's kind and defaults, a
 * block with its parameters, and a collection that orders the blocks by priority. Hooks set in the
 * block's constructor carry edits onward: a new source or flow link changes the units of the
 * limits, and a new priority makes the module shift other messages. The blocks are made once;
 * adding a message shows the first hidden block, deleting one moves it back and hides it. Visible
 * messages therefore have to stand in front without gaps, which the collection's update restores.
 */
#include "u_pb_DINmld.h"

#include "fdlg_neueMld.h"
#include "u_pb_zvergleich.h"
#include "u_umw_betrieblich.h"

#include "framework/data.h"
#include "framework/u_fctools.h"
#include "framework/ulisten.h"
#include "framework/umeldung.h"
#include "framework/uparamobjekt.h"
#include "kit/FmModernDlg.h"

#include <algorithm>
#include <charconv>

namespace supvmod {
namespace {

constexpr const char* kObjekt = "Meldung";
constexpr const char* kSeite = "&Meldungs-Verarbeitung";

struct TArtZeile {
    int Art;
    const char* Praefix;
    int Bezeichnung;  // string of the caption prefix
    int Hilfe;
    int Datentyp;
    bool Grenzwert, Hysterese, Oben, Zeitraum, Olp, Durchfluss;
};
// The first row doubles as the fallback of artZeile, so kind 10 has to stay in front, in step with
// ArtNormieren. No row sets both Oben and Zeitraum, since those two parameters share one stored
// item.
constexpr TArtZeile kArten[] = {
    {10, "BED_MELDUNG", 191, 11, 4, false, false, false, false, false, false},
    {11, "BED_HINWEISGRENZE", 203, 12, 3, true, true, true, false, false, false},
    {12, "BED_GRADIENT", 204, 13, 3, true, true, false, true, false, false},
    {15, "BED_STUNDENGRENZE", 299, 15, 1, true, false, false, false, false, true},
    {16, "BED_BEREICHSGRENZE", 300, 16, 3, true, true, false, false, true, false},
};

const TArtZeile& artZeile(int Art) {
    for (const auto& z : kArten)
        if (z.Art == Art) return z;
    return kArten[0];
}

std::string name(int Nummer, const char* Suffix) { return "BED_MELDUNG" + std::to_string(Nummer) + Suffix; }
std::string obj(int Nummer) { return kObjekt + std::to_string(Nummer); }

} // namespace

int ArtNormieren(int Art) {
    for (const auto& z : kArten)
        if (z.Art == Art) return Art;
    return 10;
}

// ---- record ----

TPO_DINmld::TPO_DINmld(std::string_view Name, const TSupvEdition& Edition)
    : fw::TPO_Datensatz(Name, 10, Edition.Meldung), edition_(Edition) {}

// A kind has to pass two tests, the table and the edition: 16 becomes 10 where Meldungsarten lacks
// it. Bedeutung is set before the defaults are read, as LeseVorgaben builds its key from it.
void TPO_DINmld::SetMeldungsart(int Art) {
    const int a = ArtNormieren(Art);
    Bedeutung = BedeutungMoeglich(a) ? a : 10;
    VorgabenLesen();
}

bool TPO_DINmld::LeseVorgaben(const platform::IniFile& IniFile) {
    return ItemsVorgabenLesen(Items, "S-UPV_MLDTYP_" + std::to_string(Bedeutung), IniFile);
}

bool TPO_DINmld::BedeutungMoeglich(std::int32_t Art) const {
    const auto& arten = edition_.Meldungsarten;
    return std::find(arten.begin(), arten.end(), Art) != arten.end();
}

std::string TPO_DINmld::PrioText() {
    auto* i = SucheItem("Prio");
    return i ? i->AttributText("Inhalt") : std::string();
}

std::string TPO_DINmld::NameText() {
    auto* i = SucheItem("RefString");
    return i ? i->AttributText("Inhalt") : std::string();
}

// ---- block of one message ----

TPB_DINmld::TPB_DINmld(int Nummer, bool MitDurchfluss, bool MitDSfG)
    : fw::TParameterBlock("BED_MELDUNG" + std::to_string(Nummer),
                          fw::LadeString(191) + std::to_string(Nummer), fw::BearbeitungDialog),
      RefString(name(Nummer, ".REFSTRING"), fw::LadeString(153), fw::BearbeitungEdit, obj(Nummer), "RefString", "Inhalt"),
      Quelle(name(Nummer, ".QUELLE"), fw::LadeString(154), obj(Nummer), "Quelle", "Inhalt"),
      Prio(name(Nummer, ".PRIO"), fw::LadeString(192), fw::BearbeitungKeine, obj(Nummer), "Prio", "Inhalt"),
      LogbuchNr(name(Nummer, ".LOGBUCHNR"), fw::LadeString(166), fw::BearbeitungEdit, obj(Nummer), "LogbuchNr", "Inhalt"),
      Sperre(name(Nummer, ".SPERRE"), fw::LadeString(193), obj(Nummer), "Sperre", "Inhalt"),
      Anstehzeit(name(Nummer, ".ANSTEHZEIT"), fw::LadeString(194), 30, fw::BearbeitungEdit, obj(Nummer), "Anstehzeit", "Inhalt"),
      LogStoer(name(Nummer, ".LOG_STOER"), fw::LadeString(195), obj(Nummer), "Log_Stoer", "Inhalt"),
      InGruppe(name(Nummer, ".INGRUPPE"), fw::LadeString(196), obj(Nummer), "InGruppe", "Inhalt"),
      DSfGKarte(name(Nummer, ".DSFG_KARTE"), fw::LadeString(281), obj(Nummer), "DSfG_Karte", "Inhalt"),
      DSfGKanal(name(Nummer, ".DSFG_KANAL"), fw::LadeString(282), obj(Nummer), "DSfG_Kanal", "Inhalt"),
      ObenGrenze(name(Nummer, ".OBEN_ZEIT"), fw::LadeString(199), obj(Nummer), "ObenZeit", "Inhalt"),
      Grenzwert(name(Nummer, ".GRENZWERT"), fw::LadeString(307), 0, fw::BearbeitungEdit, obj(Nummer), "Grenzwert", "Inhalt"),
      Hysterese(name(Nummer, ".HYSTERESE"), fw::LadeString(198), 0, fw::BearbeitungEdit, obj(Nummer), "Hysterese", "Inhalt"),
      ObenZeitraum(name(Nummer, ".OBEN_ZEIT"), fw::LadeString(200), obj(Nummer), "ObenZeit", "Inhalt"),
      GrenzwertOLP(name(Nummer, ".GRENZWERT_OLP"), fw::LadeString(301), 0, fw::BearbeitungEdit, obj(Nummer), "GrenzwertOLP", "Inhalt"),
      Durchfluss(name(Nummer, ".DURCHFLUSS"), fw::LadeString(309), obj(Nummer), "Durchfluss", "Inhalt"),
      nummer_(Nummer), mitDurchfluss_(MitDurchfluss), mitDSfG_(MitDSfG) {
    SetRegisterseite(kSeite);
    Hysterese.Differenz = true;
    Quelle.MoeglicheInhalte = {"Datentyp=4"};
    Durchfluss.MoeglicheInhalte = {"Datentyp=3", "Groesse=1002,1013,1010"};
    const std::string unbelegt = fw::LadeString(5);
    DSfGKarte.WertHinzufuegen("0=" + unbelegt);
    for (int k = 1; k <= 8; ++k) DSfGKarte.WertHinzufuegen(std::to_string(k) + "=" + std::to_string(k));
    DSfGKanal.WertHinzufuegen("0=" + unbelegt);
    for (int k = 1; k <= 16; ++k) DSfGKanal.WertHinzufuegen(std::to_string(k) + "=" + std::to_string(k));
    // ObenGrenze and ObenZeitraum both work on the item "ObenZeit": 0 or 1 here for kind 11, a
    // number of minutes below for kind 12. ArtAnzeigen shows at most one of them.
    ObenGrenze.WertHinzufuegen("0=" + fw::LadeString(10034));
    ObenGrenze.WertHinzufuegen("1=" + fw::LadeString(10033));
    ObenZeitraum.WertHinzufuegen("1=1 " + fw::LadeString(201));
    for (int m : {2, 3, 4, 5, 6, 10, 12, 15, 20, 30, 60})
        ObenZeitraum.WertHinzufuegen(std::to_string(m) + "=" + std::to_string(m) + " " + fw::LadeString(202));
    for (int b = 0; b < 32; ++b) InGruppe.BitHinzufuegen(std::to_string(b) + "=" + fw::LadeString(161) + std::to_string(b + 1));
    Prio.SetSichtbar(false);
    ObenZeitraum.SetSichtbar(false);
    GrenzwertOLP.SetSichtbar(false);
    Durchfluss.SetSichtbar(false);

    Prio.OnSetInhalt = [this](const std::string& t, bool& ab) { prioPruefen(t, ab); };
    // A blanked name falls back to the kind's caption. That caption ends in the message number and
    // so is not blank, which keeps the hook from repeating itself.
    RefString.OnInhaltGesetzt = [this](const std::string& t) {
        if (OhneFuehrendeLeerzeichen(t).empty()) RefString.SetInhalt(artBezeichnung());
    };
    Quelle.OnInhaltGesetzt = [this](const std::string& t) { quelleGesetzt(t); };
    Durchfluss.OnInhaltGesetzt = [this](const std::string& t) { durchflussGesetzt(t); };
    ObenGrenze.OnInhaltGesetzt = [this](const std::string& t) { obenGesetzt(t); };
    // The two limits are checked against each other only while both are shown, which is kind 16.
    // Each hook pairs its new text with the other's stored content.
    Grenzwert.OnSetInhalt = [this](const std::string& t, bool& ab) {
        if (Grenzwert.GetSichtbar() && GrenzwertOLP.GetSichtbar())
            ab = !fw::MinMaxPruefen(t, GrenzwertOLP.GetInhalt());
    };
    GrenzwertOLP.OnSetInhalt = [this](const std::string& t, bool& ab) {
        if (Grenzwert.GetSichtbar() && GrenzwertOLP.GetSichtbar())
            ab = !fw::MinMaxPruefen(Grenzwert.GetInhalt(), t);
    };
    OnDialog = [this](bool NurLesen) { return loeschen(NurLesen); };
}

fw::TParamListe TPB_DINmld::GetKinder() {
    fw::TParamListe l{&Prio, &RefString, &Quelle};
    if (mitDurchfluss_) l.push_back(&Durchfluss);
    for (fw::TBasisParam* p : std::initializer_list<fw::TBasisParam*>{&LogbuchNr, &Sperre, &Anstehzeit, &LogStoer, &InGruppe})
        l.push_back(p);
    if (mitDSfG_) {
        l.push_back(&DSfGKarte);
        l.push_back(&DSfGKanal);
    }
    for (fw::TBasisParam* p : std::initializer_list<fw::TBasisParam*>{&ObenGrenze, &Grenzwert, &Hysterese, &ObenZeitraum})
        l.push_back(p);
    if (mitDurchfluss_) l.push_back(&GrenzwertOLP);
    return l;
}

std::string TPB_DINmld::artBezeichnung() const {
    return fw::LadeString(artZeile(art_).Bezeichnung) + std::to_string(nummer_);
}

// Adapts the block only: visibility, source filter, block name and caption. ArtSetzen goes on to
// tell the module and reset the message's name. Kind 12 of message 7 gives the Name
// "BED_GRADIENT7".
void TPB_DINmld::ArtAnzeigen(int Art) {
    const TArtZeile& z = artZeile(ArtNormieren(Art));
    art_ = z.Art;
    for (auto* p : GetKinder()) p->HilfeKontext = z.Hilfe;
    Quelle.MoeglicheInhalte = {"Datentyp=" + std::to_string(z.Datentyp)};
    Grenzwert.SetSichtbar(z.Grenzwert);
    Hysterese.SetSichtbar(z.Hysterese);
    ObenGrenze.SetSichtbar(z.Oben);
    ObenZeitraum.SetSichtbar(z.Zeitraum);
    GrenzwertOLP.SetSichtbar(z.Olp);
    Durchfluss.SetSichtbar(z.Durchfluss);
    // Kind 16 has a fixed hysteresis unit; quelleGesetzt skips the hysteresis for this kind so
    // that the source's unit does not replace it.
    if (z.Art == 16) Hysterese.SetEinheit(12);
    Name = z.Praefix + std::to_string(nummer_);
    Bezeichnung = artBezeichnung();
}

void TPB_DINmld::ArtSetzen(int Art) {
    ArtAnzeigen(Art);
    if (auto* m = Betrieblich(Modul())) m->MeldungsartSetzen(nummer_, art_);
    // Drops the old name, even one typed by the user, so that the caption of the new kind takes
    // its place.
    RefString.SetInhalt("");
    GetBezeichnung();
    obenGesetzt(ObenGrenze.GetInhalt());
}

std::string TPB_DINmld::GetBezeichnung() {
    std::string n = OhneFuehrendeLeerzeichen(RefString.GetInhalt());
    if (n.empty()) n = artBezeichnung();
    if (RefString.GetInhalt() != n) RefString.SetInhaltDirekt(n);
    return n;
}

int TPB_DINmld::Prioritaet() {
    const auto v = Ganzzahl(Prio.GetInhalt());
    return v ? static_cast<int>(*v) : 0;
}

void TPB_DINmld::PrioSchreiben(int Wert) { Prio.SetInhalt(std::to_string(Wert)); }

// Accepts 1 to 64. On a real change the module moves the other messages before the new value is
// stored, and PrioVerschiebungLaeuft lets the writes made during that move pass; without it they
// would start further moves. An old priority of 0 is a first assignment and shifts nothing.
void TPB_DINmld::prioPruefen(const std::string& Text, bool& Abgelehnt) {
    auto* m = Betrieblich(Modul());
    if (m && m->PrioVerschiebungLaeuft) return;
    const int alt = Prioritaet();
    // The whole number counts: a value beyond 16 bits must not wrap into 1..64.
    const auto neu = Ganzzahl(Text);
    if (!neu || *neu < 1 || *neu > 64) {
        Abgelehnt = true;
        return;
    }
    if (m && *neu != alt && alt != 0) {
        m->PrioVerschiebungLaeuft = true;
        m->PrioritaetVerschieben(static_cast<int>(*neu), alt);
        m->PrioVerschiebungLaeuft = false;
    }
}

// A message counts as used with a source other than empty or "0.0.0", or, with mitDurchfluss_,
// with a flow link that does not begin with "0.0".
bool TPB_DINmld::IstBelegt() {
    const std::string q = Quelle.GetInhalt();
    if (!q.empty() && q != "0.0.0") return true;
    if (!mitDurchfluss_) return false;
    const std::string d = Durchfluss.GetInhalt();
    return !d.empty() && d.rfind("0.0", 0) != 0;
}

// The limits take the unit of the linked value. A link whose unit cannot be determined returns
// early, leaving units and message display untouched.
void TPB_DINmld::quelleGesetzt(const std::string& Text) {
    if (fw::ZeichenPosition('.', Text) > 0) {
        const auto u = EinheitAusLink(Text);
        if (!u) return;
        Grenzwert.SetEinheit(*u);
        if (art_ != 16) Hysterese.SetEinheit(*u);
        GrenzwertOLP.SetEinheit(*u);
    }
    if (Text == "0.0.0" && Durchfluss.GetSichtbar() && Durchfluss.GetInhalt() != "0.0.0") {
        if (const auto u = EinheitAusLink(Durchfluss.GetInhalt())) {
            Grenzwert.SetEinheit(*u);
            GrenzwertOLP.SetEinheit(*u);
        }
    }
    if (auto* m = Betrieblich(Modul())) m->MeldungsAnzeigeAktualisieren();
}

// The flow sets the unit only while it is shown and Quelle holds exactly "0.0.0". Some units are
// converted for the limit: 38 gives 37, and the current power unit gives the current energy unit.
// Others are taken over unchanged.
void TPB_DINmld::durchflussGesetzt(const std::string& Text) {
    if (Quelle.GetInhalt() != "0.0.0" || !Durchfluss.GetSichtbar()) return;
    auto u = EinheitAusLink(Text);
    if (!u) return;
    switch (*u) {
    case 4: u = 9; break;
    case 38: u = 37; break;
    case 48: u = 47; break;
    default:
        if (*u == fw::Daten().AktuelleLeistungsEinheit) u = fw::Daten().AktuelleEnergieEinheit;
    }
    Grenzwert.SetEinheit(*u);
    GrenzwertOLP.SetEinheit(*u);
}

void TPB_DINmld::obenGesetzt(const std::string& Text) {
    if (Text == "0") Grenzwert.Bezeichnung = fw::LadeString(307);
    else if (Text == "1") Grenzwert.Bezeichnung = fw::LadeString(308);
}

void TPB_DINmld::Aktualisieren() {
    quelleGesetzt(Quelle.GetInhalt());
    // Runs after the source: with Quelle at "0.0.0" the unit converted here has to overwrite one
    // set by quelleGesetzt.
    durchflussGesetzt(Durchfluss.GetInhalt());
    if (LogbuchNr.GetInhalt().size() < 4) LogbuchNr.SetInhalt("2000");
    obenGesetzt(ObenGrenze.GetInhalt());
    InGruppe.ListeAktualisieren();
}

bool TPB_DINmld::loeschen(bool NurLesen) {
    if (NurLesen) return false;
    const int antwort = kit::FrageZeigen(QString::fromStdString(fw::LadeString(205)));
    if (antwort != 1 && antwort != 6) return false;
    Grenzwert.SetEinheit(0);
    GrenzwertOLP.SetEinheit(0);
    auto* m = Betrieblich(Modul());
    // Going to the last priority closes the gap: with 64 messages, deleting priority 5 moves 6 to
    // 64 down to 5 to 63. The block is hidden only afterwards, since AnzahlSichtbar stops at the
    // first hidden one.
    if (m) Prio.SetInhalt(m->AnzahlMeldungenText());
    ArtSetzen(10);
    SetSichtbar(false);
    if (m) {
        m->StrukturGeaendert = true;
        m->MeldungsAnzeigeAktualisieren();
    }
    return true;
}

// ---- collection ----

TPB_DINmeldungen::TPB_DINmeldungen(int Anzahl, bool MitDurchfluss, bool MitDSfG)
    : fw::TParameterBlock("BED_MELDUNG", fw::LadeString(190), fw::BearbeitungDialog) {
    SetRegisterseite(kSeite);
    for (int n = 1; n <= Anzahl; ++n) meldungen_.push_back(std::make_unique<TPB_DINmld>(n, MitDurchfluss, MitDSfG));
    // sortiert_ only borrows the blocks owned by meldungen_, which stays in number order and is
    // not extended later, so the pointers remain valid.
    for (auto& m : meldungen_) sortiert_.push_back(m.get());
    OnDialog = [this](bool NurLesen) { return neueMeldung(NurLesen); };
}

fw::TParamListe TPB_DINmeldungen::GetKinder() { return {sortiert_.begin(), sortiert_.end()}; }

TPB_DINmld* TPB_DINmeldungen::Meldung(int Nummer) {
    return Nummer >= 1 && Nummer <= static_cast<int>(meldungen_.size()) ? meldungen_[Nummer - 1].get() : nullptr;
}

void TPB_DINmeldungen::sortieren() {
    // Equal priorities by message number.
    std::sort(sortiert_.begin(), sortiert_.end(), [](TPB_DINmld* a, TPB_DINmld* b) {
        const int pa = a->Prioritaet(), pb = b->Prioritaet();
        return pa != pb ? pa < pb : a->Nummer() < b->Nummer();
    });
}

// Counts up to the first hidden block, which is right only while the visible ones stand in front
// without gaps.
int TPB_DINmeldungen::AnzahlSichtbar() const {
    for (std::size_t i = 0; i < sortiert_.size(); ++i)
        if (!sortiert_[i]->GetSichtbar()) return static_cast<int>(i);
    return static_cast<int>(sortiert_.size());
}

// Moves one message and shifts those in between by one. From 4 to 2, priority 2 becomes 3, 3
// becomes 4 and 4 becomes 2; each block is read and written once, so no shift is applied twice.
// PrioVerschiebungLaeuft has to be set meanwhile, as prioPruefen does, or the writes run into its
// check.
void TPB_DINmeldungen::PrioritaetVerschieben(int Neu, int Alt) {
    for (auto& m : meldungen_) {
        const int b = m->Prioritaet();
        int n = b;
        if (b == Alt) n = Neu;
        else if (Alt < Neu && Alt < b && b <= Neu) n = b - 1;
        else if (Neu < Alt && Neu <= b && b < Alt) n = b + 1;
        if (n != b) m->PrioSchreiben(n);
    }
    sortieren();
}

void TPB_DINmeldungen::ArtAnzeigen(int Nummer, int Art) {
    if (auto* m = Meldung(Nummer)) m->ArtAnzeigen(Art);
}

void TPB_DINmeldungen::Aktualisieren() {
    fw::TParameterBlock::Aktualisieren();
    auto* modul = Betrieblich(Modul());
    for (auto& m : meldungen_)
        if (m->Prioritaet() == 0) {
            // The old priority is 0, so prioPruefen lets the message number in without shifting
            // others.
            m->PrioSchreiben(m->Nummer());
            if (modul) modul->StrukturGeaendert = true;
        }
    sortieren();
    bool sichtbar = false;
    // Walks from the back, so everything in front of the last used message becomes visible, used
    // or not. With messages used at places 1 and 4, places 1 to 4 show and the rest are hidden,
    // the gapless state AnzahlSichtbar relies on.
    for (auto it = sortiert_.rbegin(); it != sortiert_.rend(); ++it) {
        if ((*it)->IstBelegt()) sichtbar = true;
        if ((*it)->GetSichtbar() != sichtbar) {
            (*it)->SetSichtbar(sichtbar);
            if (modul) modul->StrukturGeaendert = true;
        }
    }
}

// Joins the names of a group's visible messages with commas, in message-number order, not by
// priority. Group 3 tests bit 2, so the masks 4 and 5 both match; an unreadable mask counts as 0.
std::string TPB_DINmeldungen::GruppenMeldungen(int Gruppe) {
    std::string text;
    if (Gruppe < 1 || Gruppe > 32) return text;
    for (auto& m : meldungen_) {
        if (!m->GetSichtbar()) continue;
        const auto maske = Ganzzahl(m->InGruppeText()).value_or(0);
        if (!((static_cast<unsigned long long>(maske) >> (Gruppe - 1)) & 1u)) continue;
        if (!text.empty()) text += ',';
        text += m->GetBezeichnung();
    }
    if (text.size() > 255) text.resize(255);
    return text;
}

// Position becomes the priority directly, which matches the list place as long as the visible
// priorities run from 1 without gaps. With five shown and Position 2, the sixth block goes from 6
// to 2 and the old 2 to 5 become 3 to 6.
bool TPB_DINmeldungen::MeldungEinfuegen(int Art, int Position) {
    const int n = AnzahlSichtbar();
    if (n >= static_cast<int>(sortiert_.size())) return false;
    // Held as a pointer because the priority write below can re-sort sortiert_, after which index
    // n may be another block.
    TPB_DINmld* neu = sortiert_[static_cast<std::size_t>(n)];
    neu->ArtSetzen(Art);
    neu->SetSichtbar(true);
    neu->Prio.SetInhalt(std::to_string(std::clamp(Position, 1, n + 1)));
    sortieren();
    if (auto* m = Betrieblich(Modul())) {
        m->StrukturGeaendert = true;
        m->MeldungsAnzeigeAktualisieren();
    }
    return true;
}

bool TPB_DINmeldungen::neueMeldung(bool NurLesen) {
    if (NurLesen) return false;
    if (AnzahlSichtbar() >= static_cast<int>(sortiert_.size())) {
        kit::MeldungZeigen(QString::fromStdString(fw::LadeString(206)));
        return false;
    }
    const int n = AnzahlSichtbar();
    TFmNeueMldDlg dlg(Modul());
    // Older builds know only the first kinds.
    if (auto* m = Betrieblich(Modul())) dlg.ArtenBegrenzen(m->Edition().Meldungsarten.size());
    // Entries go in by list order, so the position chosen in the dialog can serve as the 1-based
    // Position of MeldungEinfuegen.
    for (int i = 0; i < n; ++i) dlg.EintragHinzufuegen(sortiert_[static_cast<std::size_t>(i)]->GetBezeichnung());
    if (dlg.exec() != 1) return false;
    return MeldungEinfuegen(dlg.Art(), dlg.Position());
}

} // namespace supvmod
