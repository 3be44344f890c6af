/*
 * Turns a table of periods into the choices of a parameter, each written as the stored number, an
 * equals sign and a composed text. One table serves both the interval list and the longer reset
 * list.
 */
#include "u_intervalle.h"

#include "framework/ustrings.h"

#include <cstdint>

namespace supvmod {
namespace {

enum class TEinheit : std::uint8_t { Text, Sekunden, Minuten, Stunden };

struct TPeriode {
    std::uint32_t Wert;
    TEinheit Einheit;
    int Anzahl;  // the count, or the string of a plain text
    bool NurRuecksetzen = false;
};

// Apart from 0, each value is a single bit. The rows are added in table order, not by value: 24
// hours uses bit 31, yet comes before bits 29 and 30. Bit 31 needs the unsigned type.
constexpr TPeriode kPerioden[] = {
    {0, TEinheit::Text, 236},
    {1, TEinheit::Sekunden, 1},          {2, TEinheit::Sekunden, 2},          {4, TEinheit::Sekunden, 3},
    {8, TEinheit::Sekunden, 4, true},    {16, TEinheit::Sekunden, 5},         {64, TEinheit::Sekunden, 10},
    {256, TEinheit::Sekunden, 15},       {1024, TEinheit::Sekunden, 30},      {2048, TEinheit::Minuten, 1},
    {4096, TEinheit::Minuten, 2},        {8192, TEinheit::Minuten, 3},        {16384, TEinheit::Minuten, 4, true},
    {32768, TEinheit::Minuten, 5},       {65536, TEinheit::Minuten, 6},       {131072, TEinheit::Minuten, 10},
    {524288, TEinheit::Minuten, 15},     {1048576, TEinheit::Minuten, 20},    {2097152, TEinheit::Minuten, 30},
    {4194304, TEinheit::Minuten, 60},    {8388608, TEinheit::Stunden, 2},     {16777216, TEinheit::Stunden, 3},
    {33554432, TEinheit::Stunden, 4},    {67108864, TEinheit::Stunden, 6},    {134217728, TEinheit::Stunden, 8},
    {268435456, TEinheit::Stunden, 12},  {2147483648u, TEinheit::Stunden, 24}, {536870912, TEinheit::Text, 290},
    {1073741824, TEinheit::Text, 291},
};

// Singular and plural string of each unit.
constexpr int kEinzahl[] = {0, 223, 201, 0};
// Indexed by TEinheit like the singular strings; hours have no singular there, so a row of one
// hour would load string 0.
constexpr int kMehrzahl[] = {0, 224, 202, 207};

// One minute joins strings 234 and 201; two minutes join 235, the count and 202.
std::string text(const TPeriode& p) {
    const auto e = static_cast<std::size_t>(p.Einheit);
    if (p.Einheit == TEinheit::Text) return fw::LadeString(p.Anzahl);
    if (p.Anzahl == 1) return fw::LadeString(234) + " " + fw::LadeString(kEinzahl[e]);
    return fw::LadeString(235) + " " + std::to_string(p.Anzahl) + " " + fw::LadeString(kMehrzahl[e]);
}

} // namespace

void PeriodenFuellen(fw::TAufzaehlParameter& Parameter, bool Ruecksetzen) {
    for (const TPeriode& p : kPerioden)
        if (Ruecksetzen || !p.NurRuecksetzen) Parameter.WertHinzufuegen(std::to_string(p.Wert) + "=" + text(p));
}

} // namespace supvmod
