#include "plugins/legalconv/u_pb_archiv.h"

#include "plugins/legalconv/edition.h"

#include "framework/uexportwert.h"
#include "framework/uparaaufzaehl.h"

namespace legalconv {
namespace {

using enum TParamArt;

constexpr TParamDef kZeilen[] = {
    {.Schluessel = "MESSORT", .Art = Ref, .Bezeichnung = 98, .Item = "Messortkennung", .Sichtbar = false},
    {.Schluessel = "GASTAGBEGINN", .Art = Ref, .Bezeichnung = 119, .Item = "Gastagbeginn", .Sichtbar = false},
    {.Schluessel = "AUFZ_INTERVALL", .Art = Aufzaehl, .Bezeichnung = 9, .Item = "AufzeichnungsIntervall",
     .Hilfe = 8},
};

// Each code but 0 is one bit of the device's interval bit set.
constexpr TCodeText kIntervalle[] = {
    {0, TextUngueltig}, {32768, 11},   {65536, 130},   {131072, 131},
    {524288, 132},      {1048576, 133}, {2097152, 134}, {4194304, 12},
};

struct TExportDef {
    int Name;
    const char* Item;
    int Datentyp;
};

constexpr TExportDef kExporte[] = {
    {13, "Exp_Vo", 1},  {14, "Exp_Qo", 3},  {15, "Exp_Vb", 1},  {16, "Exp_Vbs", 1},       {17, "Exp_Vbg", 1},
    {18, "Exp_Qb", 3},  {19, "Exp_Vn", 1},  {20, "Exp_Vns", 1}, {21, "Exp_Vng", 1},       {22, "Exp_Qn", 3},
    {25, "Exp_Umwdruck", 3}, {23, "Exp_Umwtemp", 3}, {24, "Exp_Bitleiste", 5}, {26, "Exp_k", 3}, {27, "Exp_Zn", 3},
};

} // namespace

TPB_Archiv::TPB_Archiv() : TTabellenBlock("ALLGEMEIN", 99) {
    Elemente.Bauen(Name, "Archiv", kZeilen);
    CodeWerte(*Elemente.Aufzaehl("AUFZ_INTERVALL"), kIntervalle);
    for (const TExportDef& e : kExporte) {
        auto w = std::make_unique<fw::TExportwert>(Text(e.Name), "Archiv", e.Item);
        w->Kriterien.SetKriterium("Datentyp", std::to_string(e.Datentyp));
        Exporte.push_back(std::move(w));
    }
}

TPB_Archiv::~TPB_Archiv() = default;

} // namespace legalconv
