#include "u_pb_schmierung.h"

#include "u_umw_betrieblich.h"

#include "u_pd_meldungen.h"

#include "framework/ustrings.h"

namespace supvmod {
namespace {

std::string obj(int n) { return "Schmierung" + std::to_string(n); }

using enum fw::TZeilenArt;
using E = TSupvEdition;

// Cycle in days and its string.
constexpr fw::TWertZeile kZyklen[] = {{0, 354},  {1, 355},  {2, 356},  {3, 357},  {4, 358},   {5, 359},   {6, 360},
                                      {7, 361},  {14, 362}, {28, 363}, {56, 364}, {84, 365}, {182, 394}, {364, 395}};
constexpr fw::TWertZeile kWochentage[] = {{1, 368}, {2, 369}, {3, 370}, {4, 371}, {5, 372}, {6, 373}, {7, 374}};

constexpr const char* const kQb[] = {"Datentyp=3", "Einheit=4"};
constexpr const char* const kV[] = {"Datentyp=1", "Einheit=9"};
constexpr const char* const kMeldung[] = {"Datentyp=4"};
constexpr const char* const kZaehler[] = {"Datentyp=1"};

constexpr TZeile kSchmierung[] = {
    {.Name = ".INACTIVE", .Art = JaNein, .Bezeichnung = 397, .Item = "Inactive", .Nur = &E::SchmierungMitAbschaltung},
    {.Name = ".INACTIVE", .Art = JaNein, .Bezeichnung = 397, .Ohne = &E::SchmierungMitAbschaltung,
     .Zusatz = &kUngelistet},
    {.Name = ".REFSTRING", .Art = Param, .Bezeichnung = 347, .Item = "RefString", .Hilfe = 19},
    {.Name = ".IMP_QB", .Art = Import, .Bezeichnung = 348, .Item = "ImpQb", .Hilfe = 19, .Kriterien = kQb},
    {.Name = ".IMP_V", .Art = Import, .Bezeichnung = 349, .Item = "ImpV", .Hilfe = 19, .Kriterien = kV},
    {.Name = ".IMP_OELFUELLSTAND", .Art = Import, .Bezeichnung = 350, .Item = "ImpOelfuellstand", .Hilfe = 19,
     .Kriterien = kMeldung},
    {.Name = ".IMP_UEBERDRUCK", .Art = Import, .Bezeichnung = 351, .Item = "ImpUeberdruck", .Hilfe = 19,
     .Kriterien = kMeldung},
    {.Name = ".IMP_OEL_VOLUMEN", .Art = Import, .Bezeichnung = 352, .Item = "ImpOelvolumen", .Hilfe = 19,
     .Kriterien = kZaehler},
    {.Name = ".KAL_ZYKLUS", .Art = Aufzaehl, .Bezeichnung = 353, .Item = "KalZyklus", .Hilfe = 19, .Werte = kZyklen},
    {.Name = ".KAL_WOCHENTAG", .Art = Aufzaehl, .Bezeichnung = 366, .Item = "KalWochentag", .Hilfe = 19,
     .Werte = kWochentage},
    {.Name = ".KAL_UHRZEIT", .Art = Einheit, .Bezeichnung = 375, .Item = "KalUhrzeit", .Einheit = 24, .Hilfe = 19},
    {.Name = ".VOLUMEN", .Art = Einheit, .Bezeichnung = 376, .Item = "Volumen", .Einheit = 9, .Hilfe = 19},
    {.Name = ".QBMIN", .Art = Einheit, .Bezeichnung = 377, .Item = "Qbmin", .Einheit = 4, .Hilfe = 19},
    {.Name = ".HUBANZAHL", .Art = Param, .Bezeichnung = 378, .Item = "Hubanzahl", .Hilfe = 19},
    {.Name = ".HUBAKTIV", .Art = Einheit, .Bezeichnung = 379, .Item = "HubAktivDauer", .Einheit = 30, .Hilfe = 19},
    {.Name = ".HUBINAKTIV", .Art = Einheit, .Bezeichnung = 380, .Item = "HubInaktivDauer", .Einheit = 30, .Hilfe = 19},
    {.Name = ".HUBABWEICHUNG_MAX", .Art = Param, .Bezeichnung = 381, .Item = "HubAbweichungMax", .Hilfe = 19},
    {.Name = ".DELTAMAX_HALTEN", .Art = JaNein, .Bezeichnung = 382, .Item = "HubDeltaMax_MldHalten", .Hilfe = 19},
    {.Name = ".FUELLSTAND_HALTEN", .Art = JaNein, .Bezeichnung = 383, .Item = "OelFuellstand_MldHalten", .Hilfe = 19},
    {.Name = ".UEBERDRUCK_HALTEN", .Art = JaNein, .Bezeichnung = 384, .Item = "Ueberdruck_MldHalten", .Hilfe = 19},
    {.Name = ".STOERUNG_HALTEN", .Art = JaNein, .Bezeichnung = 392, .Item = "Stoerung_MldHalten", .Hilfe = 19},
};
// Names: string Format with the block's caption; listed under the name.
constexpr TExportZeile kExporte[] = {
    {.Item = "ExpHubansteuerung", .Datentyp = 4, .Format = 385, .Namensparameter = ".REFSTRING"},
    {.Item = "ExpMldHubDeltaMax", .Datentyp = 4, .Format = 386, .Namensparameter = ".REFSTRING"},
    {.Item = "ExpMldOelFuellstand", .Datentyp = 4, .Format = 387, .Namensparameter = ".REFSTRING"},
    {.Item = "ExpMldUeberdruck", .Datentyp = 4, .Format = 388, .Namensparameter = ".REFSTRING"},
    {.Item = "ExpMldZyklusAktiv", .Datentyp = 4, .Format = 389, .Namensparameter = ".REFSTRING"},
    {.Item = "ExpStoerung", .Datentyp = 4, .Format = 391, .Namensparameter = ".REFSTRING"},
};

} // namespace

TPB_Schmierung::TPB_Schmierung(int Nummer, const TSupvEdition& Edition)
    : TSupvZeilenBlock(obj(Nummer), fw::TextFormatiert(345, {Nummer}), fw::BearbeitungKeine),
      Inactive(Zeile<fw::TJaNeinParameter>(bauen(Nummer, Edition), ".INACTIVE")),
      RefString(Zeile<fw::TParameter>(Eintraege, ".REFSTRING")),
      ImpQb(Zeile<fw::TImportParameter>(Eintraege, ".IMP_QB")), ImpV(Zeile<fw::TImportParameter>(Eintraege, ".IMP_V")),
      ImpOelfuellstand(Zeile<fw::TImportParameter>(Eintraege, ".IMP_OELFUELLSTAND")),
      ImpUeberdruck(Zeile<fw::TImportParameter>(Eintraege, ".IMP_UEBERDRUCK")),
      ImpOelvolumen(Zeile<fw::TImportParameter>(Eintraege, ".IMP_OEL_VOLUMEN")),
      KalZyklus(Zeile<fw::TAufzaehlParameter>(Eintraege, ".KAL_ZYKLUS")),
      KalWochentag(Zeile<fw::TAufzaehlParameter>(Eintraege, ".KAL_WOCHENTAG")),
      KalUhrzeit(Zeile<fw::TEinheitParameter>(Eintraege, ".KAL_UHRZEIT")),
      Volumen(Zeile<fw::TEinheitParameter>(Eintraege, ".VOLUMEN")),
      QbMin(Zeile<fw::TEinheitParameter>(Eintraege, ".QBMIN")),
      Hubanzahl(Zeile<fw::TParameter>(Eintraege, ".HUBANZAHL")),
      HubAktiv(Zeile<fw::TEinheitParameter>(Eintraege, ".HUBAKTIV")),
      HubInaktiv(Zeile<fw::TEinheitParameter>(Eintraege, ".HUBINAKTIV")),
      HubAbweichungMax(Zeile<fw::TParameter>(Eintraege, ".HUBABWEICHUNG_MAX")),
      DeltaMaxHalten(Zeile<fw::TJaNeinParameter>(Eintraege, ".DELTAMAX_HALTEN")),
      FuellstandHalten(Zeile<fw::TJaNeinParameter>(Eintraege, ".FUELLSTAND_HALTEN")),
      UeberdruckHalten(Zeile<fw::TJaNeinParameter>(Eintraege, ".UEBERDRUCK_HALTEN")),
      StoerungHalten(Zeile<fw::TJaNeinParameter>(Eintraege, ".STOERUNG_HALTEN")), Exporte(ExportListe(Eintraege)),
      nummer_(Nummer), mitAbschaltung_(Edition.SchmierungMitAbschaltung) {
    SetRegisterseite(fw::LadeString(346));
    HilfeKontext = 19;
    Inactive.OnInhaltGesetzt = [this](const std::string&) { abschaltRegel(); };
    for (auto* p : {&ImpQb, &ImpV}) p->OnInhaltGesetzt = [this](const std::string&) { sichtbarkeitsRegel(); };
    KalZyklus.OnInhaltGesetzt = [this](const std::string&) { sichtbarkeitsRegel(); };
}

fw::TEintraege& TPB_Schmierung::bauen(int Nummer, const TSupvEdition& Edition) {
    const fw::TBauplan plan{.Block = Name, .Objekt = obj(Nummer)};
    ZeilenBauen(Edition, plan, kSchmierung);
    FormatExporte(Eintraege, Bezeichnung);
    Eintraege.ExporteBauen(Edition, plan, std::span(kExporte));
    Eintraege.Exportname = nullptr;
    Eintraege.Exportregel = nullptr;
    return Eintraege;
}

bool TPB_Schmierung::aus() { return mitAbschaltung_ && Inactive.GetInhalt() == "1"; }

void TPB_Schmierung::sichtbarkeitsRegel() {
    const bool an = !aus();
    for (fw::TBasisParam* p : GetKinder())
        if (p != &Inactive) p->SetSichtbar(an);
    const std::string zyklus = KalZyklus.GetInhalt();
    const auto tage = Ganzzahl(zyklus);
    KalWochentag.SetSichtbar(an && zyklus != "0" && tage && *tage % 7 == 0);
    KalUhrzeit.SetSichtbar(an && zyklus != "0");
    Volumen.SetSichtbar(an && (ImpV.IstVerknuepft() || ImpQb.IstVerknuepft()));
    QbMin.SetSichtbar(an && ImpQb.IstVerknuepft());
}

void TPB_Schmierung::abschaltRegel() {
    sichtbarkeitsRegel();
    VorhandenSetzen(Exporte, GetSichtbar() && !aus());
    if (auto* m = Betrieblich(Modul())) m->StrukturGeaendert = true;
}

std::string TPB_Schmierung::GetBezeichnung() {
    return NamensBezeichnung(RefString, fw::TextFormatiert(345, {nummer_}));
}

void TPB_Schmierung::Aktualisieren() {
    sichtbarkeitsRegel();
    fw::TZeilenBlock::Aktualisieren();
    GetBezeichnung();
    if (mitAbschaltung_) abschaltRegel();
    else sichtbarkeitsRegel();
}

void TPB_Schmierung::Einblenden(bool Wert) {
    SetSichtbar(Wert);
    VorhandenSetzen(Exporte, GetSichtbar() && !aus());
}

std::string TPD_AlleSchmierungen::GetBezeichnung() { return fw::LadeString(390); }

fw::TDruckEintraege TPD_AlleSchmierungen::GetEintraege() {
    fw::TDruckEintraege e = fw::TDruckblock::GetEintraege();
    DruckbareAnhaengen<TPD_Schmierung>(e, 3);
    return e;
}

bool TPD_Schmierung::IstDruckbar() {
    auto* s = dynamic_cast<TPB_Schmierung*>(Block);
    return s && s->GetSichtbar();
}

fw::TDruckEintraege TPD_Schmierung::GetEintraege() {
    fw::TDruckEintraege e = fw::TDruckblock::GetEintraege();
    fw::EintraegeOhne(e, "REFSTRING");
    return e;
}

} // namespace supvmod
