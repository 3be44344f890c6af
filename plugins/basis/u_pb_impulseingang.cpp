#include "plugins/basis/u_pb_impulseingang.h"

#include "plugins/basis/u_pb_eakarte.h"
#include "plugins/basis/u_texte.h"

#include "framework/data.h"
#include "framework/ueinheiten.h"
#include "framework/ueinheitparameter.h"
#include "framework/uexportwert.h"
#include "framework/upara_JaNein.h"
#include "framework/uparaaufzaehl.h"

namespace basis {
namespace {

constexpr int kHilfe = 2;

// Counter unit -> unit of the pulse value and of the flow export (0: the
// module's current power unit).
struct TZaehlerEinheit {
    int Zaehler, Cp, Durchfluss;
};
constexpr TZaehlerEinheit kEinheiten[] = {
    {9, 23, 4}, {7, 200, 0}, {15, 201, 0}, {19, 202, 0}, {42, 206, 0}, {37, 203, 38}, {47, 207, 48},
};

std::string einheitZeile(int code) { return std::to_string(code) + "=" + fw::EinheitText(code); }

} // namespace

TPB_Impulseingang::TPB_Impulseingang(const TBasisEdition& Edition, TPB_EAKarte* Karte_, int Kanal, int Platz)
    : TPB_EAKanal(Edition, Karte_, Kanal, Platz, 1) {
    const std::string o = ObjektName();
    const std::string n = Name;
    const int s = Kartenplatz, c = Kanalnummer + 1;
    const std::string code = Karte ? Karte->KlassenCode() : std::string("0");

    RefString = std::make_unique<fw::TParameter>(n + ".REFSTRING", Text(9), fw::BearbeitungEdit, o, "RefString", "Inhalt");
    RefString->HilfeKontext = kHilfe;
    RefString->OnInhaltGesetzt = [this](const std::string& t) { RefStringGeaendert(t); };

    Invertiert = std::make_unique<fw::TJaNeinParameter>(n + ".INVERTIERT", Text(67), o, "AktivLow", "Inhalt");

    HF = std::make_unique<fw::TAufzaehlParameter>(n + ".HF", Text(73), o, "HF", "Inhalt");
    HF->WertHinzufuegen("0=" + Text(101));
    HF->WertHinzufuegen("1=" + Text(102));
    HF->LangBezeichnung = TextFormatiert(119, {s, c});
    HF->SetBezeichnungsParameter(RefString.get(), Text(120));
    HF->SetSichtbar(code != "50");
    HF->HilfeKontext = kHilfe;

    Kabelbruch = std::make_unique<fw::TJaNeinParameter>(n + ".KABELBRUCH", Text(298), o, "Kabelbruch", "Inhalt");
    Kabelbruch->SetSichtbar(code == "55" || code == "56");
    Kabelbruch->HilfeKontext = kHilfe;

    Einheit = std::make_unique<fw::TAufzaehlParameter>(n + ".EINHEIT", Text(14), o, "Exp_Zaehlwert", "Einheit");
    Einheit->OnInhaltGesetzt = [this](const std::string& t) { EinheitGeaendert(t); };
    Einheit->HilfeKontext = kHilfe;
    einheitenListeBauen();

    CP = std::make_unique<fw::TEinheitParameter>(n + ".CP", Text(68), 23, fw::BearbeitungEdit, o, "CP", "Inhalt");
    CP->LangBezeichnung = TextFormatiert(108, {s, c});
    CP->SetBezeichnungsParameter(RefString.get(), Text(118));
    CP->HilfeKontext = kHilfe;

    Speisung = std::make_unique<fw::TAufzaehlParameter>(n + ".SPEISUNG", Text(74), o, "Namur", "Inhalt");
    Speisung->WertHinzufuegen("1=" + Text(75));
    Speisung->WertHinzufuegen("0=" + Text(76));
    Speisung->SetSichtbar(false);

    ExpZaehlwert = std::make_unique<fw::TExportwert>(TextFormatiert(78, {s, c}), o, "Exp_Zaehlwert");
    ExpZaehlwert->Kriterien.SetKriterium("Datentyp", "1");
    ExpZaehlwert->Kriterien.SetKriterium("Komm", "1");
    ExpZaehlwert->SetBezeichnungsParameter(RefString.get(), Text(150));

    ExpBelastung = std::make_unique<fw::TExportwert>(TextFormatiert(79, {s, c}), o, "Exp_Belastung");
    ExpBelastung->Kriterien.SetKriterium("Datentyp", "3");
    ExpBelastung->SetBezeichnungsParameter(RefString.get(), Text(151));

    ExpGruppe = std::make_unique<fw::TExportwert>(TextFormatiert(205, {s, c}), o, "ExpGruppe");
    ExpGruppe->Kriterien.SetKriterium("Datentyp", "7");
    ExpGruppe->Kriterien.SetKriterium("Art", "7");
    ExpGruppe->Kriterien.SetKriterium("Gebertyp", "0");
    ExpGruppe->SetBezeichnungsParameter(RefString.get(), "%s");
}

TPB_Impulseingang::~TPB_Impulseingang() = default;

fw::TParamListe TPB_Impulseingang::GetKinder() {
    fw::TParamListe kinder = TPB_EAKanal::GetKinder();
    for (fw::TBasisParam* p : std::initializer_list<fw::TBasisParam*>{
             RefString.get(), Invertiert.get(), HF.get(), Einheit.get(), CP.get(), Speisung.get(), Kabelbruch.get()})
        kinder.push_back(p);
    return kinder;
}

void TPB_Impulseingang::Aktualisieren() {
    TPB_EAKanal::Aktualisieren();
    ExpZaehlwert->Aufloesen();
    EinheitGeaendert(std::to_string(ExpZaehlwert->GetEinheit()));
}

void TPB_Impulseingang::ChangeEinheit(int AlteEinheit, int NeueEinheit) {
    TPB_EAKanal::ChangeEinheit(AlteEinheit, NeueEinheit);
    einheitenListeBauen();
    EinheitGeaendert(Einheit->GetInhalt());
}

bool TPB_Impulseingang::IstSubListe(int SubListeId) {
    ExpGruppe->Aufloesen();
    if (ExpGruppe->Item && SubListeId == ExpGruppe->GetDPId()) return true;
    return TPB_EAKanal::IstSubListe(SubListeId);
}

void TPB_Impulseingang::einheitenListeBauen() {
    Einheit->WerteLoeschen();
    Einheit->WertHinzufuegen(einheitZeile(9));
    const int energie = fw::Daten().AktuelleEnergieEinheit;
    if (energie == 7 || energie == 15 || energie == 19 || energie == 42) Einheit->WertHinzufuegen(einheitZeile(energie));
    Einheit->WertHinzufuegen(einheitZeile(37));
    Einheit->WertHinzufuegen(einheitZeile(47));
}

void TPB_Impulseingang::EinheitGeaendert(const std::string& Text_) {
    const int zaehler = Zahl(Text_);
    for (const TZaehlerEinheit& e : kEinheiten) {
        if (e.Zaehler != zaehler) continue;
        CP->SetEinheit(e.Cp);
        ExpZaehlwert->SetEinheit(e.Zaehler);
        ExpBelastung->SetEinheit(e.Durchfluss ? e.Durchfluss : fw::Daten().AktuelleLeistungsEinheit);
        ExpGruppe->SetEinheit(e.Zaehler);
        break;
    }
    ExpZaehlwert->Aufloesen();
}

void TPB_Impulseingang::RefStringGeaendert(const std::string& Text_) {
    if (!Text_.empty()) return;
    RefString->SetInhalt(TextFormatiert(192, {Kartenplatz, Kanalnummer + 1}));
}

} // namespace basis
