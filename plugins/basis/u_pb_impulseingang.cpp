/*
 * Builds a pulse input channel in which one counter unit governs the pulse value and three
 * exports. A choice in .EINHEIT reaches EinheitGeaendert through a hook, and a table supplies the
 * matching units. Aktualisieren takes the unit from the counter export instead of the selection.
 * ChangeEinheit first rebuilds the list of choices and then applies the current selection again.
 */
#include "plugins/basis/u_pb_impulseingang.h"

#include "plugins/basis/u_pb_eakarte.h"
#include "plugins/basis/u_texte.h"

#include "framework/data.h"
#include "framework/ueinheiten.h"
#include "framework/ueinheitparameter.h"
#include "framework/uexportwert.h"
#include "framework/uparaaufzaehl.h"

namespace basis {
namespace {

// Counter unit -> unit of the pulse value and of the flow export (0: the
// module's current power unit).
struct TZaehlerEinheit {
    int Zaehler, Cp, Durchfluss;
};
// Counter unit 9 gives pulse value unit 23 and flow unit 4. Counter unit 7 gives 200, and its flow
// follows the current power unit.
constexpr TZaehlerEinheit kEinheiten[] = {
    {9, 23, 4}, {7, 200, 0}, {15, 201, 0}, {19, 202, 0}, {42, 206, 0}, {37, 203, 38}, {47, 207, 48},
};

// Produces the "value=text" form in which the enumeration's entries are added.
std::string einheitZeile(int code) { return std::to_string(code) + "=" + fw::EinheitText(code); }

using enum fw::TZeilenArt;

constexpr fw::TWertZeile kArbeitsweisen[] = {{0, 101}, {1, 102}};
constexpr fw::TWertZeile kSpeisungen[] = {{1, 75}, {0, 76}};
// The operating mode and the pulse value fall back to captions with the slot
// and channel; the cable break shows on the boards that detect it.
constexpr TKanalZusatz kHF{.Ersatz = 119, .Format = 120};
constexpr TKanalZusatz kCP{.Ersatz = 108, .Format = 118};
constexpr TKanalZusatz kKabelbruch{.Karten = "55,56"};

// .CP starts with unit 23, which is the pulse value unit that kEinheiten pairs with counter unit
// 9. .EINHEIT is bound to the attribute "Einheit" of the counter export's item.
constexpr TKanalZeile kZeilen[] = {
    {.Name = ".REFSTRING", .Art = Param, .Bezeichnung = 9, .Item = "RefString", .Hilfe = 2},
    {.Name = ".INVERTIERT", .Art = JaNein, .Bezeichnung = 67, .Item = "AktivLow", .Rang = 1},
    {.Name = ".HF", .Art = Aufzaehl, .Bezeichnung = 73, .Item = "HF", .Hilfe = 2, .Rang = 2, .Werte = kArbeitsweisen,
     .Zusatz = &kHF},
    {.Name = ".EINHEIT", .Art = Aufzaehl, .Bezeichnung = 14, .Item = "Exp_Zaehlwert", .Hilfe = 2, .Rang = 4,
     .Attribut = "Einheit"},
    {.Name = ".CP", .Art = Einheit, .Bezeichnung = 68, .Item = "CP", .Einheit = 23, .Hilfe = 2, .Rang = 5,
     .Zusatz = &kCP},
    {.Name = ".SPEISUNG", .Art = Aufzaehl, .Bezeichnung = 74, .Item = "Namur", .Sichtbar = false, .Rang = 6,
     .Werte = kSpeisungen},
    {.Name = ".KABELBRUCH", .Art = JaNein, .Bezeichnung = 298, .Item = "Kabelbruch", .Hilfe = 2, .Rang = 3,
     .Zusatz = &kKabelbruch},
};

constexpr TKanalExport kExporte[] = {
    {.Item = "Exp_Zaehlwert", .Name = 78, .Datentyp = 1, .Kriterien = "Komm=1", .Format = 150,
     .Namensparameter = Kanalname},
    {.Item = "Exp_Belastung", .Name = 79, .Datentyp = 3, .Format = 151, .Namensparameter = Kanalname},
    {.Item = "ExpGruppe", .Name = 205, .Datentyp = 7, .Kriterien = "Art=7|Gebertyp=0", .Namensparameter = Kanalname},
};

// The group answers its sub list itself (an unbound one never).
constexpr TKanalblockDef kImpulseingang{.Kanaltyp = 1, .Parameter = kZeilen, .Exporte = kExporte, .NamensReset = 192};

} // namespace

TPB_Impulseingang::TPB_Impulseingang(const TBasisEdition& Edition, TPB_EAKarte* Karte_, int Kanal, int Platz)
    : TPB_Kanalart(Edition, Karte_, Kanal, Platz, kImpulseingang) {
    const std::string code = Karte ? Karte->KlassenCode() : std::string("0");
    // The operating mode is hidden on class code "50". Without a card the code is "0" and the row
    // stays visible.
    Elemente.Sichtbar(".HF", code != "50");
    Einheit = Elemente.Aufzaehl(".EINHEIT");
    // EinheitGeaendert works through CP and the export pointers, so no unit may be set before they
    // are assigned below.
    Einheit->OnInhaltGesetzt = [this](const std::string& t) { EinheitGeaendert(t); };
    einheitenListeBauen();
    CP = Elemente.Einheit(".CP");
    ExpZaehlwert = Elemente.Export("Exp_Zaehlwert");
    ExpBelastung = Elemente.Export("Exp_Belastung");
    ExpGruppe = Elemente.Export("ExpGruppe");
}

TPB_Impulseingang::~TPB_Impulseingang() = default;

void TPB_Impulseingang::Aktualisieren() {
    TPB_Kanalart::Aktualisieren();
    // Resolved first, because the unit read next is that of the export.
    ExpZaehlwert->Aufloesen();
    EinheitGeaendert(std::to_string(ExpZaehlwert->GetEinheit()));
}

void TPB_Impulseingang::ChangeEinheit(int AlteEinheit, int NeueEinheit) {
    TPB_Kanalart::ChangeEinheit(AlteEinheit, NeueEinheit);
    // The list depends on the current energy unit and must be rebuilt before the selection is
    // applied.
    einheitenListeBauen();
    EinheitGeaendert(Einheit->GetInhalt());
}

// An export without an item falls through to the base class. That call names TPB_EAKanal directly,
// so an override in TPB_Kanalart would be bypassed.
bool TPB_Impulseingang::IstSubListe(int SubListeId) {
    ExpGruppe->Aufloesen();
    if (ExpGruppe->Item && SubListeId == ExpGruppe->GetDPId()) return true;
    return TPB_EAKanal::IstSubListe(SubListeId);
}

void TPB_Impulseingang::einheitenListeBauen() {
    // Without clearing, each change of units would append the choices once more.
    Einheit->WerteLoeschen();
    Einheit->WertHinzufuegen(einheitZeile(9));
    const int energie = fw::Daten().AktuelleEnergieEinheit;
    // These four energy units are the ones whose flow unit is 0 in kEinheiten. With another energy
    // unit the list keeps just the three fixed choices 9, 37 and 47.
    if (energie == 7 || energie == 15 || energie == 19 || energie == 42) Einheit->WertHinzufuegen(einheitZeile(energie));
    Einheit->WertHinzufuegen(einheitZeile(37));
    Einheit->WertHinzufuegen(einheitZeile(47));
}

// A unit missing from the table changes none of the units; only the final resolve still runs. For
// "37" the pulse value gets 203, the counter and the group get 37, and the flow gets 38.
void TPB_Impulseingang::EinheitGeaendert(const std::string& Text_) {
    const int zaehler = Zahl(Text_);
    for (const TZaehlerEinheit& e : kEinheiten) {
        if (e.Zaehler != zaehler) continue;
        CP->SetEinheit(e.Cp);
        ExpZaehlwert->SetEinheit(e.Zaehler);
        // The power unit is read at the time of the call, so a later change takes effect only when
        // this method runs again, as ChangeEinheit sees to.
        ExpBelastung->SetEinheit(e.Durchfluss ? e.Durchfluss : fw::Daten().AktuelleLeistungsEinheit);
        ExpGruppe->SetEinheit(e.Zaehler);
        break;
    }
    ExpZaehlwert->Aufloesen();
}

} // namespace basis
