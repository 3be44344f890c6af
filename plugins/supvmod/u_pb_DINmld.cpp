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

using enum fw::TZeilenArt;
using E = TSupvEdition;

constexpr const char* const kQuelle[] = {"Datentyp=4"};
constexpr const char* const kDurchfluss[] = {"Datentyp=3", "Groesse=1002,1013,1010"};
constexpr fw::TWertZeile kOben[] = {{0, 10034}, {1, 10033}};

// Listed priority (never shown), name, source, the alternative flow, ... the
// limits; made in the record's order. The builds without the alternative flow
// or the DSfG representation do not list those rows.
// Both the upper-limit switch and the period are ".OBEN_ZEIT".
constexpr TZeile kMeldung[] = {
    {.Name = ".PRIO", .Art = Param, .Bezeichnung = 192, .Item = "Prio", .Bearbeitung = fw::BearbeitungKeine,
     .Sichtbar = false, .Rang = 3},
    {.Name = ".REFSTRING", .Art = Param, .Bezeichnung = 153, .Item = "RefString", .Rang = 1},
    {.Name = ".QUELLE", .Art = Import, .Bezeichnung = 154, .Item = "Quelle", .Rang = 2, .Kriterien = kQuelle},
    {.Name = ".DURCHFLUSS", .Art = Import, .Bezeichnung = 309, .Item = "Durchfluss", .Sichtbar = false, .Rang = 16,
     .Kriterien = kDurchfluss, .Nur = &E::MeldungMitDurchfluss},
    {.Name = ".DURCHFLUSS", .Art = Import, .Bezeichnung = 309, .Item = "Durchfluss", .Sichtbar = false, .Rang = 16,
     .Kriterien = kDurchfluss, .Ohne = &E::MeldungMitDurchfluss, .Zusatz = &kUngelistet},
    {.Name = ".LOGBUCHNR", .Art = Param, .Bezeichnung = 166, .Item = "LogbuchNr", .Rang = 4},
    {.Name = ".SPERRE", .Art = JaNein, .Bezeichnung = 193, .Item = "Sperre", .Rang = 5},
    {.Name = ".ANSTEHZEIT", .Art = Einheit, .Bezeichnung = 194, .Item = "Anstehzeit", .Einheit = 30, .Rang = 6},
    {.Name = ".LOG_STOER", .Art = JaNein, .Bezeichnung = 195, .Item = "Log_Stoer", .Rang = 7},
    {.Name = ".INGRUPPE", .Art = Unterblock, .Bezeichnung = 196, .Item = "InGruppe", .Rang = 8,
     .Zusatz = &kGruppenliste},
    {.Name = ".DSFG_KARTE", .Art = Aufzaehl, .Bezeichnung = 281, .Item = "DSfG_Karte", .Rang = 9,
     .Nur = &E::MeldungMitDSfG},
    {.Name = ".DSFG_KARTE", .Art = Aufzaehl, .Bezeichnung = 281, .Item = "DSfG_Karte", .Rang = 9,
     .Ohne = &E::MeldungMitDSfG, .Zusatz = &kUngelistet},
    {.Name = ".DSFG_KANAL", .Art = Aufzaehl, .Bezeichnung = 282, .Item = "DSfG_Kanal", .Rang = 10,
     .Nur = &E::MeldungMitDSfG},
    {.Name = ".DSFG_KANAL", .Art = Aufzaehl, .Bezeichnung = 282, .Item = "DSfG_Kanal", .Rang = 10,
     .Ohne = &E::MeldungMitDSfG, .Zusatz = &kUngelistet},
    {.Name = ".OBEN_ZEIT", .Art = Aufzaehl, .Bezeichnung = 199, .Item = "ObenZeit", .Rang = 11, .Werte = kOben},
    {.Name = ".GRENZWERT", .Art = Einheit, .Bezeichnung = 307, .Item = "Grenzwert", .Rang = 12},
    {.Name = ".HYSTERESE", .Art = Einheit, .Bezeichnung = 198, .Item = "Hysterese", .Rang = 13},
    {.Name = ".OBEN_ZEIT", .Art = Aufzaehl, .Bezeichnung = 200, .Item = "ObenZeit", .Sichtbar = false, .Rang = 14},
    {.Name = ".GRENZWERT_OLP", .Art = Einheit, .Bezeichnung = 301, .Item = "GrenzwertOLP", .Sichtbar = false,
     .Rang = 15, .Nur = &E::MeldungMitDurchfluss},
    {.Name = ".GRENZWERT_OLP", .Art = Einheit, .Bezeichnung = 301, .Item = "GrenzwertOLP", .Sichtbar = false,
     .Rang = 15, .Ohne = &E::MeldungMitDurchfluss, .Zusatz = &kUngelistet},
};

// The second row of that name.
template <class T>
T& zweite(const fw::TEintraege& Eintraege, const std::string& Name) {
    int n = 0;
    for (fw::TBasisParam* p : Eintraege.Liste())
        if (p->Name == Name && ++n == 2) return dynamic_cast<T&>(*p);
    throw std::logic_error("supvmod: no second row " + Name);
}

} // namespace

int ArtNormieren(int Art) {
    for (const auto& z : kArten)
        if (z.Art == Art) return Art;
    return 10;
}

// ---- record ----

TPO_DINmld::TPO_DINmld(std::string_view Name, const TSupvEdition& Edition)
    : fw::TPO_Datensatz(Name, 10, Edition.Meldung), edition_(Edition) {}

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

TPB_DINmld::TPB_DINmld(int Nummer, const TSupvEdition& Edition)
    : TSupvZeilenBlock("BED_MELDUNG" + std::to_string(Nummer),
                       fw::LadeString(191) + std::to_string(Nummer), fw::BearbeitungDialog),
      RefString(Zeile<fw::TParameter>(bauen(Nummer, Edition), ".REFSTRING")),
      Quelle(Zeile<fw::TImportParameter>(Eintraege, ".QUELLE")),
      Prio(Zeile<fw::TParameter>(Eintraege, ".PRIO")), LogbuchNr(Zeile<fw::TParameter>(Eintraege, ".LOGBUCHNR")),
      Sperre(Zeile<fw::TJaNeinParameter>(Eintraege, ".SPERRE")),
      Anstehzeit(Zeile<fw::TEinheitParameter>(Eintraege, ".ANSTEHZEIT")),
      LogStoer(Zeile<fw::TJaNeinParameter>(Eintraege, ".LOG_STOER")),
      InGruppe(Zeile<TDINGruppenParameter>(Eintraege, ".INGRUPPE")),
      DSfGKarte(Zeile<fw::TAufzaehlParameter>(Eintraege, ".DSFG_KARTE")),
      DSfGKanal(Zeile<fw::TAufzaehlParameter>(Eintraege, ".DSFG_KANAL")),
      ObenGrenze(Zeile<fw::TAufzaehlParameter>(Eintraege, ".OBEN_ZEIT")),
      Grenzwert(Zeile<fw::TEinheitParameter>(Eintraege, ".GRENZWERT")),
      Hysterese(Zeile<fw::TEinheitParameter>(Eintraege, ".HYSTERESE")),
      ObenZeitraum(zweite<fw::TAufzaehlParameter>(Eintraege, name(Nummer, ".OBEN_ZEIT"))),
      GrenzwertOLP(Zeile<fw::TEinheitParameter>(Eintraege, ".GRENZWERT_OLP")),
      Durchfluss(Zeile<fw::TImportParameter>(Eintraege, ".DURCHFLUSS")), nummer_(Nummer),
      mitDurchfluss_(Edition.MeldungMitDurchfluss) {
    SetRegisterseite(kSeite);
    Hysterese.Differenz = true;
    const std::string unbelegt = fw::LadeString(5);
    DSfGKarte.WertHinzufuegen("0=" + unbelegt);
    for (int k = 1; k <= 8; ++k) DSfGKarte.WertHinzufuegen(std::to_string(k) + "=" + std::to_string(k));
    DSfGKanal.WertHinzufuegen("0=" + unbelegt);
    for (int k = 1; k <= 16; ++k) DSfGKanal.WertHinzufuegen(std::to_string(k) + "=" + std::to_string(k));
    ObenZeitraum.WertHinzufuegen("1=1 " + fw::LadeString(201));
    for (int m : {2, 3, 4, 5, 6, 10, 12, 15, 20, 30, 60})
        ObenZeitraum.WertHinzufuegen(std::to_string(m) + "=" + std::to_string(m) + " " + fw::LadeString(202));
    for (int b = 0; b < 32; ++b) InGruppe.BitHinzufuegen(std::to_string(b) + "=" + fw::LadeString(161) + std::to_string(b + 1));

    Prio.OnSetInhalt = [this](const std::string& t, bool& ab) { prioPruefen(t, ab); };
    RefString.OnInhaltGesetzt = [this](const std::string& t) {
        if (OhneFuehrendeLeerzeichen(t).empty()) RefString.SetInhalt(artBezeichnung());
    };
    Quelle.OnInhaltGesetzt = [this](const std::string& t) { quelleGesetzt(t); };
    Durchfluss.OnInhaltGesetzt = [this](const std::string& t) { durchflussGesetzt(t); };
    ObenGrenze.OnInhaltGesetzt = [this](const std::string& t) { obenGesetzt(t); };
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

fw::TEintraege& TPB_DINmld::bauen(int Nummer, const TSupvEdition& Edition) {
    const fw::TBauplan plan{.Block = Name, .Objekt = obj(Nummer)};
    BitlistenMachen(Eintraege, plan);
    ZeilenBauen(Edition, plan, kMeldung);
    Eintraege.Unterblock = nullptr;
    return Eintraege;
}

std::string TPB_DINmld::artBezeichnung() const {
    return fw::LadeString(artZeile(art_).Bezeichnung) + std::to_string(nummer_);
}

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
    if (z.Art == 16) Hysterese.SetEinheit(12);
    Name = z.Praefix + std::to_string(nummer_);
    Bezeichnung = artBezeichnung();
}

void TPB_DINmld::ArtSetzen(int Art) {
    ArtAnzeigen(Art);
    if (auto* m = Betrieblich(Modul())) m->MeldungsartSetzen(nummer_, art_);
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

bool TPB_DINmld::IstBelegt() {
    const std::string q = Quelle.GetInhalt();
    if (!q.empty() && q != "0.0.0") return true;
    if (!mitDurchfluss_) return false;
    const std::string d = Durchfluss.GetInhalt();
    return !d.empty() && d.rfind("0.0", 0) != 0;
}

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

TPB_DINmeldungen::TPB_DINmeldungen(const TSupvEdition& Edition)
    : fw::TParameterBlock("BED_MELDUNG", fw::LadeString(190), fw::BearbeitungDialog) {
    SetRegisterseite(kSeite);
    for (int n = 1; n <= Edition.Meldungen; ++n) meldungen_.push_back(std::make_unique<TPB_DINmld>(n, Edition));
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

int TPB_DINmeldungen::AnzahlSichtbar() const {
    for (std::size_t i = 0; i < sortiert_.size(); ++i)
        if (!sortiert_[i]->GetSichtbar()) return static_cast<int>(i);
    return static_cast<int>(sortiert_.size());
}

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
            m->PrioSchreiben(m->Nummer());
            if (modul) modul->StrukturGeaendert = true;
        }
    sortieren();
    bool sichtbar = false;
    for (auto it = sortiert_.rbegin(); it != sortiert_.rend(); ++it) {
        if ((*it)->IstBelegt()) sichtbar = true;
        if ((*it)->GetSichtbar() != sichtbar) {
            (*it)->SetSichtbar(sichtbar);
            if (modul) modul->StrukturGeaendert = true;
        }
    }
}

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

bool TPB_DINmeldungen::MeldungEinfuegen(int Art, int Position) {
    const int n = AnzahlSichtbar();
    if (n >= static_cast<int>(sortiert_.size())) return false;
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
    for (int i = 0; i < n; ++i) dlg.EintragHinzufuegen(sortiert_[static_cast<std::size_t>(i)]->GetBezeichnung());
    if (dlg.exec() != 1) return false;
    return MeldungEinfuegen(dlg.Art(), dlg.Position());
}

} // namespace supvmod
