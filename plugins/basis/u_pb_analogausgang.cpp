/*
 * Describes the analog output's parameters as a table and adds two rules that react to content. A
 * new link in .BELEGUNG passes its unit to the support values, and the curve choice shows or hides
 * the third support point. The constructor attaches both rules once the base has built the rows,
 * and Aktualisieren applies them again to the stored contents.
 */
#include "plugins/basis/u_pb_analogausgang.h"

#include "framework/ueinheitparameter.h"

namespace basis {
namespace {

using enum fw::TZeilenArt;

constexpr const char* kBelegungKriterien[] = {"Datentyp=3"};
constexpr TKanalZusatz kBelegungZusatz{.Ersatz = 104};

// The row order is the display order and Rang the creation order: .BELEGUNG stands after .H706 but
// is created before it (9 against 10). Rows the handlers use carry no edition condition, so their
// lookups are not tested for null.
constexpr TKanalZeile kParameter[] = {
    {.Name = ".REFSTRING", .Art = Param, .Bezeichnung = 9, .Item = "RefString", .Hilfe = 7, .Bearbeitung = 1,
     .Rang = 0},
    {.Name = ".ERSATZWERT", .Art = Einheit, .Bezeichnung = 133, .Item = "Ersatzwert", .Einheit = 26, .Hilfe = 5,
     .Bearbeitung = 1, .Sichtbar = false, .Rang = 1},
    {.Name = ".KENNLINIE", .Art = Aufzaehl, .Bezeichnung = 11, .Item = "Kennlinie", .Hilfe = 5, .Bearbeitung = 3,
     .Rang = 2, .Werte = WerteKennlinie},
    {.Name = ".STUETZPUNKT1_WERT", .Art = Einheit, .Bezeichnung = 15, .Item = "StuetzAMesswert", .Hilfe = 7,
     .Bearbeitung = 1, .Rang = 3},
    {.Name = ".STUETZPUNKT1_STROM", .Art = Einheit, .Bezeichnung = 18, .Item = "StuetzAStrom", .Einheit = 26,
     .Hilfe = 7, .Bearbeitung = 1, .Rang = 4},
    {.Name = ".STUETZPUNKT2_WERT", .Art = Einheit, .Bezeichnung = 16, .Item = "StuetzBMesswert", .Hilfe = 7,
     .Bearbeitung = 1, .Rang = 5},
    {.Name = ".STUETZPUNKT2_STROM", .Art = Einheit, .Bezeichnung = 19, .Item = "StuetzBStrom", .Einheit = 26,
     .Hilfe = 7, .Bearbeitung = 1, .Rang = 6},
    {.Name = ".STUETZPUNKT3_WERT", .Art = Einheit, .Bezeichnung = 17, .Item = "StuetzCMesswert", .Hilfe = 7,
     .Bearbeitung = 1, .Sichtbar = false, .Rang = 7},
    {.Name = ".STUETZPUNKT3_STROM", .Art = Einheit, .Bezeichnung = 20, .Item = "StuetzCStrom", .Einheit = 26,
     .Hilfe = 7, .Bearbeitung = 1, .Sichtbar = false, .Rang = 8},
    {.Name = ".H706", .Art = JaNein, .Bezeichnung = 115, .Item = "HinweisErzeugen", .Hilfe = 17, .Bearbeitung = 3,
     .Rang = 10},
    {.Name = ".BELEGUNG", .Art = Import, .Bezeichnung = 21, .Item = "Imp_Ausgabewert", .Hilfe = 7, .Bearbeitung = 4,
     .Rang = 9, .Kriterien = kBelegungKriterien, .Zusatz = &kBelegungZusatz},
    {.Name = ".IMPMELDUNGAKTIV", .Art = Import, .Bezeichnung = 373, .Item = "Imp_MeldungAktiv", .Hilfe = 7,
     .Bearbeitung = 4, .Rang = 11, .Kriterien = KriterienMeldung, .Nur = &TKanalMerkmale::AusgangsBedingung},
    {.Name = ".MELDUNGAKTIVINVERTIERT", .Art = JaNein, .Bezeichnung = 374, .Item = "MeldungAktivInv", .Hilfe = 7,
     .Bearbeitung = 3, .Rang = 12, .Nur = &TKanalMerkmale::AusgangsBedingung},
};

// Without NamensReset an emptied name stays empty, and without Gruppe the sub-list question goes
// straight to the base.
constexpr TKanalblockDef kDef = {.Kanaltyp = 6, .Parameter = kParameter, .Exporte = {}};

} // namespace

TPB_Analogausgang::TPB_Analogausgang(const TBasisEdition& Edition, TPB_EAKarte* Karte_, int Kanal, int Platz)
    : TPB_Kanalart(Edition, Karte_, Kanal, Platz, kDef) {
    Elemente.P(".BELEGUNG")->OnInhaltGesetzt = [this](const std::string& t) { BelegungGesetzt(t); };
    Elemente.P(".KENNLINIE")->OnInhaltGesetzt = [this](const std::string& t) { KennlinieGesetzt(t); };
}

void TPB_Analogausgang::BelegungGesetzt(const std::string& Text_) {
    int einheit = 0;
    // A text without a unit code, such as that of a removed link, leaves the last units in place.
    // The currents are not touched and keep the unit from their rows.
    if (!LinkEinheit(Text_, einheit)) return;
    for (const char* s : {".STUETZPUNKT1_WERT", ".STUETZPUNKT2_WERT", ".STUETZPUNKT3_WERT"})
        Elemente.Einheit(s)->SetEinheit(einheit);
}

void TPB_Analogausgang::KennlinieGesetzt(const std::string& Text_) {
    DritterStuetzpunkt(Text_);
}

void TPB_Analogausgang::Aktualisieren() {
    // The base goes first; the two rules then bring units and visibility in line with the contents
    // without waiting for an edit.
    TPB_Kanalart::Aktualisieren();
    BelegungGesetzt(Elemente.P(".BELEGUNG")->GetInhalt());
    KennlinieGesetzt(Elemente.P(".KENNLINIE")->GetInhalt());
}

} // namespace basis
