#include "u_pb_sumzaehler.h"

#include "u_umw_betrieblich.h"

#include "framework/data.h"
#include "framework/ueinheiten.h"
#include "u_pd_meldungen.h"

#include "framework/ustrings.h"

namespace supvmod {
namespace {

std::string obj(int k) { return fw::Formatieren("Summenzaehler %d", {k}); }
std::string name(int k, const std::string& s) { return "SUMZAEHLER" + std::to_string(k) + s; }

std::unique_ptr<fw::TDruckParameter> freieZeile(std::string Bezeichnung, std::string Inhalt) {
    auto z = std::make_unique<fw::TDruckParameter>("");
    z->Bezeichnung = std::move(Bezeichnung);
    z->Inhalt = std::move(Inhalt);
    return z;
}

using enum fw::TZeilenArt;

constexpr int kNummern[] = {1, 2, 3, 4, 5, 6, 7, 8};
constexpr fw::TWertZeile kVorzeichen[] = {{0, 0, "+"}, {1, 0, "-"}};
constexpr const char* const kDurchfluss[] = {"Datentyp=3", "Einheit=4"};
constexpr const char* const kZaehler[] = {"Datentyp=1", "Einheit=9"};

// Per flow (Zusatz: its number, in the caption) its sign, link and counter;
// the sign and counter shown while the flow is linked.
#define SUPV_FLUSS(n)                                                                                             \
    {.Name = ".VORZEICHEN" #n, .Art = Aufzaehl, .Bezeichnung = 326, .Item = "Vorzeichen" #n, .Sichtbar = false,   \
     .Werte = kVorzeichen, .Zusatz = &kNummern[n - 1]},                                                            \
        {.Name = ".IMP_DURCHFLUSS" #n, .Art = Import, .Bezeichnung = 331, .Item = "ImpDurchfluss" #n,              \
         .Kriterien = kDurchfluss, .Zusatz = &kNummern[n - 1]},                                                    \
        {.Name = ".IMP_ZAEHLER" #n, .Art = Import, .Bezeichnung = 327, .Item = "ImpZaehler" #n, .Sichtbar = false, \
         .Kriterien = kZaehler, .Zusatz = &kNummern[n - 1]}
constexpr TZeile kZeilen[] = {
    {.Name = ".RefString", .Art = Param, .Bezeichnung = 153, .Item = "RefString"},
    {.Name = ".EINHEITENTYP", .Art = Aufzaehl, .Bezeichnung = 335, .Item = "Einheitentyp"},
    SUPV_FLUSS(1), SUPV_FLUSS(2), SUPV_FLUSS(3), SUPV_FLUSS(4),
    SUPV_FLUSS(5), SUPV_FLUSS(6), SUPV_FLUSS(7), SUPV_FLUSS(8),
};
#undef SUPV_FLUSS

// Names: string Name with the counter's number; listed under the name around string Format.
constexpr TExportZeile kExporte[] = {
    {.Item = "ExpZaehlerOrig", .Name = 328, .Datentyp = 1, .Kriterien = "Einheit=9|vorhanden=0", .Format = 332,
     .Namensparameter = ".RefString"},
    {.Item = "ExpZaehlerKont", .Name = 329, .Datentyp = 1, .Kriterien = "Einheit=9|vorhanden=0", .Format = 333,
     .Namensparameter = ".RefString"},
    {.Item = "ExpDurchfluss", .Name = 330, .Datentyp = 3, .Kriterien = "Einheit=4|vorhanden=0", .Format = 334,
     .Namensparameter = ".RefString"},
};

} // namespace

TPB_Sumzaehler::TPB_Sumzaehler(int Nummer, const TSupvEdition& Edition)
    : fw::TZeilenBlock(name(Nummer, ""), fw::TextFormatiert(324, {Nummer}), fw::BearbeitungKeine),
      RefString(Zeile<fw::TParameter>(bauen(Nummer, Edition), ".RefString")),
      Einheitentyp(Zeile<fw::TAufzaehlParameter>(Eintraege, ".EINHEITENTYP")), Exporte(ExportListe(Eintraege)),
      nummer_(Nummer) {
    for (int i = 1; i <= 8; ++i) {
        const auto n = static_cast<std::size_t>(i - 1);
        const std::string s = std::to_string(i);
        Vorzeichen[n] = &Zeile<fw::TAufzaehlParameter>(Eintraege, ".VORZEICHEN" + s);
        Durchfluss[n] = &Zeile<fw::TImportParameter>(Eintraege, ".IMP_DURCHFLUSS" + s);
        Durchfluss[n]->OnInhaltGesetzt = [this](const std::string&) { VerknuepfungenPruefen(); };
        Zaehler[n] = &Zeile<fw::TImportParameter>(Eintraege, ".IMP_ZAEHLER" + s);
    }
    // The page of the block, its name and unit kind; the flows keep the default page.
    Registerseite = fw::LadeString(325);
    for (fw::TBasisParam* p : {static_cast<fw::TBasisParam*>(&RefString), static_cast<fw::TBasisParam*>(&Einheitentyp)})
        p->SetRegisterseite(Registerseite);
    HilfeKontext = 17;
    einheitenWerte();
    Einheitentyp.OnSetInhalt = [this](const std::string& t, bool& abgelehnt) {
        Einheitentyp.UngueltigPruefen(t, abgelehnt);
        // Only a kind the item will really take drops the links.
        if (abgelehnt || Einheitentyp.InhaltNachSetzen(t) == Einheitentyp.GetInhalt()) return;
        for (std::size_t i = 0; i < 8; ++i) {
            Durchfluss[i]->SetInhaltDirekt("0.0.0");
            Zaehler[i]->SetInhaltDirekt("0.0.0");
        }
        VerknuepfungenPruefen();
    };
    Einheitentyp.OnInhaltGesetzt = [this](const std::string&) { EinheitenSetzen(); };
    RefString.OnInhaltGesetzt = [this](const std::string& t) {
        if (t.empty()) RefString.SetInhalt(fw::TextFormatiert(324, {nummer_}));
    };
}

fw::TEintraege& TPB_Sumzaehler::bauen(int Nummer, const TSupvEdition& Edition) {
    const fw::TBauplan plan{.Block = Name, .Objekt = obj(Nummer), .Hilfe = 17};
    // The captions of the numbered rows carry their number.
    Eintraege.Parameterregel = [](const void* Zeile, fw::TParameter& p) {
        const auto& z = *static_cast<const TZeile*>(Zeile);
        if (!z.Zusatz) return;
        p.Bezeichnung = fw::TextFormatiert(z.Bezeichnung, {*static_cast<const int*>(z.Zusatz)});
        p.LangBezeichnung = p.Bezeichnung;
    };
    Eintraege.Bauen(Edition, plan, std::span(kZeilen));
    Eintraege.Parameterregel = nullptr;
    Eintraege.Exportname = [Nummer](const void* Zeile, int) {
        return fw::TextFormatiert(static_cast<const TExportZeile*>(Zeile)->Name, {Nummer});
    };
    Eintraege.Exportregel = [](const void* Zeile, int, fw::TExportwert& Wert) {
        Wert.SetBezeichnungsParameter(Wert.BezeichnungsParameter,
                                      fw::LadeString(static_cast<const TExportZeile*>(Zeile)->Format));
    };
    Eintraege.ExporteBauen(Edition, plan, std::span(kExporte));
    Eintraege.Exportname = nullptr;
    Eintraege.Exportregel = nullptr;
    return Eintraege;
}

void TPB_Sumzaehler::einheitenWerte() {
    Einheitentyp.WerteLoeschen();
    Einheitentyp.WertHinzufuegen("0=" + fw::LadeString(10005));
    Einheitentyp.WertHinzufuegen("1=" + fw::LadeString(10130));
    Einheitentyp.WertHinzufuegen("2=" + fw::EinheitText(fw::Daten().AktuelleLeistungsEinheit));
}

void TPB_Sumzaehler::EinheitenSetzen() {
    const std::string typ = Einheitentyp.GetInhalt();
    const int f = typ == "0" ? 4 : typ == "1" ? 48 : fw::Daten().AktuelleLeistungsEinheit;
    const int z = typ == "0" ? 9 : typ == "1" ? 47 : fw::Daten().AktuelleEnergieEinheit;
    for (std::size_t i = 0; i < 8; ++i) {
        Durchfluss[i]->MoeglicheInhalte = {"Datentyp=3", "Einheit=" + std::to_string(f)};
        Zaehler[i]->MoeglicheInhalte = {"Datentyp=1", "Einheit=" + std::to_string(z)};
    }
    const int einheiten[] = {z, z, f};
    for (std::size_t i = 0; i < Exporte.size(); ++i) {
        Exporte[i]->SetEinheit(einheiten[i]);
        Exporte[i]->Kriterien.SetKriterium("Einheit", std::to_string(einheiten[i]));
    }
    if (auto* m = Betrieblich(Modul())) m->StrukturGeaendert = true;
}

void TPB_Sumzaehler::VerknuepfungenPruefen() {
    bool eins = false;
    for (std::size_t i = 0; i < 8; ++i) {
        const bool v = Durchfluss[i]->IstVerknuepft();
        Zaehler[i]->SetSichtbar(v);
        Vorzeichen[i]->SetSichtbar(v);
        eins = eins || v;
    }
    VorhandenSetzen(Exporte, eins);
}

std::string TPB_Sumzaehler::GetBezeichnung() {
    return NamensBezeichnung(RefString, fw::TextFormatiert(324, {nummer_}));
}

void TPB_Sumzaehler::Aktualisieren() {
    fw::TZeilenBlock::Aktualisieren();
    EinheitenSetzen();
    VerknuepfungenPruefen();
}

void TPB_Sumzaehler::ChangeEinheit(int AlteEinheit, int NeueEinheit) {
    fw::TZeilenBlock::ChangeEinheit(AlteEinheit, NeueEinheit);
    einheitenWerte();
    if (Einheitentyp.GetInhalt() == "2") EinheitenSetzen();
}

std::string TPD_AlleSummenzaehler::GetBezeichnung() { return fw::LadeString(337); }

fw::TDruckEintraege TPD_AlleSummenzaehler::GetEintraege() {
    fw::TDruckEintraege e = fw::TDruckblock::GetEintraege();
    DruckbareAnhaengen<TPD_Summenzaehler>(e, 16);
    return e;
}

bool TPD_Summenzaehler::IstDruckbar() {
    auto* s = dynamic_cast<TPB_Sumzaehler*>(Block);
    return s && s->GetSichtbar() && s->Exporte.back()->Kriterien.GetWert("vorhanden") == "1";
}

std::string TPD_Summenzaehler::GetBezeichnung() {
    const std::string c = fw::TDruckblock::GetBezeichnung();
    auto* s = dynamic_cast<TPB_Sumzaehler*>(Block);
    if (!s) return c;
    const std::string typ = s->Einheitentyp.InhaltZuText(s->Einheitentyp.GetInhalt());
    return typ.empty() ? c : fw::TextFormatiert(339, {c, typ});
}

fw::TDruckEintraege TPD_Summenzaehler::GetEintraege() {
    fw::TDruckEintraege e = fw::TDruckblock::GetEintraege();
    auto* s = dynamic_cast<TPB_Sumzaehler*>(Block);
    if (!s) return e;
    for (std::size_t i = 0; i < 8; ++i) {
        fw::TDruckParameter vz(""), df(""), zl("");
        vz.Parameter = s->Vorzeichen[i];
        df.Parameter = s->Durchfluss[i];
        zl.Parameter = s->Zaehler[i];
        if (!s->Durchfluss[i]->IstVerknuepft()) continue;
        const std::string inhalt =
            s->Zaehler[i]->IstVerknuepft() ? fw::LadeString(338) + zl.GetInhalt() : std::string();
        e.push_back(freieZeile(vz.GetInhalt() + " " + df.GetInhalt(), inhalt));
    }
    return e;
}

} // namespace supvmod
