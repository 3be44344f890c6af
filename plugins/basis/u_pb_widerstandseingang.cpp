/*
 * Describes a resistance input channel as constant tables and leaves building and general
 * behaviour to TPB_Kanalart. What is added here is the third support point, which depends on the
 * chosen characteristic curve, and the group's own lines in the calibration list. The curve is
 * evaluated both when it is edited and in Aktualisieren.
 */
#include "plugins/basis/u_pb_widerstandseingang.h"

#include "plugins/basis/u_kanaltexte.h"

#include "framework/uparameter.h"

namespace basis {
namespace {

using enum fw::TZeilenArt;

// The contents are decimal texts with a comma, not integers, so they are given through the row's
// Zusatz instead of Werte.
constexpr TDezimalwert kSkalierungWerte[] = {{"0,0", 71}, {"0,005", 1007}};
constexpr TKanalZusatz kSkalierungZusatz{.Dezimalwerte = kSkalierungWerte};

// Both rows of the third support point start hidden; KennlinieGesetzt hands the curve on to
// DritterStuetzpunkt. The constructor and Aktualisieren find the curve by the key .KENNLINIE.
constexpr TKanalZeile kParameter[] = {
    {.Name = ".REFSTRING", .Art = Param, .Bezeichnung = 9, .Item = "RefString", .Hilfe = 3, .Bearbeitung = 1},
    {.Name = ".ARBEITSWEISE", .Art = Aufzaehl, .Bezeichnung = 22, .Item = "Sample", .Bearbeitung = 3,
     .Werte = WerteSample},
    {.Name = ".GRENZWERT_UNTEN", .Art = Einheit, .Bezeichnung = 28, .Item = "GrenzwertUnten", .Einheit = 27,
     .Bearbeitung = 1, .Sichtbar = false},
    {.Name = ".GRENZWERT_OBEN", .Art = Einheit, .Bezeichnung = 29, .Item = "GrenzwertOben", .Einheit = 27,
     .Bearbeitung = 1, .Sichtbar = false},
    {.Name = ".KENNLINIE", .Art = Aufzaehl, .Bezeichnung = 11, .Item = "Kennlinie", .Bearbeitung = 3,
     .Werte = WerteKennlinie},
    {.Name = ".STUETZPUNKT1_WERT", .Art = Einheit, .Bezeichnung = 15, .Item = "StuetzAMesswert", .Einheit = 3,
     .Bearbeitung = 1},
    {.Name = ".STUETZPUNKT1_OHM", .Art = Einheit, .Bezeichnung = 1003, .Item = "StuetzAWiderstand", .Einheit = 27,
     .Bearbeitung = 1},
    {.Name = ".STUETZPUNKT2_WERT", .Art = Einheit, .Bezeichnung = 16, .Item = "StuetzBMesswert", .Einheit = 3,
     .Bearbeitung = 1},
    {.Name = ".STUETZPUNKT2_OHM", .Art = Einheit, .Bezeichnung = 1004, .Item = "StuetzBWiderstand", .Einheit = 27,
     .Bearbeitung = 1},
    {.Name = ".STUETZPUNKT3_WERT", .Art = Einheit, .Bezeichnung = 17, .Item = "StuetzCMesswert", .Einheit = 3,
     .Bearbeitung = 1, .Sichtbar = false},
    // The third resistance is keyed like a current.
    {.Name = ".STUETZPUNKT3_STROM", .Art = Einheit, .Bezeichnung = 1005, .Item = "StuetzCWiderstand", .Einheit = 27,
     .Bearbeitung = 1, .Sichtbar = false},
    {.Name = ".SKALIERUNG", .Art = Aufzaehl, .Bezeichnung = 1006, .Item = "Skalierung", .Bearbeitung = 3,
     .Zusatz = &kSkalierungZusatz},
};

// Both exports take their name from the channel name. The group export exists only with the
// EingangsGruppen feature.
constexpr TKanalExport kExporte[] = {
    {.Item = "Exp_Wert", .Name = 198, .Datentyp = 3, .Namensparameter = Kanalname},
    {.Item = "ExpGruppe", .Name = 1008, .Datentyp = 7, .Kriterien = "Art=4", .Namensparameter = Kanalname,
     .Nur = &TKanalMerkmale::EingangsGruppen},
};

// GruppeNur repeats the condition of the ExpGruppe row, so the group is named only where its
// export is built. NamensReset matches the caption number of Exp_Wert.
constexpr TKanalblockDef kDef = {.Kanaltyp = 7, .Parameter = kParameter, .Exporte = kExporte, .NamensReset = 198,
                                 .Gruppe = "ExpGruppe", .GruppeNur = &TKanalMerkmale::EingangsGruppen};

} // namespace

TPB_Widerstandseingang::TPB_Widerstandseingang(const TBasisEdition& Edition, TPB_EAKarte* Karte_, int Kanal, int Platz)
    : TPB_Kanalart(Edition, Karte_, Kanal, Platz, kDef) {
    // The base constructor has to run first, because it receives the table from which .KENNLINIE
    // comes.
    Elemente.P(".KENNLINIE")->OnInhaltGesetzt = [this](const std::string& t) { KennlinieGesetzt(t); };
}

// Applies the curve explicitly, so the third point matches the current content even when no edit
// has fired the hook.
void TPB_Widerstandseingang::Aktualisieren() {
    TPB_Kanalart::Aktualisieren();
    KennlinieGesetzt(Elemente.P(".KENNLINIE")->GetInhalt());
}

void TPB_Widerstandseingang::KennlinieGesetzt(const std::string& Text_) {
    DritterStuetzpunkt(Text_);
}

void TPB_Widerstandseingang::EichListeSammeln(fw::TStringListe& Liste, int SubListeId) {
    // The feature flag is tested first; without it the data point is not looked up, and a group's
    // sub-list goes to BasisZeilen like the others.
    if (merkmale_.SubListeBetriebsart && IstDatenpunkt(Elemente, "ExpGruppe", SubListeId))
        GruppenZeilen(Liste, KanalText(259), true);
    else
        BasisZeilen(Liste, SubListeId);
}

} // namespace basis
