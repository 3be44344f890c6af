#include "plugins/basis/u_pb_analogeingang.h"

#include "plugins/basis/u_kanaltexte.h"

#include "framework/ueinheiten.h"
#include "framework/ueinheitparameter.h"
#include "framework/uexportwert.h"
#include "framework/uparaaufzaehl.h"

namespace basis {
namespace {

using enum TParamArt;

constexpr TKanalParamDef kParameter[] = {
    {.Schluessel = ".REFSTRING", .Art = Param, .Bezeichnung = 9, .Item = "RefString", .Bearbeitung = 1, .Hilfe = 4},
    {.Schluessel = ".SAMPLE", .Art = Aufzaehl, .Bezeichnung = 22, .Item = "Sample", .Bearbeitung = 3, .Hilfe = 5,
     .Werte = "1=@23|0=@24", .Karten = "48,55", .Nur = &TKanalMerkmale::SampleAufOstrel},
    {.Schluessel = ".SAMPLE", .Art = Aufzaehl, .Bezeichnung = 22, .Item = "Sample", .Bearbeitung = 3, .Hilfe = 5,
     .Werte = "1=@23|0=@24", .Karten = "48", .Ohne = &TKanalMerkmale::SampleAufOstrel},
    {.Schluessel = ".GRENZWERT_UNTEN", .Art = Aufzaehl, .Bezeichnung = 25, .Item = "GrenzwertUnten",
     .Bearbeitung = 3, .Hilfe = 4, .Werte = "0=@26|4=@27", .Karten = "50,53",
     .Ohne = &TKanalMerkmale::AnalogGrenzwerteAuswahl},
    // The range as one choice of its own, bound to no item, and the lower
    // limit as a plain hidden value.
    {.Schluessel = ".GRENZWERTE", .Art = Aufzaehl, .Bezeichnung = 25, .Item = nullptr, .Bearbeitung = 3,
     .Hilfe = 4, .Werte = "0=@26|1=@27", .Nur = &TKanalMerkmale::AnalogGrenzwerteAuswahl},
    {.Schluessel = ".GRENZWERT_UNTEN", .Art = Einheit, .Bezeichnung = 28, .Item = "GrenzwertUnten",
     .Bearbeitung = 1, .Hilfe = 4, .Einheit = 26, .Sichtbar = false, .Nur = &TKanalMerkmale::AnalogGrenzwerteAuswahl},
    {.Schluessel = ".GRENZWERT_OBEN", .Art = Einheit, .Bezeichnung = 29, .Item = "GrenzwertOben", .Bearbeitung = 1,
     .Hilfe = 4, .Einheit = 26, .Sichtbar = false},
    {.Schluessel = ".KENNLINIE", .Art = Aufzaehl, .Bezeichnung = 11, .Item = "Kennlinie", .Bearbeitung = 3,
     .Hilfe = 5, .Werte = "0=@12|1=@13"},
    // Its values are the offered units, listed by the block.
    {.Schluessel = ".EINHEIT", .Art = Aufzaehl, .Bezeichnung = 14, .Item = "Exp_Wert", .Bearbeitung = 3,
     .Hilfe = 4, .Attribut = "Einheit"},
    {.Schluessel = ".STUETZPUNKT1_WERT", .Art = Einheit, .Bezeichnung = 15, .Item = "StuetzAMesswert",
     .Bearbeitung = 1, .Hilfe = 4, .Ersatz = 148, .Format = 170},
    {.Schluessel = ".STUETZPUNKT1_STROM", .Art = Einheit, .Bezeichnung = 18, .Item = "StuetzAStrom",
     .Bearbeitung = 1, .Hilfe = 4, .Einheit = 26},
    {.Schluessel = ".STUETZPUNKT2_WERT", .Art = Einheit, .Bezeichnung = 16, .Item = "StuetzBMesswert",
     .Bearbeitung = 1, .Hilfe = 4, .Ersatz = 149, .Format = 171},
    {.Schluessel = ".STUETZPUNKT2_STROM", .Art = Einheit, .Bezeichnung = 19, .Item = "StuetzBStrom",
     .Bearbeitung = 1, .Hilfe = 4, .Einheit = 26},
    {.Schluessel = ".STUETZPUNKT3_WERT", .Art = Einheit, .Bezeichnung = 17, .Item = "StuetzCMesswert",
     .Bearbeitung = 1, .Hilfe = 4, .Sichtbar = false},
    {.Schluessel = ".STUETZPUNKT3_STROM", .Art = Einheit, .Bezeichnung = 20, .Item = "StuetzCStrom",
     .Bearbeitung = 1, .Hilfe = 4, .Einheit = 26, .Sichtbar = false},
};

constexpr TKanalExportDef kExporte[] = {
    {.Item = "Exp_Wert", .Name = 30, .Format = 0, .Kriterien = "Datentyp=3"},
    {.Item = "ExpGruppe", .Name = 204, .Format = 0, .Kriterien = "Datentyp=7|Art=4"},
};

constexpr const char* kKinder[] = {
    ".REFSTRING", ".SAMPLE", ".GRENZWERTE", ".GRENZWERT_UNTEN", ".GRENZWERT_OBEN", ".EINHEIT", ".KENNLINIE",
    ".STUETZPUNKT1_WERT", ".STUETZPUNKT1_STROM", ".STUETZPUNKT2_WERT", ".STUETZPUNKT2_STROM",
    ".STUETZPUNKT3_WERT", ".STUETZPUNKT3_STROM",
};

constexpr TKanalblockDef kDef = {.Kanaltyp = 5, .Parameter = kParameter, .Exporte = kExporte, .NamensReset = 193,
                                 .Kinder = kKinder, .Gruppe = "ExpGruppe",
                                 .GruppeNur = &TKanalMerkmale::AnalogSubListe};

} // namespace

TPB_Analogeingang::TPB_Analogeingang(TPB_EAKarte* Karte_, int Kanal, int Platz)
    : TPB_Kanalart(Karte_, Kanal, Platz, kDef) {
    fw::EinheitenAuflisten(*Elemente.Aufzaehl(".EINHEIT"));
    Elemente.P(".EINHEIT")->OnInhaltGesetzt = [this](const std::string& t) { EinheitGesetzt(t); };
    Elemente.P(".KENNLINIE")->OnInhaltGesetzt = [this](const std::string& t) { KennlinieGesetzt(t); };
    // Where the range is its own choice, the operating mode shows on every board.
    if (Kanalmerkmale().AnalogGrenzwerteAuswahl) Elemente.P(".SAMPLE")->SetSichtbar(true);
}

void TPB_Analogeingang::EinheitGesetzt(const std::string& Text_) {
    const int einheit = Zahl(Text_);
    for (const char* item : {"Exp_Wert", "ExpGruppe"}) {
        fw::TExportwert* e = Elemente.E(item);
        e->Aufloesen();
        e->SetEinheit(einheit);
    }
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
    if (Kanalmerkmale().AnalogGrenzwerteAuswahl) return;
    if (fw::TParameter* p = Elemente.P(".SAMPLE"); !p->GetSichtbar()) p->SetInhalt("1");
    if (fw::TParameter* p = Elemente.P(".GRENZWERT_UNTEN"); !p->GetSichtbar()) p->SetInhalt("4");
}

void TPB_Analogeingang::ChangeEinheit(int AlteEinheit, int NeueEinheit) {
    TPB_Kanalart::ChangeEinheit(AlteEinheit, NeueEinheit);
    if (Kanalmerkmale().AnalogSubListe) fw::EinheitenAuflisten(*Elemente.Aufzaehl(".EINHEIT"));
}

void TPB_Analogeingang::EichListeSammeln(fw::TStringListe& Liste, int SubListeId) {
    if (Kanalmerkmale().SubListeBetriebsart && Elemente.IstDatenpunkt("ExpGruppe", SubListeId))
        GruppenZeilen(Liste, KanalText(259), true);
    else
        BasisZeilen(Liste, SubListeId);
}

} // namespace basis
