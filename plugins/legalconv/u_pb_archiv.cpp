/*
 * Builds the block "ALLGEMEIN" on the object "Archiv" in three steps: the table rows, the
 * selectable values of the interval, the export data points. The values can only be filled in once
 * Bauen has created their row.
 */
#include "plugins/legalconv/u_pb_archiv.h"

#include "plugins/legalconv/edition.h"

#include "framework/uparaaufzaehl.h"

namespace legalconv {
namespace {

using enum fw::TZeilenArt;

constexpr TZeile kZeilen[] = {
    {.Name = ".MESSORT", .Art = Ref, .Bezeichnung = 98, .Item = "Messortkennung", .Sichtbar = false},
    {.Name = ".GASTAGBEGINN", .Art = Ref, .Bezeichnung = 119, .Item = "Gastagbeginn", .Sichtbar = false},
    {.Name = ".AUFZ_INTERVALL", .Art = Aufzaehl, .Bezeichnung = 9, .Item = "AufzeichnungsIntervall", .Hilfe = 8},
};

// Each code but 0 is one bit of the device's interval bit set.
constexpr fw::TWertZeile kIntervalle[] = {
    {0, TextUngueltig}, {32768, 11},   {65536, 130},   {131072, 131},
    {524288, 132},      {1048576, 133}, {2097152, 134}, {4194304, 12},
};

// Every name here is also an item in u_po_archiv.cpp with the same last number, for example 3 for
// Exp_Qo, so the two tables change together.
constexpr TExportZeile kExporte[] = {
    {"Exp_Vo", 13, 1},       {"Exp_Qo", 14, 3},      {"Exp_Vb", 15, 1},        {"Exp_Vbs", 16, 1}, {"Exp_Vbg", 17, 1},
    {"Exp_Qb", 18, 3},       {"Exp_Vn", 19, 1},      {"Exp_Vns", 20, 1},       {"Exp_Vng", 21, 1}, {"Exp_Qn", 22, 3},
    {"Exp_Umwdruck", 25, 3}, {"Exp_Umwtemp", 23, 3}, {"Exp_Bitleiste", 24, 5}, {"Exp_k", 26, 3},   {"Exp_Zn", 27, 3},
};

} // namespace

TPB_Archiv::TPB_Archiv(const TLegalconvEdition& Edition_) : TTabellenBlock(Edition_, "ALLGEMEIN", 99) {
    Bauen(kZeilen, "Archiv");
    // The stored value is the bit's weight, not its position: 32768 is bit 15 and 4194304 is bit
    // 22, while bit 18 has no entry.
    fw::WerteSetzen(*Eintraege.Aufzaehl(".AUFZ_INTERVALL"), kIntervalle);
    Eintraege.ExporteBauen(Edition, fw::TBauplan{.Block = Name, .Objekt = "Archiv"}, std::span(kExporte));
}

} // namespace legalconv
