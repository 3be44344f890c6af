#pragma once
// The zb table file: one gas per text file (Windows-1252), the gas name in
// line 1, then a header of the checksum and the temperature support points,
// then one line per pressure support point with its zb values, cells split by
// single TABs. The reader checks everything into a table of its own; the
// blocks that show the table take it over only when it is whole. Shared with
// the orifice converters, which pass their own message numbers.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace convmod {

constexpr std::size_t ZbPunkteMax = 20;
// Files larger than this are refused before they are read.
constexpr std::size_t ZbDateiGroesseMax = 64 * 1024;

// The string numbers of the reader's messages.
struct TZbMeldungen {
    int Zeilen = 406;       // not 1 to 20 pressure lines
    int Spalten = 407;      // not 1 to 20 temperatures
    int Temperatur = 408;   // temperatures not numeric or not strictly rising
    int Druck = 409;        // pressures not numeric or not strictly rising
    int KZahl = 410;        // a zb value not numeric, or missing
    int ZuGross = 418;      // the file is larger than ZbDateiGroesseMax
    int NichtLesbar = 419;  // the file cannot be read (%s: its name)
};

// A checked table; texts in UTF-8, numbers as written in the file.
struct TZbTabelle {
    std::string Gasart;
    std::string Pruefsumme;
    std::vector<std::string> Temperaturen;
    std::vector<std::string> Druecke;
    // Per pressure row the values of columns 1 .. 20 that the file holds.
    std::vector<std::vector<std::string>> Werte;
};

// The cells of a line: every separator ends a cell (also an empty one); a
// last cell is kept only when it is not empty.
std::vector<std::string_view> ZeileZerlegen(std::string_view Zeile, char Trenner);

// Whether Text is a number ("," or "." as decimal separator) and, when
// Vorgaenger is not empty, strictly greater than Vorgaenger.
bool IstZahlUndGroesser(std::string_view Text, std::string_view Vorgaenger);

// Checks the bytes of a table file into Tabelle. Answers 0 when the table is
// whole, else the number of the message that says why not (Tabelle is then
// of no use).
int ZbTabelleLesen(std::string_view Bytes, const TZbMeldungen& Meldungen, TZbTabelle& Tabelle);

} // namespace convmod
