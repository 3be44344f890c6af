#include "plugins/basis/u_pb_ezw.h"

#include "plugins/basis/u_kanaltexte.h"

#include "framework/uparameter.h"

namespace basis {
namespace {

using enum TParamArt;

constexpr TKanalParamDef kParameter[] = {
    {.Schluessel = ".REFSTRING", .Art = Param, .Bezeichnung = 9, .Item = "RefString", .Bearbeitung = 1, .Hilfe = 2},
    {.Schluessel = ".MAXKOMMFEHLER", .Art = Param, .Bezeichnung = 1015, .Item = "MaxKommFehler", .Bearbeitung = 1,
     .Hilfe = 2},
    {.Schluessel = ".CP", .Art = Aufzaehl, .Bezeichnung = 68, .Item = "CP", .Bearbeitung = 3, .Hilfe = 2,
     .Werte = "0,01=@1016|0,1=@1017|1=@1018|10=@1019|100=@1020", .Ersatz = 1021, .Format = 118},
};

constexpr TKanalExportDef kExporte[] = {
    {.Item = "Exp_Zaehlwert", .Name = 1022, .Format = 150, .Kriterien = "Datentyp=1|Komm=2"},
    {.Item = "Exp_VKont", .Name = 1023, .Format = 1024, .Kriterien = "Datentyp=1|Komm=1"},
    {.Item = "Exp_Belastung", .Name = 1025, .Format = 151, .Kriterien = "Datentyp=3"},
    {.Item = "ExpGruppe", .Name = 1026, .Format = 0, .Kriterien = "Datentyp=7|Art=7|Gebertyp=1",
     .Nur = &TKanalMerkmale::GruppeMitGebertyp},
    {.Item = "ExpGruppe", .Name = 1026, .Format = 0, .Kriterien = "Datentyp=7|Art=7",
     .Nur = &TKanalMerkmale::EingangsGruppen, .Ohne = &TKanalMerkmale::GruppeMitGebertyp},
};

constexpr TKanalblockDef kDef = {.Kanaltyp = 9, .Parameter = kParameter, .Exporte = kExporte, .NamensReset = 197,
                                 .Gruppe = "ExpGruppe", .GruppeNur = &TKanalMerkmale::EingangsGruppen};

} // namespace

TPB_EZW::TPB_EZW(TPB_EAKarte* Karte_, int Kanal, int Platz) : TPB_Kanalart(Karte_, Kanal, Platz, kDef) {}

// The operating mode comes last, in the calibration list as in the sub list.
void TPB_EZW::EichListeSammeln(fw::TStringListe& Liste, int SubListeId) {
    BasisZeilen(Liste, SubListeId);
    Liste.push_back(KanalText(22) + "\t" + KanalText(152));
}

// Where the edition names the block by the channel, an unnamed channel takes
// the block's own caption as its name.
std::string TPB_EZW::GetBezeichnung() {
    if (!Kanalmerkmale().EzwBezeichnungAusName) return TPB_Kanalart::GetBezeichnung();
    fw::TParameter* name = Elemente.P(".REFSTRING");
    const std::string n = name->GetInhalt();
    if (!n.empty()) return n;
    name->SetInhalt(Bezeichnung);
    return Bezeichnung;
}

bool TPB_EZW::IstSubListe(int SubListeId) {
    if (Kanalmerkmale().EzwSubListeZaehlwert && Elemente.IstDatenpunkt("Exp_Zaehlwert", SubListeId))
        return true;
    return TPB_Kanalart::IstSubListe(SubListeId);
}

} // namespace basis
