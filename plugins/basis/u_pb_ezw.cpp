/*
 * Defines the block of channel kind 9 mostly as constant tables of parameters and exports, which
 * TPB_Kanalart receives through kDef. The overrides add what the tables do not hold: a closing
 * line in the calibration list, a caption taken from the channel's name and one more accepted sub
 * list. The caption and the sub list depend on the edition's flags in merkmale_.
 */
#include "plugins/basis/u_pb_ezw.h"

#include "plugins/basis/u_kanaltexte.h"

#include "framework/uparameter.h"

namespace basis {
namespace {

using enum fw::TZeilenArt;

constexpr TDezimalwert kCpWerte[] = {{"0,01", 1016}, {"0,1", 1017}, {"1", 1018}, {"10", 1019}, {"100", 1020}};
constexpr TKanalZusatz kCpZusatz{.Ersatz = 1021, .Format = 118, .Dezimalwerte = kCpWerte};

constexpr TKanalZeile kParameter[] = {
    {.Name = ".REFSTRING", .Art = Param, .Bezeichnung = 9, .Item = "RefString", .Hilfe = 2, .Bearbeitung = 1},
    {.Name = ".MAXKOMMFEHLER", .Art = Param, .Bezeichnung = 1015, .Item = "MaxKommFehler", .Hilfe = 2,
     .Bearbeitung = 1},
    {.Name = ".CP", .Art = Aufzaehl, .Bezeichnung = 68, .Item = "CP", .Hilfe = 2, .Bearbeitung = 3,
     .Zusatz = &kCpZusatz},
};

// ExpGruppe appears twice with different criteria. GruppeMitGebertyp is the condition of the first
// row and the exclusion of the second, so the two do not apply together.
constexpr TKanalExport kExporte[] = {
    {.Item = "Exp_Zaehlwert", .Name = 1022, .Datentyp = 1, .Kriterien = "Komm=2", .Format = 150,
     .Namensparameter = Kanalname},
    {.Item = "Exp_VKont", .Name = 1023, .Datentyp = 1, .Kriterien = "Komm=1", .Format = 1024,
     .Namensparameter = Kanalname},
    {.Item = "Exp_Belastung", .Name = 1025, .Datentyp = 3, .Format = 151, .Namensparameter = Kanalname},
    {.Item = "ExpGruppe", .Name = 1026, .Datentyp = 7, .Kriterien = "Art=7|Gebertyp=1", .Namensparameter = Kanalname,
     .Nur = &TKanalMerkmale::GruppeMitGebertyp},
    {.Item = "ExpGruppe", .Name = 1026, .Datentyp = 7, .Kriterien = "Art=7", .Namensparameter = Kanalname,
     .Nur = &TKanalMerkmale::EingangsGruppen,
     .Ohne = &TKanalMerkmale::GruppeMitGebertyp},
};

constexpr TKanalblockDef kDef = {.Kanaltyp = 9, .Parameter = kParameter, .Exporte = kExporte, .NamensReset = 197,
                                 .Gruppe = "ExpGruppe", .GruppeNur = &TKanalMerkmale::EingangsGruppen};

} // namespace

TPB_EZW::TPB_EZW(const TBasisEdition& Edition, TPB_EAKarte* Karte_, int Kanal, int Platz)
    : TPB_Kanalart(Edition, Karte_, Kanal, Platz, kDef) {}

// The operating mode comes last, in the calibration list as in the sub list.
void TPB_EZW::EichListeSammeln(fw::TStringListe& Liste, int SubListeId) {
    BasisZeilen(Liste, SubListeId);
    Liste.push_back(KanalText(22) + "\t" + KanalText(152));
}

// Where the edition names the block by the channel, an unnamed channel takes
// the block's own caption as its name.
std::string TPB_EZW::GetBezeichnung() {
    // Without this flag the name plays no part and the base class supplies the caption.
    if (!merkmale_.EzwBezeichnungAusName) return TPB_Kanalart::GetBezeichnung();
    fw::TParameter* name = Elemente.P(".REFSTRING");
    const std::string n = name->GetInhalt();
    if (!n.empty()) return n;
    // Asking for the caption writes here: the first call on an unnamed channel fills .REFSTRING,
    // and later calls find that name and return it above.
    name->SetInhalt(Bezeichnung);
    return Bezeichnung;
}

bool TPB_EZW::IstSubListe(int SubListeId) {
    // The flag only widens the answer: the data point of Exp_Zaehlwert is accepted as well, and
    // any other id is left to the base class.
    if (merkmale_.EzwSubListeZaehlwert && IstDatenpunkt(Elemente, "Exp_Zaehlwert", SubListeId))
        return true;
    return TPB_Kanalart::IstSubListe(SubListeId);
}

} // namespace basis
