#include "plugins/basis/u_pb_analogausgang.h"

#include "framework/ueinheitparameter.h"

namespace basis {
namespace {

using enum TParamArt;

constexpr TKanalParamDef kParameter[] = {
    {.Schluessel = ".REFSTRING", .Art = Param, .Bezeichnung = 9, .Item = "RefString", .Bearbeitung = 1, .Hilfe = 7},
    {.Schluessel = ".ERSATZWERT", .Art = Einheit, .Bezeichnung = 133, .Item = "Ersatzwert", .Bearbeitung = 1,
     .Hilfe = 5, .Einheit = 26, .Sichtbar = false},
    {.Schluessel = ".KENNLINIE", .Art = Aufzaehl, .Bezeichnung = 11, .Item = "Kennlinie", .Bearbeitung = 3,
     .Hilfe = 5, .Werte = "0=@12|1=@13"},
    {.Schluessel = ".STUETZPUNKT1_WERT", .Art = Einheit, .Bezeichnung = 15, .Item = "StuetzAMesswert",
     .Bearbeitung = 1, .Hilfe = 7},
    {.Schluessel = ".STUETZPUNKT1_STROM", .Art = Einheit, .Bezeichnung = 18, .Item = "StuetzAStrom",
     .Bearbeitung = 1, .Hilfe = 7, .Einheit = 26},
    {.Schluessel = ".STUETZPUNKT2_WERT", .Art = Einheit, .Bezeichnung = 16, .Item = "StuetzBMesswert",
     .Bearbeitung = 1, .Hilfe = 7},
    {.Schluessel = ".STUETZPUNKT2_STROM", .Art = Einheit, .Bezeichnung = 19, .Item = "StuetzBStrom",
     .Bearbeitung = 1, .Hilfe = 7, .Einheit = 26},
    {.Schluessel = ".STUETZPUNKT3_WERT", .Art = Einheit, .Bezeichnung = 17, .Item = "StuetzCMesswert",
     .Bearbeitung = 1, .Hilfe = 7, .Sichtbar = false},
    {.Schluessel = ".STUETZPUNKT3_STROM", .Art = Einheit, .Bezeichnung = 20, .Item = "StuetzCStrom",
     .Bearbeitung = 1, .Hilfe = 7, .Einheit = 26, .Sichtbar = false},
    {.Schluessel = ".BELEGUNG", .Art = Import, .Bezeichnung = 21, .Item = "Imp_Ausgabewert", .Bearbeitung = 4,
     .Hilfe = 7, .Kriterien = "Datentyp=3", .Ersatz = 104},
    {.Schluessel = ".H706", .Art = JaNein, .Bezeichnung = 115, .Item = "HinweisErzeugen", .Bearbeitung = 3,
     .Hilfe = 17},
    {.Schluessel = ".IMPMELDUNGAKTIV", .Art = Import, .Bezeichnung = 373, .Item = "Imp_MeldungAktiv",
     .Bearbeitung = 4, .Hilfe = 7, .Kriterien = "Datentyp=4", .Nur = &TKanalMerkmale::AusgangsBedingung},
    {.Schluessel = ".MELDUNGAKTIVINVERTIERT", .Art = JaNein, .Bezeichnung = 374, .Item = "MeldungAktivInv",
     .Bearbeitung = 3, .Hilfe = 7, .Nur = &TKanalMerkmale::AusgangsBedingung},
};

constexpr const char* kKinder[] = {
    ".REFSTRING", ".ERSATZWERT", ".KENNLINIE", ".STUETZPUNKT1_WERT", ".STUETZPUNKT1_STROM",
    ".STUETZPUNKT2_WERT", ".STUETZPUNKT2_STROM", ".STUETZPUNKT3_WERT", ".STUETZPUNKT3_STROM",
    ".H706", ".BELEGUNG", ".IMPMELDUNGAKTIV", ".MELDUNGAKTIVINVERTIERT",
};

constexpr TKanalblockDef kDef = {.Kanaltyp = 6, .Parameter = kParameter, .Exporte = {}, .Kinder = kKinder};

} // namespace

TPB_Analogausgang::TPB_Analogausgang(TPB_EAKarte* Karte_, int Kanal, int Platz)
    : TPB_Kanalart(Karte_, Kanal, Platz, kDef) {
    Elemente.P(".BELEGUNG")->OnInhaltGesetzt = [this](const std::string& t) { BelegungGesetzt(t); };
    Elemente.P(".KENNLINIE")->OnInhaltGesetzt = [this](const std::string& t) { KennlinieGesetzt(t); };
}

void TPB_Analogausgang::BelegungGesetzt(const std::string& Text_) {
    int einheit = 0;
    if (!LinkEinheit(Text_, einheit)) return;
    for (const char* s : {".STUETZPUNKT1_WERT", ".STUETZPUNKT2_WERT", ".STUETZPUNKT3_WERT"})
        Elemente.Einheit(s)->SetEinheit(einheit);
}

void TPB_Analogausgang::KennlinieGesetzt(const std::string& Text_) {
    DritterStuetzpunkt(Text_);
}

void TPB_Analogausgang::Aktualisieren() {
    TPB_Kanalart::Aktualisieren();
    BelegungGesetzt(Elemente.P(".BELEGUNG")->GetInhalt());
    KennlinieGesetzt(Elemente.P(".KENNLINIE")->GetInhalt());
}

} // namespace basis
