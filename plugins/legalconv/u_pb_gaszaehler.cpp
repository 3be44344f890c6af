#include "plugins/legalconv/u_pb_gaszaehler.h"

#include "plugins/legalconv/edition.h"
#include "plugins/legalconv/u_pb_alarmgrenzen.h"
#include "plugins/legalconv/u_pb_hinweisgrenzen.h"

#include "framework/uparaaufzaehl.h"

namespace legalconv {
namespace {

using enum TParamArt;

constexpr TParamDef kZeilen[] = {
    {.Schluessel = "HERSTELLER", .Art = Param, .Bezeichnung = 65, .Item = "Hersteller", .Hilfe = 3},
    {.Schluessel = "BAUJAHR", .Art = Param, .Bezeichnung = 66, .Item = "Baujahr", .Hilfe = 3},
    {.Schluessel = "EICHJAHR", .Art = Param, .Bezeichnung = 115, .Item = "Eichjahr", .Hilfe = 3},
    {.Schluessel = "AUFNEHMERTYP", .Art = Aufzaehl, .Bezeichnung = 111, .Item = "Aufnehmertyp", .Hilfe = 3},
    {.Schluessel = "ZAEHLERGROESSE", .Art = Param, .Bezeichnung = 68, .Item = "Zaehlergroesse", .Hilfe = 3},
    {.Schluessel = "FABRIKNR", .Art = Param, .Bezeichnung = 69, .Item = "Fabriknr", .Hilfe = 3},
    {.Schluessel = "ZULASSUNG", .Art = Param, .Bezeichnung = 116, .Item = "Zulassung", .Hilfe = 3},
    {.Schluessel = "EZW", .Art = JaNein, .Bezeichnung = 42, .Item = "ElektronischesZaehlwerk", .Sichtbar = false},
    {.Schluessel = "VO", .Art = Import, .Bezeichnung = 120, .Item = "Imp_Vo", .Datentyp = 1, .QuellEinheit = 9,
     .GruppeMoeglich = true},
    {.Schluessel = "SV", .Art = Import, .Bezeichnung = 43, .Item = "Imp_Vs", .Datentyp = 1, .QuellEinheit = 9,
     .GruppeMoeglich = true},
    {.Schluessel = "SQ", .Art = Import, .Bezeichnung = 44, .Item = "Imp_Qs", .Datentyp = 3, .QuellEinheit = 4,
     .GruppeMoeglich = true},
    {.Schluessel = "VR", .Art = Import, .Bezeichnung = 45, .Item = "Imp_Vr", .Datentyp = 1, .QuellEinheit = 9,
     .GruppeMoeglich = true},
    {.Schluessel = "RQ", .Art = Import, .Bezeichnung = 46, .Item = "Imp_Qr", .Datentyp = 3, .QuellEinheit = 4,
     .GruppeMoeglich = true},
    {.Schluessel = "REVSCHALTER", .Art = Import, .Bezeichnung = 112, .Item = "Imp_RevSchalterOffen", .Datentyp = 4},
    {.Schluessel = "CP1", .Art = Ref, .Bezeichnung = 47, .Item = "Imp_CP1", .Sichtbar = false},
    {.Schluessel = "CP2", .Art = Ref, .Bezeichnung = 107, .Item = "Imp_CP2", .Sichtbar = false},
    {.Schluessel = "ARBEITSWEISE1", .Art = Ref, .Bezeichnung = 117, .Item = "Imp_Arbeitsweise1", .Sichtbar = false},
    {.Schluessel = "ARBEITSWEISE2", .Art = Ref, .Bezeichnung = 118, .Item = "Imp_Arbeitsweise2", .Sichtbar = false},
    {.Schluessel = "SR_ABWEICHUNG", .Art = Einheit, .Bezeichnung = 48, .Item = "MaxSRAbweichung", .Hilfe = 9,
     .Einheit = 12},
};

constexpr const char* kZaehlerarten[] = {"Turbine", "Ultraschall", "Wirbelgas", "Drehkolben", "Balgengas"};

} // namespace

TPB_Gaszaehler::TPB_Gaszaehler() : TTabellenBlock("GASZAEHLER", 41) {
    Elemente.Bauen(Name, "Gaszaehler", kZeilen);
    fw::TAufzaehlParameter& typ = *Elemente.Aufzaehl("AUFNEHMERTYP");
    const std::string ungueltig = Text(TextUngueltig);
    typ.WertHinzufuegen(ungueltig + "=" + ungueltig);
    TextWerte(typ, kZaehlerarten);
    Elemente.Anhaengen(std::make_unique<TPB_Alarmgrenzen>(Name));
    Elemente.Anhaengen(std::make_unique<TPB_Hinweisgrenzen>(Name));
}

} // namespace legalconv
