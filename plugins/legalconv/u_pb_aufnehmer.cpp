/*
 * Turns the description of one transducer into a finished block. The constructor derives the
 * source criterion from the description, has zeilen() assemble the table at run time, builds the
 * rows, then fills the value lists and ties the limit pairs. The differences between transducers
 * all come in through the description.
 */
#include "plugins/legalconv/u_pb_aufnehmer.h"

#include "framework/uparaaufzaehl.h"

#include <vector>

namespace legalconv {
namespace {

using enum fw::TZeilenArt;

// One entry in the list is enough to turn the nameplate row from free text into an enumeration.
fw::TZeilenArt textArt(std::span<const char* const> Werte) { return Werte.empty() ? Param : Aufzaehl; }

// The import row keeps only the address of quelle, so the caller has to keep that object alive
// while the rows are in use.
std::vector<TZeile> zeilen(const TAufnehmerDef& d, const TQuelle& quelle) {
    const int u = d.Einheit;
    std::vector<TZeile> z = {
        {.Name = ".HERSTELLER", .Art = textArt(d.Hersteller), .Bezeichnung = 65, .Item = "Hersteller",
         .Hilfe = d.HilfeTypschild},
        {.Name = ".BAUJAHR", .Art = Param, .Bezeichnung = 66, .Item = "Baujahr", .Hilfe = d.HilfeTypschild},
        {.Name = ".AUFNEHMERTYP", .Art = textArt(d.Typen), .Bezeichnung = 67, .Item = "Aufnehmertyp",
         .Hilfe = d.HilfeTypschild},
        {.Name = ".FABRIKNR", .Art = Param, .Bezeichnung = 106, .Item = "Fabriknr", .Hilfe = d.HilfeTypschild},
        {.Name = d.MessSchluessel, .Art = Import, .Bezeichnung = d.MessBezeichnung, .Item = d.MessItem,
         .Zusatz = &quelle},
        {.Name = ".ALARM_UNTEN", .Art = Einheit, .Bezeichnung = 30, .Item = "UntererAlarm", .Einheit = u,
         .Hilfe = d.HilfeAlarm},
        {.Name = ".ALARM_OBEN", .Art = Einheit, .Bezeichnung = 31, .Item = "ObererAlarm", .Einheit = u,
         .Hilfe = d.HilfeAlarm},
        {.Name = ".ERSATZWERT", .Art = Einheit, .Bezeichnung = 34, .Item = "Ersatzwert", .Einheit = u,
         .Hilfe = d.HilfeErsatz},
        {.Name = ".HINWEIS_UNTEN", .Art = Einheit, .Bezeichnung = d.HinweisUnten, .Item = "UntererHinweis",
         .Einheit = u, .Hilfe = 5, .Referenzierbar = true},
        {.Name = ".HINWEIS_OBEN", .Art = Einheit, .Bezeichnung = d.HinweisOben, .Item = "ObererHinweis", .Einheit = u,
         .Hilfe = 5, .Referenzierbar = true},
        {.Name = ".HYSTERESE", .Art = Einheit, .Bezeichnung = 35, .Item = "Hysterese", .Einheit = 12, .Hilfe = 5},
    };
    // The optional references go last, so the order of the other rows is the same with and without
    // them.
    if (d.Messbereich) {
        z.push_back({.Name = ".PMIN", .Art = Ref, .Bezeichnung = 102, .Item = "PMinRef", .Sichtbar = false});
        z.push_back({.Name = ".PMAX", .Art = Ref, .Bezeichnung = 103, .Item = "PMaxRef", .Sichtbar = false});
    }
    return z;
}

} // namespace

TPB_Aufnehmer::TPB_Aufnehmer(const TLegalconvEdition& Edition_, const TAufnehmerDef& Def)
    : TTabellenBlock(Edition_, Def.Block, Def.Bezeichnung) {
    // A named local, because its address travels in the table through Bauen. The source must have
    // the unit of the limits: for pressure the criteria are "Datentyp=3" and "Einheit=1".
    const TQuelle quelle{.Datentyp = 3, .Einheit = Def.Einheit};
    Bauen(zeilen(Def, quelle), Def.Objekt);
    // When textArt() chose Param there is no enumeration to fill, hence the test.
    if (fw::TAufzaehlParameter* p = Eintraege.Aufzaehl(".HERSTELLER")) TextWerte(*p, Def.Hersteller);
    if (fw::TAufzaehlParameter* p = Eintraege.Aufzaehl(".AUFNEHMERTYP")) TextWerte(*p, Def.Typen);
    // The alarm pair and the hint pair are checked independently; neither check looks at the other
    // pair.
    GrenzenPaar(*Eintraege.P(".ALARM_UNTEN"), *Eintraege.P(".ALARM_OBEN"));
    GrenzenPaar(*Eintraege.P(".HINWEIS_UNTEN"), *Eintraege.P(".HINWEIS_OBEN"));
}

} // namespace legalconv
