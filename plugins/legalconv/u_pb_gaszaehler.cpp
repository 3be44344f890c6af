/*
 * Builds the meter's block: its own rows first, then the values of the meter type, then the two
 * limit sub-blocks. The sub-blocks take this block's name as their prefix and bind to the same
 * object, so three blocks share the record defined in u_po_gz.cpp. The import rows point to shared
 * source descriptions, which the base class turns into selection criteria.
 */
#include "plugins/legalconv/u_pb_gaszaehler.h"

#include "plugins/legalconv/edition.h"
#include "plugins/legalconv/u_pb_alarmgrenzen.h"
#include "plugins/legalconv/u_pb_hinweisgrenzen.h"

#include "framework/uparaaufzaehl.h"

namespace legalconv {
namespace {

using enum fw::TZeilenArt;

// The sources of volumes and flows, and of the service switch's message.
constexpr TQuelle kVolumen{.Datentyp = 1, .Einheit = 9, .GruppeMoeglich = true};
// As the group is allowed, the edition decides between "Einheit=4" and "Groesse=" with the group
// of unit 4; "Datentyp=3" stays in both cases.
constexpr TQuelle kDurchfluss{.Datentyp = 3, .Einheit = 4, .GruppeMoeglich = true};
// Without a unit the only criterion is "Datentyp=4".
constexpr TQuelle kMeldung{.Datentyp = 4};

// Zusatz must point to a TQuelle, since the base class casts the untyped pointer to one. The
// sources are constants at namespace scope, so the pointers stay valid throughout.
constexpr TZeile kZeilen[] = {
    {.Name = ".HERSTELLER", .Art = Param, .Bezeichnung = 65, .Item = "Hersteller", .Hilfe = 3},
    {.Name = ".BAUJAHR", .Art = Param, .Bezeichnung = 66, .Item = "Baujahr", .Hilfe = 3},
    {.Name = ".EICHJAHR", .Art = Param, .Bezeichnung = 115, .Item = "Eichjahr", .Hilfe = 3},
    {.Name = ".AUFNEHMERTYP", .Art = Aufzaehl, .Bezeichnung = 111, .Item = "Aufnehmertyp", .Hilfe = 3},
    {.Name = ".ZAEHLERGROESSE", .Art = Param, .Bezeichnung = 68, .Item = "Zaehlergroesse", .Hilfe = 3},
    {.Name = ".FABRIKNR", .Art = Param, .Bezeichnung = 69, .Item = "Fabriknr", .Hilfe = 3},
    {.Name = ".ZULASSUNG", .Art = Param, .Bezeichnung = 116, .Item = "Zulassung", .Hilfe = 3},
    {.Name = ".EZW", .Art = JaNein, .Bezeichnung = 42, .Item = "ElektronischesZaehlwerk", .Sichtbar = false},
    {.Name = ".VO", .Art = Import, .Bezeichnung = 120, .Item = "Imp_Vo", .Zusatz = &kVolumen},
    {.Name = ".SV", .Art = Import, .Bezeichnung = 43, .Item = "Imp_Vs", .Zusatz = &kVolumen},
    {.Name = ".SQ", .Art = Import, .Bezeichnung = 44, .Item = "Imp_Qs", .Zusatz = &kDurchfluss},
    {.Name = ".VR", .Art = Import, .Bezeichnung = 45, .Item = "Imp_Vr", .Zusatz = &kVolumen},
    {.Name = ".RQ", .Art = Import, .Bezeichnung = 46, .Item = "Imp_Qr", .Zusatz = &kDurchfluss},
    {.Name = ".REVSCHALTER", .Art = Import, .Bezeichnung = 112, .Item = "Imp_RevSchalterOffen", .Zusatz = &kMeldung},
    {.Name = ".CP1", .Art = Ref, .Bezeichnung = 47, .Item = "Imp_CP1", .Sichtbar = false},
    {.Name = ".CP2", .Art = Ref, .Bezeichnung = 107, .Item = "Imp_CP2", .Sichtbar = false},
    {.Name = ".ARBEITSWEISE1", .Art = Ref, .Bezeichnung = 117, .Item = "Imp_Arbeitsweise1", .Sichtbar = false},
    {.Name = ".ARBEITSWEISE2", .Art = Ref, .Bezeichnung = 118, .Item = "Imp_Arbeitsweise2", .Sichtbar = false},
    {.Name = ".SR_ABWEICHUNG", .Art = Einheit, .Bezeichnung = 48, .Item = "MaxSRAbweichung", .Einheit = 12,
     .Hilfe = 9},
};

// Each text is also the stored value, so rewording one would leave contents stored under the old
// text without a matching entry.
constexpr const char* kZaehlerarten[] = {"Turbine", "Ultraschall", "Wirbelgas", "Drehkolben", "Balgengas"};

} // namespace

TPB_Gaszaehler::TPB_Gaszaehler(const TLegalconvEdition& Edition_) : TTabellenBlock(Edition_, "GASZAEHLER", 41) {
    Bauen(kZeilen, "Gaszaehler");
    fw::TAufzaehlParameter& typ = *Eintraege.Aufzaehl(".AUFNEHMERTYP");
    const std::string ungueltig = Text(TextUngueltig);
    // The invalid entry stores its own display text as its value. TextWerte would store an empty
    // value under the same display text, so the two ways are not interchangeable.
    typ.WertHinzufuegen(ungueltig + "=" + ungueltig);
    TextWerte(typ, kZaehlerarten);
    Eintraege.Anhaengen(std::make_unique<TPB_Alarmgrenzen>(Edition, Name));
    Eintraege.Anhaengen(std::make_unique<TPB_Hinweisgrenzen>(Edition, Name));
}

} // namespace legalconv
