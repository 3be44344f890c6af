/*
 * Builds a pulse output channel and keeps two of its values derived from others. The pulse width
 * determines the highest frequency, and the unit of the linked counter determines the unit of the
 * pulse value. Hooks on .PULSBREITE and .BELEGUNG trigger these steps when a content is set.
 * Aktualisieren repeats both after the base class has refreshed, while ChangeEinheit repeats the
 * unit step alone.
 */
#include "plugins/basis/u_pb_impulsausgang.h"

#include "plugins/basis/u_kanaltexte.h"

#include "framework/ueinheitparameter.h"
#include "framework/uparaaufzaehl.h"
#include "framework/uparamitem.h"

#include <cmath>

namespace basis {
namespace {

using enum fw::TZeilenArt;

constexpr const char* kBelegungKriterien[] = {"Datentyp=1", "Komm=1", "Groesse=1007,1012,1005"};
constexpr TKanalZusatz kBelegungZusatz{.Ersatz = 103};
constexpr const char* kBelegung2Kriterien[] = {"Datentyp=1", "Komm=1"};

// .BELEGUNG stands here twice with different criteria. Nur and Ohne name the same feature, so an
// edition gets one of the two rows and a lookup by name stays unambiguous. The constructor relies
// on that row being there.
constexpr TKanalZeile kParameter[] = {
    {.Name = ".REFSTRING", .Art = Param, .Bezeichnung = 9, .Item = "RefString", .Hilfe = 6, .Bearbeitung = 1,
     .Rang = 0},
    {.Name = ".INVERTIERT", .Art = JaNein, .Bezeichnung = 67, .Item = "AktivLow", .Hilfe = 5, .Bearbeitung = 3,
     .Rang = 1},
    {.Name = ".CP", .Art = Einheit, .Bezeichnung = 132, .Item = "CP", .Einheit = 23, .Hilfe = 6,
     .Bearbeitung = 1, .Rang = 2},
    // Its widths are listed by the block.
    {.Name = ".PULSBREITE", .Art = Aufzaehl, .Bezeichnung = 69, .Item = "Pulsbreite", .Hilfe = 12, .Bearbeitung = 3,
     .Rang = 3},
    {.Name = ".MAXFREQUENZ", .Art = Einheit, .Bezeichnung = 72, .Item = "MaxFrequenz", .Einheit = 25, .Hilfe = 12,
     .Bearbeitung = 0, .Rang = 4},
    {.Name = ".H700", .Art = JaNein, .Bezeichnung = 116, .Item = "HinweisErzeugen", .Hilfe = 12, .Bearbeitung = 3,
     .Rang = 6},
    {.Name = ".BELEGUNG", .Art = Import, .Bezeichnung = 21, .Item = "Imp_Ausgabewert", .Hilfe = 6, .Bearbeitung = 4,
     .Rang = 5, .Kriterien = kBelegungKriterien, .Nur = &TKanalMerkmale::ImpulsausgangGroesse,
     .Zusatz = &kBelegungZusatz},
    {.Name = ".BELEGUNG", .Art = Import, .Bezeichnung = 21, .Item = "Imp_Ausgabewert", .Hilfe = 6, .Bearbeitung = 4,
     .Rang = 5, .Kriterien = kBelegung2Kriterien, .Ohne = &TKanalMerkmale::ImpulsausgangGroesse,
     .Zusatz = &kBelegungZusatz},
    {.Name = ".IMPMELDUNGAKTIV", .Art = Import, .Bezeichnung = 373, .Item = "Imp_MeldungAktiv", .Hilfe = 6,
     .Bearbeitung = 4, .Rang = 7, .Kriterien = KriterienMeldung, .Nur = &TKanalMerkmale::AusgangsBedingung},
    {.Name = ".MELDUNGAKTIVINVERTIERT", .Art = JaNein, .Bezeichnung = 374, .Item = "MeldungAktivInv", .Hilfe = 6,
     .Bearbeitung = 3, .Rang = 8, .Nur = &TKanalMerkmale::AusgangsBedingung},
};

constexpr TKanalblockDef kDef = {.Kanaltyp = 2, .Parameter = kParameter, .Exporte = {}};

// Counter unit -> unit of the pulse value.
struct TCpEinheit {
    int Zaehler, Cp;
    // Null for a pair that depends on no feature.
    TMerkmal Nur = nullptr;
};
// A linked counter with unit 9 gives the pulse value unit 23. Unit 47 is matched only in editions
// with ImpulsausgangLiter.
constexpr TCpEinheit kCpEinheiten[] = {
    {7, 200}, {9, 23}, {15, 201}, {19, 202}, {37, 203}, {42, 206}, {47, 207, &TKanalMerkmale::ImpulsausgangLiter},
};

// Gives 25 widths, from 20 to 500 ms in steps of 20.
constexpr int kBreiteSchritt = 20, kBreiteMax = 500;

} // namespace

// One period takes a pulse and a pause of equal length, hence twice the width. A width of 20 ms
// gives 1000 / 40 = 25 Hz. A width of 60 ms gives 8.33, which becomes 7.33 after the subtraction,
// is cut to 7 and returned as 8.
int MaxFrequenz(int PulsbreiteMs) {
    // Keeps zero out of the division below and maps negative widths to 0 too.
    if (PulsbreiteMs <= 0) return 0;
    // A fraction of 0.999 or more counts as the next integer.
    return static_cast<int>(std::trunc(1000.0 / (PulsbreiteMs * 2.0) - 0.999)) + 1;
}

TPB_Impulsausgang::TPB_Impulsausgang(const TBasisEdition& Edition, TPB_EAKarte* Karte_, int Kanal, int Platz)
    : TPB_Kanalart(Edition, Karte_, Kanal, Platz, kDef) {
    fw::TAufzaehlParameter* breite = Elemente.Aufzaehl(".PULSBREITE");
    // "<invalid>" equals the refusal text: 0 can be stored but not chosen.
    breite->WertHinzufuegen("0=" + KanalText(71));
    for (int w = kBreiteSchritt; w <= kBreiteMax; w += kBreiteSchritt)
        breite->WertHinzufuegen(std::to_string(w) + "=" + std::to_string(w) + " ms");
    breite->OnInhaltGesetzt = [this](const std::string& t) { PulsbreiteGesetzt(t); };
    Elemente.P(".BELEGUNG")->OnInhaltGesetzt = [this](const std::string& t) { BelegungGesetzt(t); };
}

// An empty or non-numeric text leaves the last frequency standing, whereas "0" sets it to "0".
// .MAXFREQUENZ is thus a result of the width: "60" writes "8".
void TPB_Impulsausgang::PulsbreiteGesetzt(const std::string& Text_) {
    if (Text_.empty()) return;
    std::int32_t breite = 0;
    if (!fw::TextZuInteger(Text_, breite)) return;
    Elemente.P(".MAXFREQUENZ")->SetInhalt(std::to_string(MaxFrequenz(breite)));
}

// Leaves the unit of .CP unchanged in three cases: the edition lacks the feature, LinkEinheit
// yields no unit for the text, or the counter's unit has no usable pair in the table. Without the
// feature .CP therefore keeps unit 23 from its row.
void TPB_Impulsausgang::BelegungGesetzt(const std::string& Text_) {
    if (!merkmale_.ImpulsausgangGroesse) return;
    int zaehler = 0;
    if (!LinkEinheit(Text_, zaehler)) return;
    for (const TCpEinheit& e : kCpEinheiten)
        if (e.Zaehler == zaehler && fw::ZeileVorhanden(merkmale_, e.Nur, TMerkmal{})) {
            Elemente.Einheit(".CP")->SetEinheit(e.Cp);
            return;
        }
}

void TPB_Impulsausgang::Aktualisieren() {
    // The base class goes first, so that both derivations work on refreshed contents.
    TPB_Kanalart::Aktualisieren();
    PulsbreiteGesetzt(Elemente.P(".PULSBREITE")->GetInhalt());
    BelegungGesetzt(Elemente.P(".BELEGUNG")->GetInhalt());
}

void TPB_Impulsausgang::ChangeEinheit(int AlteEinheit, int NeueEinheit) {
    TPB_Kanalart::ChangeEinheit(AlteEinheit, NeueEinheit);
    // The linked counter may now have another unit, so the pulse value's unit is looked up again.
    // The frequency does not depend on units and needs no update.
    BelegungGesetzt(Elemente.P(".BELEGUNG")->GetInhalt());
}

} // namespace basis
