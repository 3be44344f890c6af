#include "plugins/basis/u_pb_widerstandseingang.h"

#include "plugins/basis/u_kanaltexte.h"

#include "framework/uparameter.h"

namespace basis {
namespace {

using enum TParamArt;

constexpr TKanalParamDef kParameter[] = {
    {.Schluessel = ".REFSTRING", .Art = Param, .Bezeichnung = 9, .Item = "RefString", .Bearbeitung = 1, .Hilfe = 3},
    {.Schluessel = ".ARBEITSWEISE", .Art = Aufzaehl, .Bezeichnung = 22, .Item = "Sample", .Bearbeitung = 3,
     .Werte = "1=@23|0=@24"},
    {.Schluessel = ".GRENZWERT_UNTEN", .Art = Einheit, .Bezeichnung = 28, .Item = "GrenzwertUnten",
     .Bearbeitung = 1, .Einheit = 27, .Sichtbar = false},
    {.Schluessel = ".GRENZWERT_OBEN", .Art = Einheit, .Bezeichnung = 29, .Item = "GrenzwertOben", .Bearbeitung = 1,
     .Einheit = 27, .Sichtbar = false},
    {.Schluessel = ".KENNLINIE", .Art = Aufzaehl, .Bezeichnung = 11, .Item = "Kennlinie", .Bearbeitung = 3,
     .Werte = "0=@12|1=@13"},
    {.Schluessel = ".STUETZPUNKT1_WERT", .Art = Einheit, .Bezeichnung = 15, .Item = "StuetzAMesswert",
     .Bearbeitung = 1, .Einheit = 3},
    {.Schluessel = ".STUETZPUNKT1_OHM", .Art = Einheit, .Bezeichnung = 1003, .Item = "StuetzAWiderstand",
     .Bearbeitung = 1, .Einheit = 27},
    {.Schluessel = ".STUETZPUNKT2_WERT", .Art = Einheit, .Bezeichnung = 16, .Item = "StuetzBMesswert",
     .Bearbeitung = 1, .Einheit = 3},
    {.Schluessel = ".STUETZPUNKT2_OHM", .Art = Einheit, .Bezeichnung = 1004, .Item = "StuetzBWiderstand",
     .Bearbeitung = 1, .Einheit = 27},
    {.Schluessel = ".STUETZPUNKT3_WERT", .Art = Einheit, .Bezeichnung = 17, .Item = "StuetzCMesswert",
     .Bearbeitung = 1, .Einheit = 3, .Sichtbar = false},
    // The third resistance is keyed like a current.
    {.Schluessel = ".STUETZPUNKT3_STROM", .Art = Einheit, .Bezeichnung = 1005, .Item = "StuetzCWiderstand",
     .Bearbeitung = 1, .Einheit = 27, .Sichtbar = false},
    {.Schluessel = ".SKALIERUNG", .Art = Aufzaehl, .Bezeichnung = 1006, .Item = "Skalierung", .Bearbeitung = 3,
     .Werte = "0,0=@71|0,005=@1007"},
};

constexpr TKanalExportDef kExporte[] = {
    {.Item = "Exp_Wert", .Name = 198, .Format = 0, .Kriterien = "Datentyp=3"},
    {.Item = "ExpGruppe", .Name = 1008, .Format = 0, .Kriterien = "Datentyp=7|Art=4",
     .Nur = &TKanalMerkmale::EingangsGruppen},
};

constexpr TKanalblockDef kDef = {.Kanaltyp = 7, .Parameter = kParameter, .Exporte = kExporte, .NamensReset = 198,
                                 .Gruppe = "ExpGruppe", .GruppeNur = &TKanalMerkmale::EingangsGruppen};

} // namespace

TPB_Widerstandseingang::TPB_Widerstandseingang(TPB_EAKarte* Karte_, int Kanal, int Platz)
    : TPB_Kanalart(Karte_, Kanal, Platz, kDef) {
    Elemente.P(".KENNLINIE")->OnInhaltGesetzt = [this](const std::string& t) { KennlinieGesetzt(t); };
}

void TPB_Widerstandseingang::Aktualisieren() {
    TPB_Kanalart::Aktualisieren();
    KennlinieGesetzt(Elemente.P(".KENNLINIE")->GetInhalt());
}

void TPB_Widerstandseingang::KennlinieGesetzt(const std::string& Text_) {
    DritterStuetzpunkt(Text_);
}

void TPB_Widerstandseingang::EichListeSammeln(fw::TStringListe& Liste, int SubListeId) {
    if (Kanalmerkmale().SubListeBetriebsart && Elemente.IstDatenpunkt("ExpGruppe", SubListeId))
        GruppenZeilen(Liste, KanalText(259), true);
    else
        BasisZeilen(Liste, SubListeId);
}

} // namespace basis
