/*
 * Describes the analog input's parameters and exports as tables and keeps the parts that depend on
 * each other in step. A chosen unit goes to both exports and to all support values, and the curve
 * choice controls the third support point. Edition features decide whether the input range is an
 * item-bound choice of the lower limit or a separate choice beside hidden limits. Aktualisieren
 * repeats the rules on the stored contents and then fixes the settings that the board does not
 * offer.
 */
#include "plugins/basis/u_pb_analogeingang.h"

#include "plugins/basis/u_kanaltexte.h"

#include "framework/ueinheiten.h"
#include "framework/ueinheitparameter.h"
#include "framework/uexportwert.h"
#include "framework/uparaaufzaehl.h"

namespace basis {
namespace {

using enum fw::TZeilenArt;

// The two board lists belong to the two .SAMPLE rows: with SampleAufOstrel the mode shows on 48
// and 55, without it only on 48.
constexpr TKanalZusatz kSampleZusatz{.Karten = "48,55"};
constexpr TKanalZusatz kSample2Zusatz{.Karten = "48"};
// These keys are the stored lower limit itself, 0 or 4, whereas the keys 0 and 1 of
// kGrenzwerteWerte only number the choices of a row bound to no item. The captions are the same.
constexpr fw::TWertZeile kGrenzwertUntenWerte[] = {{0, 26}, {4, 27}};
constexpr TKanalZusatz kGrenzwertUntenZusatz{.Karten = "50,53"};
constexpr fw::TWertZeile kGrenzwerteWerte[] = {{0, 26}, {1, 27}};
// Until the channel's name takes over, the caption comes from string 148; string 170 is the format
// used with the name.
constexpr TKanalZusatz kStuetzpunkt1WertZusatz{.Ersatz = 148, .Format = 170};
constexpr TKanalZusatz kStuetzpunkt2WertZusatz{.Ersatz = 149, .Format = 171};

// Two names appear twice, .SAMPLE and .GRENZWERT_UNTEN. Their rows test the same feature once with
// Nur and once with Ohne, so an edition has exactly one of each and a lookup by name stays
// unambiguous. Changing the condition of one row means changing its partner too.
constexpr TKanalZeile kParameter[] = {
    {.Name = ".REFSTRING", .Art = Param, .Bezeichnung = 9, .Item = "RefString", .Hilfe = 4, .Bearbeitung = 1,
     .Rang = 0},
    {.Name = ".SAMPLE", .Art = Aufzaehl, .Bezeichnung = 22, .Item = "Sample", .Hilfe = 5, .Bearbeitung = 3,
     .Rang = 1, .Werte = WerteSample, .Nur = &TKanalMerkmale::SampleAufOstrel, .Zusatz = &kSampleZusatz},
    {.Name = ".SAMPLE", .Art = Aufzaehl, .Bezeichnung = 22, .Item = "Sample", .Hilfe = 5, .Bearbeitung = 3,
     .Rang = 1, .Werte = WerteSample, .Ohne = &TKanalMerkmale::SampleAufOstrel, .Zusatz = &kSample2Zusatz},
    {.Name = ".GRENZWERT_UNTEN", .Art = Aufzaehl, .Bezeichnung = 25, .Item = "GrenzwertUnten", .Hilfe = 4,
     .Bearbeitung = 3, .Rang = 3, .Werte = kGrenzwertUntenWerte, .Ohne = &TKanalMerkmale::AnalogGrenzwerteAuswahl,
     .Zusatz = &kGrenzwertUntenZusatz},
    // The range as one choice of its own, bound to no item, and the lower
    // limit as a plain hidden value.
    {.Name = ".GRENZWERTE", .Art = Aufzaehl, .Bezeichnung = 25, .Item = nullptr, .Hilfe = 4, .Bearbeitung = 3,
     .Rang = 2, .Werte = kGrenzwerteWerte, .Nur = &TKanalMerkmale::AnalogGrenzwerteAuswahl},
    {.Name = ".GRENZWERT_UNTEN", .Art = Einheit, .Bezeichnung = 28, .Item = "GrenzwertUnten", .Einheit = 26,
     .Hilfe = 4, .Bearbeitung = 1, .Sichtbar = false, .Rang = 3, .Nur = &TKanalMerkmale::AnalogGrenzwerteAuswahl},
    {.Name = ".GRENZWERT_OBEN", .Art = Einheit, .Bezeichnung = 29, .Item = "GrenzwertOben", .Einheit = 26, .Hilfe = 4,
     .Bearbeitung = 1, .Sichtbar = false, .Rang = 4},
    // Its values are the offered units, listed by the block.
    {.Name = ".EINHEIT", .Art = Aufzaehl, .Bezeichnung = 14, .Item = "Exp_Wert", .Hilfe = 4, .Bearbeitung = 3,
     .Rang = 6, .Attribut = "Einheit"},
    {.Name = ".KENNLINIE", .Art = Aufzaehl, .Bezeichnung = 11, .Item = "Kennlinie", .Hilfe = 5, .Bearbeitung = 3,
     .Rang = 5, .Werte = WerteKennlinie},
    {.Name = ".STUETZPUNKT1_WERT", .Art = Einheit, .Bezeichnung = 15, .Item = "StuetzAMesswert", .Hilfe = 4,
     .Bearbeitung = 1, .Rang = 7, .Zusatz = &kStuetzpunkt1WertZusatz},
    {.Name = ".STUETZPUNKT1_STROM", .Art = Einheit, .Bezeichnung = 18, .Item = "StuetzAStrom", .Einheit = 26,
     .Hilfe = 4, .Bearbeitung = 1, .Rang = 8},
    {.Name = ".STUETZPUNKT2_WERT", .Art = Einheit, .Bezeichnung = 16, .Item = "StuetzBMesswert", .Hilfe = 4,
     .Bearbeitung = 1, .Rang = 9, .Zusatz = &kStuetzpunkt2WertZusatz},
    {.Name = ".STUETZPUNKT2_STROM", .Art = Einheit, .Bezeichnung = 19, .Item = "StuetzBStrom", .Einheit = 26,
     .Hilfe = 4, .Bearbeitung = 1, .Rang = 10},
    {.Name = ".STUETZPUNKT3_WERT", .Art = Einheit, .Bezeichnung = 17, .Item = "StuetzCMesswert", .Hilfe = 4,
     .Bearbeitung = 1, .Sichtbar = false, .Rang = 11},
    {.Name = ".STUETZPUNKT3_STROM", .Art = Einheit, .Bezeichnung = 20, .Item = "StuetzCStrom", .Einheit = 26,
     .Hilfe = 4, .Bearbeitung = 1, .Sichtbar = false, .Rang = 12},
};

// Neither export has an edition condition, which is why EinheitGesetzt uses both without a null
// test.
constexpr TKanalExport kExporte[] = {
    {.Item = "Exp_Wert", .Name = 30, .Datentyp = 3, .Namensparameter = Kanalname},
    {.Item = "ExpGruppe", .Name = 204, .Datentyp = 7, .Kriterien = "Art=4", .Namensparameter = Kanalname},
};

// An emptied name is replaced by string 193. ExpGruppe is created in every edition, but it answers
// the sub-list question only with AnalogSubListe.
constexpr TKanalblockDef kDef = {.Kanaltyp = 5, .Parameter = kParameter, .Exporte = kExporte, .NamensReset = 193,
                                 .Gruppe = "ExpGruppe", .GruppeNur = &TKanalMerkmale::AnalogSubListe};

} // namespace

TPB_Analogeingang::TPB_Analogeingang(const TBasisEdition& Edition, TPB_EAKarte* Karte_, int Kanal, int Platz)
    : TPB_Kanalart(Edition, Karte_, Kanal, Platz, kDef) {
    // The units are listed before the handlers are attached, so filling the list cannot set off
    // the unit rule.
    fw::EinheitenAuflisten(*Elemente.Aufzaehl(".EINHEIT"));
    Elemente.P(".EINHEIT")->OnInhaltGesetzt = [this](const std::string& t) { EinheitGesetzt(t); };
    Elemente.P(".KENNLINIE")->OnInhaltGesetzt = [this](const std::string& t) { KennlinieGesetzt(t); };
    // Where the range is its own choice, the operating mode shows on every board.
    if (merkmale_.AnalogGrenzwerteAuswahl) Elemente.P(".SAMPLE")->SetSichtbar(true);
}

void TPB_Analogeingang::EinheitGesetzt(const std::string& Text_) {
    const int einheit = Zahl(Text_);
    for (const char* item : {"Exp_Wert", "ExpGruppe"}) {
        fw::TExportwert* e = Elemente.Export(item);
        e->Aufloesen();
        e->SetEinheit(einheit);
    }
    // The third value gets the unit even while it is hidden, so it is already right when the curve
    // changes to "1".
    for (const char* s : {".STUETZPUNKT1_WERT", ".STUETZPUNKT2_WERT", ".STUETZPUNKT3_WERT"})
        Elemente.Einheit(s)->SetEinheit(einheit);
}

void TPB_Analogeingang::KennlinieGesetzt(const std::string& Text_) {
    DritterStuetzpunkt(Text_);
}

void TPB_Analogeingang::Aktualisieren() {
    TPB_Kanalart::Aktualisieren();
    EinheitGesetzt(Elemente.P(".EINHEIT")->GetInhalt());
    KennlinieGesetzt(Elemente.P(".KENNLINIE")->GetInhalt());
    // Boards without these settings always sample and always use 4..20 mA.
    // Where the range is its own choice nothing depends on the board and the
    // hidden limits keep their values.
    if (merkmale_.AnalogGrenzwerteAuswahl) return;
    // Visibility stands for "the board offers this setting". On board 50 .SAMPLE is hidden and
    // becomes "1", while .GRENZWERT_UNTEN is visible and keeps the user's choice; without a card
    // (code "0") both are set.
    if (fw::TParameter* p = Elemente.P(".SAMPLE"); !p->GetSichtbar()) p->SetInhalt("1");
    if (fw::TParameter* p = Elemente.P(".GRENZWERT_UNTEN"); !p->GetSichtbar()) p->SetInhalt("4");
}

void TPB_Analogeingang::ChangeEinheit(int AlteEinheit, int NeueEinheit) {
    TPB_Kanalart::ChangeEinheit(AlteEinheit, NeueEinheit);
    // Listed again only after the base has handled the unit change, and only in editions with
    // AnalogSubListe.
    if (merkmale_.AnalogSubListe) fw::EinheitenAuflisten(*Elemente.Aufzaehl(".EINHEIT"));
}

void TPB_Analogeingang::EichListeSammeln(fw::TStringListe& Liste, int SubListeId) {
    // Both conditions are needed for the group's own list with the operating mode line; any other
    // id, or an edition without the feature, gets the base's lines.
    if (merkmale_.SubListeBetriebsart && IstDatenpunkt(Elemente, "ExpGruppe", SubListeId))
        GruppenZeilen(Liste, KanalText(259), true);
    else
        BasisZeilen(Liste, SubListeId);
}

} // namespace basis
