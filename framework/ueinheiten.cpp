/*
 * Looks everything up in two constant tables: one gives a unit code its string numbers and
 * quantity group, the other gives an ordered pair of codes its arithmetic and its change of
 * decimals. A code or pair that is not found gives a neutral answer instead of an error. The
 * choice list and ChangeEinheit also share state in Daten(): ChangeEinheit stores the highest
 * offered code and the current units, and AngeboteneEinheiten filters by them the next time it is
 * called.
 */
#include "framework/ueinheiten.h"

#include "framework/data.h"
#include "framework/u_fctools.h"
#include "framework/ustrings.h"
#include "platform/ansi.h"
#include "platform/decimal.h"
#include "platform/inifile.h"

#include <algorithm>

namespace fw {
namespace {

// One row per unit code. Both text fields are string table numbers, so the wording stays outside
// the code; code 23 joins string 10039 and string 10010.
struct TEinheitInfo {
    int code;
    int string;   // text
    int zusatz;   // second text appended, 0 for none
    int gruppe;
};

constexpr int kImp = 10039;  // "Imp./"

constexpr TEinheitInfo kEinheiten[] = {
    {0, 10001, 0, GruppeKeine},        {1, 10002, 0, GruppeDruck},
    {2, 10003, 0, GruppeDruck},        {3, 10004, 0, GruppeTemperatur},
    {4, 10005, 0, GruppeDurchfluss},   {5, 10006, 0, GruppeDichte},
    {6, 10007, 0, GruppeBrennwert},    {7, 10008, 0, GruppeEnergie},
    {8, 10009, 0, GruppeKonzentration}, {9, 10010, 0, GruppeVolumen},
    {10, 10011, 0, GruppeLaenge},      {11, 10012, 0, GruppeLaenge},
    {12, 10013, 0, GruppeProzent},     {13, 10014, 0, GruppeKonzentration},
    {14, 10015, 0, GruppeLeistung},    {15, 10016, 0, GruppeEnergie},
    {16, 10017, 0, GruppeBrennwert},   {17, 10018, 0, GruppeSonstige},
    {18, 10019, 0, GruppeLeistung},    {19, 10020, 0, GruppeEnergie},
    {20, 10021, 0, GruppeLeistung},    {21, 10022, 0, GruppeBrennwert},
    {22, 10023, 0, GruppeZeit},        {23, kImp, 10010, GruppeSonstige},
    {24, 10025, 0, GruppeSonstige},    {25, 10026, 0, GruppeSonstige},
    {26, 10027, 0, GruppeSonstige},    {27, 10043, 0, GruppeSonstige},
    {28, 10028, 0, GruppeSonstige},    {29, 10029, 0, GruppeZeit},
    {30, 10030, 0, GruppeZeit},        {31, 10032, 0, GruppeTemperatur},
    {32, 10035, 0, GruppeSonstige},    {33, 10037, 0, GruppeKeine},
    {34, 10038, 0, GruppeSonstige},    {35, kImp, 0, GruppeSonstige},
    {36, 10040, 0, GruppeSonstige},    {37, 10041, 0, GruppeMasse},
    {38, 10042, 0, GruppeMassenfluss}, {39, 10109, 0, GruppeSonstige},
    {40, 10112, 0, GruppeDruck},       {41, 10120, 0, GruppeSonstige},
    {42, 10121, 0, GruppeEnergie},     {43, 10123, 0, GruppeBrennwert},
    {44, 10122, 0, GruppeLeistung},    {45, 10124, 0, GruppeDichte},
    {46, 10128, 0, GruppeProzent},     {47, 10129, 0, GruppeVolumen},
    {48, 10130, 0, GruppeDurchfluss},  {49, 10131, 0, GruppeKeine},
    {50, 10132, 0, GruppeBrennwert},   {52, 10133, 0, GruppeSonstige},
    {53, 10134, 0, GruppeSonstige},    {200, kImp, 10008, GruppeKeine},
    {201, kImp, 10016, GruppeKeine},   {202, kImp, 10020, GruppeKeine},
    {203, kImp, 10041, GruppeKeine},   {204, 10110, 0, GruppeKeine},
    {205, 10111, 0, GruppeKeine},      {206, kImp, 10121, GruppeKeine},
    {207, kImp, 10129, GruppeKeine},
};

// Linear search; null for a code without a row, such as 51, so callers must test the result before
// using it.
const TEinheitInfo* info(int code) {
    for (const auto& e : kEinheiten)
        if (e.code == code) return &e;
    return nullptr;
}

// One conversion: up to two steps applied in order, and the change of decimals.
enum class Op : std::uint8_t { Keine, Mal, Durch, Plus, Minus };
struct TSchritt {
    Op op = Op::Keine;
    long double faktor = 0;
};
// A row holds for one direction only. stellen is added to the decimals in use: from 1 to 2 the
// number grows by 1000, so three decimals fewer (-3) show the same resolution.
struct TUmrechnung {
    int von, nach;
    TSchritt a, b;
    std::int8_t stellen;
};

constexpr long double kBtuFaktor = 0.00105505585262L;  // MJ per BTU
constexpr long double kScfFaktor = 26.8391919932L;     // BTU/scf per MJ/m³
constexpr long double kLbFaktor = 0.0624279606L;       // lb/scf per kg/m³
constexpr long double kKelvin = 273.15L;

constexpr TSchritt mal(long double f) { return {Op::Mal, f}; }
constexpr TSchritt durch(long double f) { return {Op::Durch, f}; }

// Pairs are not chained: a pair that should convert needs its own row, and another for the way
// back. Two steps combine known factors, as in 7 to 42: 1 * 3.6 / 0.00105505585262 is about
// 3412.14, with three decimals fewer.
constexpr TUmrechnung kUmrechnungen[] = {
    {1, 2, mal(1000), {}, -3},
    {1, 40, mal(100), {}, -2},
    {2, 1, durch(1000), {}, 3},
    {2, 40, durch(10), {}, 1},
    {3, 31, {Op::Plus, kKelvin}, {}, 0},
    {5, 13, mal(1000000), {}, -6},
    {5, 45, mal(kLbFaktor), {}, 2},
    {6, 16, mal(3.6L), {}, -1},
    {6, 21, mal(0.0036L), {}, 2},
    {6, 43, mal(kScfFaktor), mal(3.6L), -2},
    {6, 50, durch(0.001163L), {}, -3},
    {7, 15, mal(3.6L), {}, -1},
    {7, 19, mal(0.0036L), {}, 2},
    {7, 42, mal(3.6L), durch(kBtuFaktor), -3},
    {10, 11, mal(1000), {}, -3},
    {11, 10, durch(1000), {}, 3},
    {13, 5, durch(1000000), {}, 6},
    {13, 45, mal(kLbFaktor), durch(1000000), 8},  // as 13 -> 5 -> 45
    {14, 18, mal(3.6L), {}, -1},
    {14, 20, mal(0.0036L), {}, 2},
    {14, 44, mal(3.6L), durch(kBtuFaktor), -3},
    {15, 7, durch(3.6L), {}, 1},
    {15, 19, durch(1000), {}, 3},
    {15, 42, durch(kBtuFaktor), {}, -2},
    {16, 6, durch(3.6L), {}, 1},
    {16, 21, durch(1000), {}, 3},
    {16, 43, mal(kScfFaktor), {}, -1},
    {16, 50, durch(0.0041868L), {}, -3},
    {18, 14, durch(3.6L), {}, 1},
    {18, 20, durch(1000), {}, 3},
    {18, 44, durch(kBtuFaktor), {}, -3},
    {19, 7, durch(0.0036L), {}, -2},
    {19, 15, mal(1000), {}, -3},
    {19, 42, mal(1000), durch(kBtuFaktor), -5},
    {20, 14, durch(0.0036L), {}, -2},
    {20, 18, mal(1000), {}, -3},
    {20, 44, mal(1000), durch(kBtuFaktor), -5},
    {21, 6, durch(0.0036L), {}, -2},
    {21, 16, mal(1000), {}, -3},
    {21, 43, mal(kScfFaktor), mal(1000), -4},
    {21, 50, durch(0.0041868L), mal(1000), -6},
    {22, 29, durch(60000), {}, 5},
    {22, 30, durch(1000), {}, 3},
    {29, 22, mal(60000), {}, -5},
    {29, 30, mal(60), {}, -2},
    {30, 22, mal(1000), {}, -3},
    {30, 29, durch(60), {}, 2},
    {31, 3, {Op::Minus, kKelvin}, {}, 0},
    {40, 1, durch(100), {}, 2},
    {40, 2, mal(10), {}, -1},
    {42, 7, durch(3.6L), mal(kBtuFaktor), 3},
    {42, 15, mal(kBtuFaktor), {}, 2},
    {42, 19, mal(kBtuFaktor), durch(1000), 5},
    {43, 6, durch(kScfFaktor), durch(3.6L), 2},
    {43, 16, durch(kScfFaktor), {}, 1},
    {43, 21, durch(kScfFaktor), durch(1000), 4},
    {43, 50, durch(0.106597L), {}, -1},
    {44, 14, durch(3.6L), mal(kBtuFaktor), 3},
    {44, 18, mal(kBtuFaktor), {}, 2},
    {44, 20, mal(kBtuFaktor), durch(1000), 5},
    {45, 5, durch(kLbFaktor), {}, -2},
    {45, 13, durch(kLbFaktor), mal(1000000), -8},  // as 45 -> 5 -> 13
    {50, 6, mal(0.001163L), {}, 3},
    {50, 16, mal(0.0041868L), {}, 3},
    {50, 21, mal(0.0041868L), durch(1000), 6},
    {50, 43, mal(0.106597L), {}, 1},
    {200, 201, durch(3.6L), {}, 1},
    {200, 202, durch(0.0036L), {}, -2},
    {200, 206, durch(3.6L), mal(kBtuFaktor), 3},
    {201, 200, mal(3.6L), {}, -1},
    {201, 202, mal(1000), {}, -3},
    {201, 206, mal(kBtuFaktor), {}, 2},
    {202, 200, mal(0.0036L), {}, 2},
    {202, 201, durch(1000), {}, 3},
    {202, 206, durch(1000), mal(kBtuFaktor), 5},
    {206, 200, mal(3.6L), durch(kBtuFaktor), -3},
    {206, 201, durch(kBtuFaktor), {}, -2},
    {206, 202, mal(1000), durch(kBtuFaktor), -5},
};

const TUmrechnung* umrechnung(int von, int nach) {
    for (const auto& u : kUmrechnungen)
        if (u.von == von && u.nach == nach) return &u;
    return nullptr;
}

// Applies one step. With differenz the offsets drop out but the factors stay, because an offset
// cancels between two values: 20 plus 273.15 is 293.15 as a reading, while a span of 20 stays 20.
long double anwenden(const TSchritt& s, long double w, bool differenz) {
    switch (s.op) {
    case Op::Mal: return w * s.faktor;
    case Op::Durch: return w / s.faktor;
    case Op::Plus: return differenz ? w : w + s.faktor;
    case Op::Minus: return differenz ? w : w - s.faktor;
    case Op::Keine: break;
    }
    return w;
}

// Order of the groups in choice lists; time and other units are never offered.
constexpr int kGruppenFolge[] = {
    GruppeDruck,   GruppeTemperatur,  GruppeDurchfluss, GruppeDichte,  GruppeKeine,
    GruppeKonzentration, GruppeProzent, GruppeLeistung, GruppeMassenfluss, GruppeLaenge,
    GruppeVolumen, GruppeBrennwert,   GruppeEnergie,    GruppeMasse,
};

} // namespace

std::string EinheitText(int Einheit) {
    const TEinheitInfo* e = info(Einheit);
    if (!e) return {};
    std::string text = LadeString(e->string);
    if (e->zusatz) text += LadeString(e->zusatz);
    return text;
}

// GruppeKeine is the answer both for an unknown code and for a listed code without a group, such
// as 0 or 49, so it does not show whether the code exists.
int EinheitGruppe(int Einheit) {
    const TEinheitInfo* e = info(Einheit);
    return e ? e->gruppe : GruppeKeine;
}

// For example "9" gives "1007". A whole number without a row also ends as "0", through
// EinheitGruppe.
std::string GruppeVonEinheitText(std::string_view Text) {
    std::int32_t code;
    if (!platform::IniFile::parseInteger(Text, code)) return "0";
    return std::to_string(EinheitGruppe(code));
}

// Step a runs before step b, as the inner call. From 43 to 21 that divides by kScfFaktor and then
// by 1000; in a row with a single step, b returns its input.
void EinheitUmrechnen(long double& Wert, int VonEinheit, int NachEinheit, bool Differenz) {
    if (const TUmrechnung* u = umrechnung(VonEinheit, NachEinheit))
        Wert = anwenden(u->b, anwenden(u->a, Wert, Differenz), Differenz);
}

// The number goes through EinheitUmrechnen and is then written anew, even when the pair has no
// conversion, so its spelling can change although its value does not.
void TextEinheitUmrechnen(std::string& Text, int MaxLaenge, int VonEinheit, int NachEinheit, bool Differenz) {
    double zahl;
    if (!platform::parseReal(Text, zahl)) return;
    long double wert = zahl;
    EinheitUmrechnen(wert, VonEinheit, NachEinheit, Differenz);
    // A negative MaxLaenge counts as 0; cast directly to size_t it would become a huge length.
    Text = platform::ansiTruncate(GleitkommaText(wert), static_cast<std::size_t>(std::max(MaxLaenge, 0)));
}

std::int8_t NachkommastellenAenderung(int VonEinheit, int NachEinheit) {
    const TUmrechnung* u = umrechnung(VonEinheit, NachEinheit);
    return u ? u->stellen : 0;
}

// Clamping loses information: 1 decimal from 1 to 2 gives -2, kept at 0, and the way back gives 3,
// not 1. A caller that needs the old count must keep it.
int NachkommastellenNachUmrechnung(int Stellen, int VonEinheit, int NachEinheit) {
    return std::clamp(Stellen + NachkommastellenAenderung(VonEinheit, NachEinheit), 0, 9);
}

// The outer loop sets the order of the groups, the inner one lists the codes ascending within a
// group. Each call builds the lines from the current state, so a list filled earlier does not
// follow later changes.
std::vector<std::string> AngeboteneEinheiten() {
    const TDaten& d = Daten();
    std::vector<std::string> zeilen;
    for (const int gruppe : kGruppenFolge) {
        int nurCode = -1;  // groups that offer only their current unit
        if (gruppe == GruppeDichte) nurCode = d.AktuelleDichteEinheit;
        else if (gruppe == GruppeBrennwert) nurCode = d.AktuelleBrennwertEinheit;
        else if (gruppe == GruppeEnergie) nurCode = d.AktuelleEnergieEinheit;
        else if (gruppe == GruppeLeistung) nurCode = d.AktuelleLeistungsEinheit;
        for (int code = 0; code <= d.HoechsteAngeboteneEinheit; ++code) {
            // A current unit above the highest offered code is never reached, so its group then
            // offers nothing.
            if (EinheitGruppe(code) != gruppe || (nurCode >= 0 && code != nurCode)) continue;
            zeilen.push_back(std::to_string(code) + "=" + EinheitText(code));
        }
    }
    return zeilen;
}

// The state is changed before the change is passed on, so whatever Weitergeben reaches already
// finds the new values in Daten().
void ChangeEinheit(int AlteEinheit, int NeueEinheit,
                   const std::function<void(int, int)>& Weitergeben) {
    TDaten& d = Daten();
    // Here NeueEinheit carries the highest code, not a unit. It is then replaced by 9999, or a
    // highest code of 7, say, would be taken below as the new energy unit.
    if (AlteEinheit == EinheitHoechsteAngebotene) {
        d.HoechsteAngeboteneEinheit = NeueEinheit;
        NeueEinheit = EinheitHoechsteAngebotene;
    }
    switch (NeueEinheit) {
    case 7: case 15: case 19: case 42: d.AktuelleEnergieEinheit = NeueEinheit; break;
    case 6: case 16: case 21: case 43: d.AktuelleBrennwertEinheit = NeueEinheit; break;
    case 14: case 18: case 20: case 44: d.AktuelleLeistungsEinheit = NeueEinheit; break;
    case 5: case 45: d.AktuelleDichteEinheit = NeueEinheit; break;
    default: break;
    }
    // The default argument is an empty std::function, and calling one throws
    // std::bad_function_call.
    if (Weitergeben) Weitergeben(AlteEinheit, NeueEinheit);
}

} // namespace fw
