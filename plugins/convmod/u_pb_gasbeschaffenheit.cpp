#include "plugins/convmod/u_pb_gasbeschaffenheit.h"

#include "plugins/convmod/edition.h"
#include "plugins/convmod/u_umwerter.h"

#include "framework/u_fctools.h"
#include "framework/ueinheitparameter.h"
#include "framework/uimportpara.h"
#include "framework/umodul.h"

#include <array>
#include <charconv>

namespace convmod {
namespace {

constexpr const char* kGBH = "UMWERTUNG.GASBESCHAFFENHEIT";


// ---- fixed values ------------------------------------------------------------

struct TWertZeile {
    const char* Suffix;
    int Bezeichnung;
    const char* Item;
    int Einheit;
};
constexpr TWertZeile kWerte[] = {
    {".HO", 37, "Ho", 6},           {".RHON", 38, "Rhon", 5},        {".CO2", 39, "CO2", 8},
    {".H2", 40, "H2", 8},           {".N2", 219, "N2", 8},           {".DV", 221, "DV", 33},
    {".xCH4", 271, "xCH4", 8},      {".xC2H6", 272, "xC2H6", 8},     {".xC3H8", 273, "xC3H8", 8},
    {".xnC4H10", 274, "xnC4H10", 8}, {".xiC4H10", 275, "xiC4H10", 8}, {".xnC5H12", 276, "xnC5H12", 8},
    {".xiC5H12", 277, "xiC5H12", 8}, {".xnC6H14", 278, "xnC6H14", 8}, {".xO2", 279, "xO2", 8},
    {".xEthen", 290, "xEthen", 8},  {".xPropen", 291, "xPropen", 8}, {".neoC5H12", 292, "neoC5H12", 8},
};
// Tree order by creation number (from 1).
constexpr int kWerteBaum[] = {1, 2, 6, 7, 5, 3, 8, 9, 10, 11, 18, 12, 13, 14, 4, 15, 16, 17};
constexpr int kHauptVon = 7, kHauptBis = 15, kZusatzVon = 16;
// Without the mole fractions a block holds the first six values, in creation
// order; without nitrogen and the density ratio the first four.
std::size_t werteAnzahl(const TConvmodEdition& e) {
    if (e.Zusammensetzung) return std::size(kWerte);
    return e.N2UndDV ? 6 : 4;
}

// ---- the method table --------------------------------------------------------

// How a value shows under a method.
enum class TZeigen : std::uint8_t { Nein, Ja, Energie, Masse, NurFR2Energie, NurFR2Masse };
enum class TLebend : std::uint8_t { Zeigen, Aus, AusOhneCoriolis };
struct TVerfahren {
    int Nummer;
    bool Aga8;
    TLebend Lebend;
    TZeigen Ho, Rhon, CO2, H2, N2, DV;
    bool Zusammensetzung;  // main composition; the extra one only with live values
};
using Z = TZeigen;
constexpr TVerfahren kVerfahren[] = {
    {1, false, TLebend::AusOhneCoriolis, Z::Energie, Z::Masse, Z::Nein, Z::Nein, Z::Nein, Z::Nein, false},
    {9, false, TLebend::Aus, Z::NurFR2Energie, Z::NurFR2Masse, Z::Nein, Z::Nein, Z::Nein, Z::Nein, false},
    {2, false, TLebend::Zeigen, Z::Ja, Z::Ja, Z::Ja, Z::Ja, Z::Nein, Z::Nein, false},
    {3, false, TLebend::Zeigen, Z::Ja, Z::Ja, Z::Ja, Z::Nein, Z::Nein, Z::Nein, false},
    {4, false, TLebend::Zeigen, Z::Ja, Z::Nein, Z::Ja, Z::Nein, Z::Ja, Z::Ja, false},
    {8, false, TLebend::Zeigen, Z::Ja, Z::Nein, Z::Ja, Z::Nein, Z::Ja, Z::Ja, false},
    {5, false, TLebend::Zeigen, Z::Ja, Z::Nein, Z::Ja, Z::Ja, Z::Nein, Z::Ja, false},
    {6, false, TLebend::Zeigen, Z::Ja, Z::Nein, Z::Ja, Z::Nein, Z::Nein, Z::Ja, false},
    {7, true, TLebend::Zeigen, Z::Ja, Z::Ja, Z::Ja, Z::Ja, Z::Ja, Z::Nein, true},
};

bool zeigen(TZeigen z, int Richtung, bool Energie, bool Masse) {
    switch (z) {
    case Z::Nein: return false;
    case Z::Ja: return true;
    case Z::Energie: return Energie;
    case Z::Masse: return Masse;
    case Z::NurFR2Energie: return Richtung == 2 && Energie;
    case Z::NurFR2Masse: return Richtung == 2 && Masse;
    }
    return false;
}

constexpr const char* kLebend = "UMWERTUNG.GASBESCHAFFENHEIT.LEBENDE_GBH";
constexpr const char* kStrategie = "UMWERTUNG.GASBESCHAFFENHEIT.ERSATZWERT_STRATEGIE";
constexpr const char* kAga8 = "GASBESCHAFFENHEIT.AGA8GRENZEN";
constexpr const char* kFeste1 = "UMWERTUNG.GASBESCHAFFENHEIT.FESTE_WERTE";
constexpr const char* kFeste2 = "UMWERTUNG.GASBESCHAFFENHEIT.FESTE_WERTE_FR2";
// The live blocks carry their parent's name; their rows are found by these keys.
constexpr const char* kLebende1 = "#LEBENDE_1";
constexpr const char* kLebende2 = "#LEBENDE_2";

constexpr fw::TWertZeile kStrategien[] = {{0, TextUngueltig}, {1, 157}, {2, 158}};

constexpr TParamZeile kZeilen[] = {
    {.Name = kAga8, .Art = fw::TZeilenArt::Unterblock, .Bezeichnung = 0, .Nur = &TConvmodEdition::Aga8Grenzwertblock},
    {.Name = ".LEBENDE_GBH", .Art = fw::TZeilenArt::JaNein, .Bezeichnung = 155, .Item = "LebendeGBH", .Hilfe = 27},
    {.Name = ".ERSATZWERT_STRATEGIE", .Art = fw::TZeilenArt::Aufzaehl, .Bezeichnung = 156,
     .Item = "ErsatzwertStrategie",
     .Hilfe = 30, .Werte = kStrategien},
    {.Name = kFeste1, .Art = fw::TZeilenArt::Unterblock, .Bezeichnung = 1},
    {.Name = kFeste2, .Art = fw::TZeilenArt::Unterblock, .Bezeichnung = 2,
     .Nur = &TConvmodEdition::ZweiFahrtrichtungen},
    {.Name = kLebende1, .Art = fw::TZeilenArt::Unterblock, .Bezeichnung = 1},
    {.Name = kLebende2, .Art = fw::TZeilenArt::Unterblock, .Bezeichnung = 2, .Nur = &TConvmodEdition::LebendeWerteFR2},
};


} // namespace

// ---- TPB_Aga8Grenzwerte --------------------------------------------------------

TPB_Aga8Grenzwerte::TPB_Aga8Grenzwerte() : fw::TParameterBlock(kAga8, Text(TextAga8Titel), fw::BearbeitungKeine) {
    for (std::size_t i = 0; i < std::size(Aga8Komponenten); ++i) {
        const std::string s = Aga8Komponenten[i];
        for (int g = 0; g < 2; ++g) {
            auto p = std::make_unique<fw::TEinheitParameter>(
                Name + "." + s + (g ? "_MAX" : "_MIN"), Text(TextAga8Erste + 3 * static_cast<int>(i) + g), 8,
                fw::BearbeitungEdit, "SGerg88", "x" + s + (g ? "_max" : "_min"), "Inhalt");
            p->HilfeKontext = 14;
            grenzen_.Anhaengen(std::move(p));
        }
        fw::TParameter* min = grenzen_[2 * i];
        fw::TParameter* max = grenzen_[2 * i + 1];
        min->OnSetInhalt = [max](const std::string& t, bool& ab) { ab = !fw::MinMaxPruefen(t, max->GetInhalt()); };
        max->OnSetInhalt = [min](const std::string& t, bool& ab) { ab = !fw::MinMaxPruefen(min->GetInhalt(), t); };
    }
}

fw::TParamListe TPB_Aga8Grenzwerte::GetKinder() {
    fw::TParamListe l;
    for (std::size_t i = 0; i < grenzen_.size(); i += 2) {
        l.push_back(grenzen_[i + 1]);
        l.push_back(grenzen_[i]);
    }
    return l;
}

// ---- TPB_GBHFesteWerte -------------------------------------------------------

TPB_GBHFesteWerte::TPB_GBHFesteWerte(const TConvmodEdition& Edition, int Richtung)
    : fw::TParameterBlock(Richtung == 2 ? kFeste2 : kFeste1,
                          Edition.ZweiFahrtrichtungen
                              ? fw::TextFormatiert(175, {Richtung == 2 ? Text(247) : std::string()})
                              : Text(175),
                          fw::BearbeitungKeine),
      suffix_(Richtung == 2 ? "FR2" : "") {
    for (const TWertZeile& w : std::span(kWerte).first(werteAnzahl(Edition))) {
        auto p = std::make_unique<fw::TEinheitParameter>(Name + w.Suffix + suffix_, Text(w.Bezeichnung), w.Einheit,
                                                         fw::BearbeitungEdit, "SGerg88", w.Item + suffix_, "Inhalt");
        p->HilfeKontext = 102;
        werte_.Anhaengen(std::move(p));
    }
}

fw::TParamListe TPB_GBHFesteWerte::GetKinder() {
    if (werte_.size() < std::size(kWerte)) return werte_.Liste();
    fw::TParamListe l;
    for (int n : kWerteBaum) l.push_back(werte_[static_cast<std::size_t>(n - 1)]);
    return l;
}

fw::TParameter* TPB_GBHFesteWerte::Wert(std::string_view Suffix) const {
    for (std::size_t i = 0; i < werte_.size(); ++i)
        if (kWerte[i].Suffix == Suffix) return werte_[i];
    return nullptr;
}

void TPB_GBHFesteWerte::ZusammensetzungZeigen(bool Haupt, bool Zusatz) {
    if (werte_.size() < std::size(kWerte)) return;
    for (int n = kHauptVon; n <= kHauptBis; ++n) werte_[static_cast<std::size_t>(n - 1)]->SetSichtbar(Haupt);
    for (std::size_t n = kZusatzVon; n <= std::size(kWerte); ++n) werte_[n - 1]->SetSichtbar(Zusatz);
}

void TPB_GBHFesteWerte::ErsatzwerteAnzeigen(bool Lebend) {
    if (!Wert(".xCH4") || !Wert(".xCH4")->GetSichtbar()) return;
    for (std::size_t n = kZusatzVon; n <= std::size(kWerte); ++n) werte_[n - 1]->SetSichtbar(Lebend);
    Wert(".xnC5H12")->Bezeichnung = Text(Lebend ? 276 : 296);
    Wert(".xC2H6")->Bezeichnung = Text(Lebend ? 272 : 344);
    Wert(".xC3H8")->Bezeichnung = Text(Lebend ? 273 : 345);
}

// ---- TPB_GBHLebendeWerte -----------------------------------------------------

namespace {

// The single-value imports of the older builds, in creation order; Baum is
// the place in the tree.
struct TImportZeile {
    const char* Suffix;
    int Bezeichnung;
    const char* Item;
    std::initializer_list<const char*> Kriterien;
    int Baum;
};
const TImportZeile kEinzelimporte[] = {
    {".HON", 159, "ImpHon", {"Datentyp=7", "Groesse=1004", "Art=4"}, 0},
    {".RHON", 160, "ImpRhon", {"Datentyp=7", "Groesse=1003", "Art=4"}, 1},
    {".CO2", 161, "ImpCO2", {"Datentyp=7", "Groesse=1006", "Art=4"}, 5},
    {".H2", 162, "ImpH2", {"Datentyp=7", "Groesse=1006", "Art=4"}, 14},
    {".N2", 218, "ImpN2", {"Datentyp=7", "Groesse=1006", "Art=4"}, 4},
    {".DV", 220, "ImpDV", {"Datentyp=7", "Groesse=0", "Art=4"}, 2},
    {".STATUS", 196, "ImpStatus", {"Datentyp=5"}, 18},
    {".IMP_CH4", 280, "ImpCH4", {"Datentyp=3", "Groesse=1006"}, 3},
    {".IMP_C2H6", 281, "ImpC2H6", {"Datentyp=3", "Groesse=1006"}, 6},
    {".IMP_C3H8", 282, "ImpC3H8", {"Datentyp=3", "Groesse=1006"}, 7},
    {".IMP_nC4H10", 283, "ImpnC4H10", {"Datentyp=3", "Groesse=1006"}, 8},
    {".IMP_iC4H10", 284, "ImpiC4H10", {"Datentyp=3", "Groesse=1006"}, 9},
    {".IMP_nC5H12", 285, "ImpnC5H12", {"Datentyp=3", "Groesse=1006"}, 11},
    {".IMP_iC5H12", 286, "ImpiC5H12", {"Datentyp=3", "Groesse=1006"}, 12},
    {".IMP_nC6H14", 287, "ImpnC6H14", {"Datentyp=3", "Groesse=1006"}, 13},
    {".IMP_O2", 288, "ImpO2", {"Datentyp=3", "Groesse=1006"}, 15},
    {".IMP_ETHEN", 293, "ImpEthen", {"Datentyp=3", "Groesse=1006"}, 16},
    {".IMP_PROPEN", 294, "ImpPropen", {"Datentyp=3", "Groesse=1006"}, 17},
    {".IMP_NEOC5H12", 295, "ImpneoC5H12", {"Datentyp=3", "Groesse=1006"}, 10},
};

} // namespace

TPB_GBHLebendeWerte::TPB_GBHLebendeWerte(const TConvmodEdition& Edition, int Richtung)
    : fw::TParameterBlock(kGBH, Richtung == 2 ? Text(247) + " " + Text(176) : Text(176), fw::BearbeitungKeine) {
    const std::string s = Richtung == 2 ? "FR2" : "";
    if (!Edition.Gruppenimport) {
        // Without the mole fractions: the first seven (without nitrogen and
        // the density ratio five), in creation order.
        const bool alle = Edition.Zusammensetzung;
        const std::size_t anzahl = alle ? std::size(kEinzelimporte) : 7;
        baum_.resize(alle ? anzahl : 0);
        for (std::size_t i = 0; i < anzahl; ++i) {
            const TImportZeile& z = kEinzelimporte[i];
            const std::string_view suffix = z.Suffix;
            if (!Edition.N2UndDV && (suffix == ".N2" || suffix == ".DV")) continue;
            auto p = std::make_unique<fw::TImportParameter>(std::string(kGBH) + z.Suffix + s, Text(z.Bezeichnung),
                                                            "SGerg88", z.Item + s, "Inhalt");
            p->MoeglicheInhalte.assign(z.Kriterien.begin(), z.Kriterien.end());
            if (!alle && suffix == ".RHON") p->MoeglicheInhalte = {"Datentyp=7", "Einheit=5", "Art=4"};
            if (!Edition.N2UndDV && suffix == ".STATUS") p->MoeglicheInhalte = {"Datentyp=5", "Einheit=0"};
            if (alle) baum_[static_cast<std::size_t>(z.Baum)] = p.get();
            gruppe_.Anhaengen(std::move(p));
        }
        return;
    }
    auto p = std::make_unique<fw::TImportParameter>(std::string(kGBH) + ".GRUPPE" + s, Text(Richtung == 2 ? 372 : 360), "SGerg88",
                                                    "ImpGruppe" + s, "Inhalt");
    p->HilfeKontext = 102;
    p->MoeglicheInhalte = {"Datentyp=7", "Art=11"};
    gruppe_.Anhaengen(std::move(p));
}

void TPB_GBHLebendeWerte::ZusammensetzungZeigen(bool Wert) {
    // The single imports after the first seven are the composition.
    for (std::size_t i = 7; i < gruppe_.size(); ++i) gruppe_[i]->SetSichtbar(Wert);
}

fw::TParamListe TPB_GBHLebendeWerte::GetKinder() { return baum_.empty() ? gruppe_.Liste() : baum_; }

// ---- TPB_Gasbeschaffenheit ---------------------------------------------------

TPB_Gasbeschaffenheit::TPB_Gasbeschaffenheit(const TConvmodEdition& Edition)
    : fw::TParameterBlock(kGBH, Text(36), fw::BearbeitungKeine), edition_(Edition) {
    Bauen<TConvmodEdition>(eintraege_, edition_, Name, "SGerg88", kZeilen,
                           [this](const TParamZeile& z) -> std::unique_ptr<fw::TBasisParam> {
                               const std::string_view n = z.Name;
                               if (n == kAga8) return std::make_unique<TPB_Aga8Grenzwerte>();
                               if (n == kFeste1 || n == kFeste2)
                                   return std::make_unique<TPB_GBHFesteWerte>(edition_, z.Bezeichnung);
                               return std::make_unique<TPB_GBHLebendeWerte>(edition_, z.Bezeichnung);
                           });
    eintraege_.P(kLebend)->OnInhaltGesetzt = [this](const std::string&) { LebendeGBHGesetzt(); };
}

fw::TParamListe TPB_Gasbeschaffenheit::GetKinder() { return eintraege_.Liste(); }

TPB_GBHFesteWerte* TPB_Gasbeschaffenheit::Feste(int Richtung) const {
    return static_cast<TPB_GBHFesteWerte*>(eintraege_.Eintrag(Richtung == 2 ? kFeste2 : kFeste1));
}

TPB_GBHLebendeWerte* TPB_Gasbeschaffenheit::Lebende(int Richtung) const {
    return static_cast<TPB_GBHLebendeWerte*>(eintraege_.Eintrag(Richtung == 2 ? kLebende2 : kLebende1));
}

TPB_Aga8Grenzwerte& TPB_Gasbeschaffenheit::Aga8() const {
    return *static_cast<TPB_Aga8Grenzwerte*>(eintraege_.Eintrag(kAga8));
}

void TPB_Gasbeschaffenheit::Aktualisieren() {
    fw::TParameterBlock::Aktualisieren();
    LebendeGBHGesetzt();
}

void TPB_Gasbeschaffenheit::LebendeGBHGesetzt() {
    const bool lebend = eintraege_.Inhalt(kLebend) == "1";
    eintraege_.Sichtbar(kStrategie, lebend);
    TPB_GBHFesteWerte* f2 = Feste(2);
    TPB_GBHLebendeWerte* l2 = Lebende(2);
    // With one flow direction the constant caption is the string as it stands.
    Feste(1)->Bezeichnung = lebend ? Text(178) : f2 ? fw::TextFormatiert(175, {std::string()}) : Text(175);
    Feste(1)->ErsatzwerteAnzeigen(lebend);
    if (lebend) {
        Lebende(1)->SetSichtbar(true);
        if (f2) f2->ErsatzwerteAnzeigen(true);
        if (l2) l2->SetSichtbar(ZweiFahrtrichtungen);
        if (f2) f2->SetSichtbar(false);
    } else {
        Lebende(1)->SetSichtbar(false);
        if (l2) l2->SetSichtbar(false);
        if (f2) f2->SetSichtbar(ZweiFahrtrichtungen);
        if (f2) f2->ErsatzwerteAnzeigen(false);
    }
}

void TPB_Gasbeschaffenheit::SetMassezaehler(bool Coriolis_, const std::string& Verfahren) {
    Coriolis = Coriolis_;
    VerfahrenAnwenden(Verfahren);
}

void TPB_Gasbeschaffenheit::VerfahrenAnwenden(const std::string& Verfahren) {
    int nummer = 0;
    const auto [ende, fehler] = std::from_chars(Verfahren.data(), Verfahren.data() + Verfahren.size(), nummer);
    if (fehler != std::errc() || ende != Verfahren.data() + Verfahren.size()) return;
    const TVerfahren* v = nullptr;
    for (const TVerfahren& z : kVerfahren)
        if (z.Nummer == nummer) v = &z;
    if (v) {
        IUmwerterModul* modul = fw::ModulSchnittstelle<IUmwerterModul>(Modul());
        const bool energie = modul && modul->IstVeBerechnungAktiv();
        const bool masse = modul && modul->IstVmBerechnungAktiv();
        if (auto* a = dynamic_cast<TPB_Aga8Grenzwerte*>(eintraege_.Eintrag(kAga8))) a->SetSichtbar(v->Aga8);
        if (v->Lebend == TLebend::Zeigen) {
            eintraege_.Sichtbar(kLebend, true);
        } else if (v->Lebend == TLebend::Aus || !Coriolis) {
            eintraege_.P(kLebend)->SetInhalt("0");
            eintraege_.Sichtbar(kLebend, false);
        }
        const bool lebend = eintraege_.Inhalt(kLebend) == "1";
        for (int r = 1; r <= 2; ++r) {
            if (!Feste(r)) continue;
            TPB_GBHFesteWerte& f = *Feste(r);
            const std::pair<const char*, TZeigen> werte[] = {{".HO", v->Ho},  {".RHON", v->Rhon}, {".CO2", v->CO2},
                                                             {".H2", v->H2},  {".N2", v->N2},     {".DV", v->DV}};
            for (const auto& [suffix, z] : werte)
                if (fw::TParameter* p = f.Wert(suffix)) p->SetSichtbar(zeigen(z, r, energie, masse));
            f.ZusammensetzungZeigen(v->Zusammensetzung, v->Zusammensetzung && lebend);
            // The captions of the merged pairs follow the composition shown.
            if (v->Zusammensetzung) f.ErsatzwerteAnzeigen(lebend);
        }
    }
    if (!edition_.LebendeZusammensetzung)
        for (int r = 1; r <= 2; ++r)
            if (TPB_GBHLebendeWerte* l = Lebende(r)) l->ZusammensetzungZeigen(nummer == 7);
    TPB_GBHFesteWerte& f1 = *Feste(1);
    bool sichtbar = false;
    for (const char* s : {".HO", ".RHON", ".CO2", ".H2", ".N2", ".DV"})
        if (fw::TParameter* p = f1.Wert(s)) sichtbar = sichtbar || p->GetSichtbar();
    SetSichtbar(sichtbar);
    if (Coriolis && nummer != 9) eintraege_.Sichtbar(kLebend, true);
}

} // namespace convmod
