#include "plugins/legalconv/u_pb_aufnehmer.h"

#include "framework/uparaaufzaehl.h"

#include <vector>

namespace legalconv {
namespace {

using enum TParamArt;

TParamArt textArt(std::span<const char* const> Werte) { return Werte.empty() ? Param : Aufzaehl; }

std::vector<TParamDef> zeilen(const TAufnehmerDef& d) {
    const int u = d.Einheit;
    std::vector<TParamDef> z = {
        {.Schluessel = "HERSTELLER", .Art = textArt(d.Hersteller), .Bezeichnung = 65, .Item = "Hersteller",
         .Hilfe = d.HilfeTypschild},
        {.Schluessel = "BAUJAHR", .Art = Param, .Bezeichnung = 66, .Item = "Baujahr", .Hilfe = d.HilfeTypschild},
        {.Schluessel = "AUFNEHMERTYP", .Art = textArt(d.Typen), .Bezeichnung = 67, .Item = "Aufnehmertyp",
         .Hilfe = d.HilfeTypschild},
        {.Schluessel = "FABRIKNR", .Art = Param, .Bezeichnung = 106, .Item = "Fabriknr", .Hilfe = d.HilfeTypschild},
        {.Schluessel = d.MessSchluessel, .Art = Import, .Bezeichnung = d.MessBezeichnung, .Item = d.MessItem,
         .Datentyp = 3, .QuellEinheit = u},
        {.Schluessel = "ALARM_UNTEN", .Art = Einheit, .Bezeichnung = 30, .Item = "UntererAlarm", .Hilfe = d.HilfeAlarm,
         .Einheit = u},
        {.Schluessel = "ALARM_OBEN", .Art = Einheit, .Bezeichnung = 31, .Item = "ObererAlarm", .Hilfe = d.HilfeAlarm,
         .Einheit = u},
        {.Schluessel = "ERSATZWERT", .Art = Einheit, .Bezeichnung = 34, .Item = "Ersatzwert", .Hilfe = d.HilfeErsatz,
         .Einheit = u},
        {.Schluessel = "HINWEIS_UNTEN", .Art = Einheit, .Bezeichnung = d.HinweisUnten, .Item = "UntererHinweis",
         .Hilfe = 5, .Einheit = u, .Referenzierbar = true},
        {.Schluessel = "HINWEIS_OBEN", .Art = Einheit, .Bezeichnung = d.HinweisOben, .Item = "ObererHinweis",
         .Hilfe = 5, .Einheit = u, .Referenzierbar = true},
        {.Schluessel = "HYSTERESE", .Art = Einheit, .Bezeichnung = 35, .Item = "Hysterese", .Hilfe = 5, .Einheit = 12},
    };
    if (d.Messbereich) {
        z.push_back({.Schluessel = "PMIN", .Art = Ref, .Bezeichnung = 102, .Item = "PMinRef", .Sichtbar = false});
        z.push_back({.Schluessel = "PMAX", .Art = Ref, .Bezeichnung = 103, .Item = "PMaxRef", .Sichtbar = false});
    }
    return z;
}

} // namespace

TPB_Aufnehmer::TPB_Aufnehmer(const TAufnehmerDef& Def) : TTabellenBlock(Def.Block, Def.Bezeichnung) {
    Elemente.Bauen(Name, Def.Objekt, zeilen(Def));
    if (fw::TAufzaehlParameter* p = Elemente.Aufzaehl("HERSTELLER")) TextWerte(*p, Def.Hersteller);
    if (fw::TAufzaehlParameter* p = Elemente.Aufzaehl("AUFNEHMERTYP")) TextWerte(*p, Def.Typen);
    GrenzenPaar(*Elemente.P("ALARM_UNTEN"), *Elemente.P("ALARM_OBEN"));
    GrenzenPaar(*Elemente.P("HINWEIS_UNTEN"), *Elemente.P("HINWEIS_OBEN"));
}

} // namespace legalconv
