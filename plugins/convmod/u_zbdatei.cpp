/*
 * Turns the bytes of a zb table into checked texts and stops at the first violation with its
 * message number. ZbTabelleLesen splits the bytes into lines and the lines into cells;
 * IstZahlUndGroesser then tests the numbers and the rising order of the support points. Parsing
 * serves the check alone, the table keeps the text.
 */
#include "plugins/convmod/u_zbdatei.h"

#include "framework/ulisten.h"
#include "platform/ansi.h"
#include "platform/decimal.h"

#include <cmath>

namespace convmod {
namespace {

// Infinities and NaN are refused even if the parser takes them, as they would spoil the order
// check.
bool zahl(std::string_view Text, double& Wert) {
    std::string t(Text);
    for (char& c : t)
        if (c == ',') c = '.';
    return platform::parseReal(t, Wert) && std::isfinite(Wert);
}

// Control characters of a name or checksum would break the parameter file's
// lines; they become blanks.
std::string anzeigeText(std::string_view Bytes) {
    std::string t(Bytes);
    // Without the unsigned cast, bytes from 0x80 up could be negative where char is signed, and
    // umlauts would turn into blanks.
    for (char& c : t)
        if (static_cast<unsigned char>(c) < 0x20) c = ' ';
    return platform::ansiToUtf8(t);
}

} // namespace

// With ';' the line "a;;b;" gives a, an empty cell and b; an empty line gives no cells. The cells
// are views and end with the text behind Zeile.
std::vector<std::string_view> ZeileZerlegen(std::string_view Zeile, char Trenner) {
    std::vector<std::string_view> zellen;
    std::size_t anfang = 0;
    for (std::size_t i = 0; i < Zeile.size(); ++i) {
        if (Zeile[i] != Trenner) continue;
        zellen.push_back(Zeile.substr(anfang, i - anfang));
        anfang = i + 1;
    }
    if (anfang < Zeile.size()) zellen.push_back(Zeile.substr(anfang));
    return zellen;
}

bool IstZahlUndGroesser(std::string_view Text, std::string_view Vorgaenger) {
    double wert = 0;
    if (!zahl(Text, wert)) return false;
    if (Vorgaenger.empty()) return true;
    double vorher = 0;
    return zahl(Vorgaenger, vorher) && wert > vorher;
}

int ZbTabelleLesen(std::string_view Bytes, const TZbMeldungen& Meldungen, TZbTabelle& Tabelle) {
    Tabelle = {};
    if (Bytes.size() > ZbDateiGroesseMax) return Meldungen.ZuGross;
    // Lines end at CR LF, CR or LF; a final line end opens no further line.
    const fw::TStringListe zeilen = fw::ZeilenZerlegen(Bytes);
    // Name and header plus 1 to 20 pressure lines make 3 to 22 lines. Testing for fewer than 3
    // first keeps the unsigned subtraction from wrapping.
    if (zeilen.size() < 3 || zeilen.size() - 2 > ZbPunkteMax) return Meldungen.Zeilen;
    Tabelle.Gasart = anzeigeText(zeilen[0]);

    const std::vector<std::string_view> kopf = ZeileZerlegen(zeilen[1], '\t');
    if (kopf.size() < 2 || kopf.size() - 1 > ZbPunkteMax) return Meldungen.Spalten;
    Tabelle.Pruefsumme = anzeigeText(kopf[0]);
    for (std::size_t k = 1; k < kopf.size(); ++k) {
        if (!IstZahlUndGroesser(kopf[k], k == 1 ? std::string_view() : kopf[k - 1])) return Meldungen.Temperatur;
        Tabelle.Temperaturen.emplace_back(kopf[k]);
    }
    const std::size_t m = Tabelle.Temperaturen.size();

    std::string_view vorher;
    for (std::size_t i = 2; i < zeilen.size(); ++i) {
        const std::vector<std::string_view> zellen = ZeileZerlegen(zeilen[i], '\t');
        // A blank line has no cells, so it is refused here with the pressure message.
        if (zellen.empty() || !IstZahlUndGroesser(zellen[0], vorher)) return Meldungen.Druck;
        vorher = zellen[0];
        Tabelle.Druecke.emplace_back(zellen[0]);
        // A value for every temperature; further ones are checked, and kept
        // up to column 20.
        if (zellen.size() - 1 < m) return Meldungen.KZahl;
        std::vector<std::string>& werte = Tabelle.Werte.emplace_back();
        for (std::size_t k = 1; k < zellen.size(); ++k) {
            if (!IstZahlUndGroesser(zellen[k], {})) return Meldungen.KZahl;
            if (k <= ZbPunkteMax) werte.emplace_back(zellen[k]);
        }
    }
    return 0;
}

} // namespace convmod
