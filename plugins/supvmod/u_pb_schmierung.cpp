/*
 * Builds the parameters, imports and exports of one numbered lubrication unit and keeps what is
 * shown in step with their contents. Hooks on two imports, the cycle and the switch-off lead into
 * one visibility rule; the switch-off adds the presence of the exports and a structure change
 * reported to the module. An update of the block runs the same rules around the base update. The
 * print blocks reach the unit through a checked cast and follow its visibility.
 */
#include "u_pb_schmierung.h"

#include "u_umw_betrieblich.h"

#include "u_pd_meldungen.h"

#include "framework/ustrings.h"

namespace supvmod {
namespace {

// Gives both the block name and the object name of the items, so unit 2 yields Schmierung2 and,
// through name, Schmierung2.IMP_QB.
std::string obj(int n) { return "Schmierung" + std::to_string(n); }
std::string name(int n, const char* s) { return obj(n) + s; }

// Cycle in days and its string.
constexpr int kZyklen[][2] = {{0, 354},  {1, 355},  {2, 356},  {3, 357},  {4, 358},   {5, 359},   {6, 360},
                              {7, 361},  {14, 362}, {28, 363}, {56, 364}, {84, 365}, {182, 394}, {364, 395}};

} // namespace

// Inactive is constructed in either case; without the switch-off it gets an empty item name and
// GetKinder leaves it out.
TPB_Schmierung::TPB_Schmierung(int Nummer, bool MitAbschaltung)
    : fw::TParameterBlock(obj(Nummer), fw::TextFormatiert(345, {Nummer}), fw::BearbeitungKeine),
      Inactive(name(Nummer, ".INACTIVE"), fw::LadeString(397), obj(Nummer), MitAbschaltung ? "Inactive" : "", "Inhalt"),
      RefString(name(Nummer, ".REFSTRING"), fw::LadeString(347), fw::BearbeitungEdit, obj(Nummer), "RefString", "Inhalt"),
      ImpQb(name(Nummer, ".IMP_QB"), fw::LadeString(348), obj(Nummer), "ImpQb", "Inhalt"),
      ImpV(name(Nummer, ".IMP_V"), fw::LadeString(349), obj(Nummer), "ImpV", "Inhalt"),
      ImpOelfuellstand(name(Nummer, ".IMP_OELFUELLSTAND"), fw::LadeString(350), obj(Nummer), "ImpOelfuellstand", "Inhalt"),
      ImpUeberdruck(name(Nummer, ".IMP_UEBERDRUCK"), fw::LadeString(351), obj(Nummer), "ImpUeberdruck", "Inhalt"),
      ImpOelvolumen(name(Nummer, ".IMP_OEL_VOLUMEN"), fw::LadeString(352), obj(Nummer), "ImpOelvolumen", "Inhalt"),
      KalZyklus(name(Nummer, ".KAL_ZYKLUS"), fw::LadeString(353), obj(Nummer), "KalZyklus", "Inhalt"),
      KalWochentag(name(Nummer, ".KAL_WOCHENTAG"), fw::LadeString(366), obj(Nummer), "KalWochentag", "Inhalt"),
      KalUhrzeit(name(Nummer, ".KAL_UHRZEIT"), fw::LadeString(375), 24, fw::BearbeitungEdit, obj(Nummer), "KalUhrzeit",
                 "Inhalt"),
      Volumen(name(Nummer, ".VOLUMEN"), fw::LadeString(376), 9, fw::BearbeitungEdit, obj(Nummer), "Volumen", "Inhalt"),
      QbMin(name(Nummer, ".QBMIN"), fw::LadeString(377), 4, fw::BearbeitungEdit, obj(Nummer), "Qbmin", "Inhalt"),
      Hubanzahl(name(Nummer, ".HUBANZAHL"), fw::LadeString(378), fw::BearbeitungEdit, obj(Nummer), "Hubanzahl", "Inhalt"),
      HubAktiv(name(Nummer, ".HUBAKTIV"), fw::LadeString(379), 30, fw::BearbeitungEdit, obj(Nummer), "HubAktivDauer",
               "Inhalt"),
      HubInaktiv(name(Nummer, ".HUBINAKTIV"), fw::LadeString(380), 30, fw::BearbeitungEdit, obj(Nummer),
                 "HubInaktivDauer", "Inhalt"),
      HubAbweichungMax(name(Nummer, ".HUBABWEICHUNG_MAX"), fw::LadeString(381), fw::BearbeitungEdit, obj(Nummer),
                       "HubAbweichungMax", "Inhalt"),
      DeltaMaxHalten(name(Nummer, ".DELTAMAX_HALTEN"), fw::LadeString(382), obj(Nummer), "HubDeltaMax_MldHalten", "Inhalt"),
      FuellstandHalten(name(Nummer, ".FUELLSTAND_HALTEN"), fw::LadeString(383), obj(Nummer), "OelFuellstand_MldHalten",
                       "Inhalt"),
      UeberdruckHalten(name(Nummer, ".UEBERDRUCK_HALTEN"), fw::LadeString(384), obj(Nummer), "Ueberdruck_MldHalten",
                       "Inhalt"),
      StoerungHalten(name(Nummer, ".STOERUNG_HALTEN"), fw::LadeString(392), obj(Nummer), "Stoerung_MldHalten", "Inhalt"),
      nummer_(Nummer), mitAbschaltung_(MitAbschaltung) {
    SetRegisterseite(fw::LadeString(346));
    HilfeKontext = 19;
    // GetKinder depends on mitAbschaltung_, which the initialiser list has already set here.
    // Inactive is skipped and keeps the help context it was made with.
    for (auto* p : GetKinder())
        if (p != &Inactive) p->HilfeKontext = 19;
    ImpQb.MoeglicheInhalte = {"Datentyp=3", "Einheit=4"};
    ImpV.MoeglicheInhalte = {"Datentyp=1", "Einheit=9"};
    ImpOelfuellstand.MoeglicheInhalte = {"Datentyp=4"};
    ImpUeberdruck.MoeglicheInhalte = {"Datentyp=4"};
    ImpOelvolumen.MoeglicheInhalte = {"Datentyp=1"};
    // The stored value is the number of days and not a list position: 14 days become "14=" plus
    // string 362. sichtbarkeitsRegel calculates with that number.
    for (const auto& z : kZyklen) KalZyklus.WertHinzufuegen(std::to_string(z[0]) + "=" + fw::LadeString(z[1]));
    // Values 1 to 7 take strings 368 to 374.
    for (int t = 1; t <= 7; ++t) KalWochentag.WertHinzufuegen(std::to_string(t) + "=" + fw::LadeString(367 + t));
    // The switch-off needs the wider rule because it affects the exports as well as the rows.
    Inactive.OnInhaltGesetzt = [this](const std::string&) { abschaltRegel(); };
    // Of the five imports these two decide whether other rows, Volumen and QbMin, are shown.
    for (auto* p : {&ImpQb, &ImpV}) p->OnInhaltGesetzt = [this](const std::string&) { sichtbarkeitsRegel(); };
    KalZyklus.OnInhaltGesetzt = [this](const std::string&) { sichtbarkeitsRegel(); };
    struct TDP {
        const char* Item;
        int Format;
    };
    constexpr TDP kDPs[] = {{"ExpHubansteuerung", 385},   {"ExpMldHubDeltaMax", 386}, {"ExpMldOelFuellstand", 387},
                            {"ExpMldUeberdruck", 388},    {"ExpMldZyklusAktiv", 389}, {"ExpStoerung", 391}};
    // The export name is filled with the block's caption as it stands now; RefString and the
    // unfilled format are passed along with it.
    for (const auto& dp : kDPs)
        ExportAnlegen(Exporte, fw::TextFormatiert(dp.Format, {Bezeichnung}), obj(Nummer), dp.Item, 4, &RefString,
                      fw::LadeString(dp.Format));
}

// The constructor and sichtbarkeitsRegel walk this list, so a parameter missing here gets neither
// help context nor visibility from them.
fw::TParamListe TPB_Schmierung::GetKinder() {
    fw::TParamListe l;
    if (mitAbschaltung_) l.push_back(&Inactive);
    for (fw::TBasisParam* p : std::initializer_list<fw::TBasisParam*>{
             &RefString, &ImpQb, &ImpV, &ImpOelfuellstand, &ImpUeberdruck, &ImpOelvolumen, &KalZyklus, &KalWochentag,
             &KalUhrzeit, &Volumen, &QbMin, &Hubanzahl, &HubAktiv, &HubInaktiv, &HubAbweichungMax, &DeltaMaxHalten,
             &FuellstandHalten, &UeberdruckHalten, &StoerungHalten})
        l.push_back(p);
    return l;
}

// Without the switch-off the unit counts as on, whatever Inactive contains.
bool TPB_Schmierung::aus() { return mitAbschaltung_ && Inactive.GetInhalt() == "1"; }

// Sets the listed rows to the on state first and then narrows four of them, so the general loop
// has to stay ahead of the single settings. Inactive is exempt, otherwise a unit switched off
// could not be switched on again from its own row.
void TPB_Schmierung::sichtbarkeitsRegel() {
    const bool an = !aus();
    for (fw::TBasisParam* p : GetKinder())
        if (p != &Inactive) p->SetSichtbar(an);
    const std::string zyklus = KalZyklus.GetInhalt();
    const auto tage = Ganzzahl(zyklus);
    // A weekday makes sense for whole weeks: 14 % 7 is 0 and shows the row, 5 hides it. Zero needs
    // its own test because 0 % 7 is 0 too, and a content that gives no number hides the row.
    KalWochentag.SetSichtbar(an && zyklus != "0" && tage && *tage % 7 == 0);
    KalUhrzeit.SetSichtbar(an && zyklus != "0");
    // Either import is enough for the volume, while the minimum flow below depends on ImpQb alone.
    Volumen.SetSichtbar(an && (ImpV.IstVerknuepft() || ImpQb.IstVerknuepft()));
    QbMin.SetSichtbar(an && ImpQb.IstVerknuepft());
}

// Runs after a change of Inactive and, in builds with the switch-off, at the end of Aktualisieren.
void TPB_Schmierung::abschaltRegel() {
    sichtbarkeitsRegel();
    // The exports need both a visible block and a unit that is switched on.
    VorhandenSetzen(Exporte, GetSichtbar() && !aus());
    if (auto* m = Betrieblich(Modul())) m->StrukturGeaendert = true;
}

std::string TPB_Schmierung::GetBezeichnung() {
    return NamensBezeichnung(RefString, fw::TextFormatiert(345, {nummer_}));
}

// The visibility rule runs before and after the base update. With the switch-off the second run
// also renews the exports; without it their presence is left as Einblenden set it.
void TPB_Schmierung::Aktualisieren() {
    sichtbarkeitsRegel();
    fw::TParameterBlock::Aktualisieren();
    GetBezeichnung();
    if (mitAbschaltung_) abschaltRegel();
    else sichtbarkeitsRegel();
}

void TPB_Schmierung::Einblenden(bool Wert) {
    SetSichtbar(Wert);
    // Asks GetSichtbar again instead of using Wert, and a unit switched off stays without exports
    // even when its block is shown.
    VorhandenSetzen(Exporte, GetSichtbar() && !aus());
}

std::string TPD_AlleSchmierungen::GetBezeichnung() { return fw::LadeString(390); }

// Adds the print blocks for unit numbers up to 3 to the entries of the base class.
fw::TDruckEintraege TPD_AlleSchmierungen::GetEintraege() {
    fw::TDruckEintraege e = fw::TDruckblock::GetEintraege();
    DruckbareAnhaengen<TPD_Schmierung>(e, 3);
    return e;
}

// A missing block or one of another type fails the cast and is not printed. A unit switched off
// but still visible remains printable.
bool TPD_Schmierung::IstDruckbar() {
    auto* s = dynamic_cast<TPB_Schmierung*>(Block);
    return s && s->GetSichtbar();
}

// Takes the base entries and passes them through a filter for the reference name.
fw::TDruckEintraege TPD_Schmierung::GetEintraege() {
    fw::TDruckEintraege e = fw::TDruckblock::GetEintraege();
    fw::EintraegeOhne(e, "REFSTRING");
    return e;
}

} // namespace supvmod
