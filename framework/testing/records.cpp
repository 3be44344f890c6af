/*
 * Walks a hand-written table of records and a binary image side by side and collects every
 * difference as a line of text instead of stopping at the first. Positions in the image come from
 * the table's item types, so one wrong value does not shift the reading of what follows. The same
 * table also yields the expected object text, and ModulRecordsVergleichen checks a loaded module
 * against both forms. BindungenVergleichen works from the other end: it sets contents through
 * parameters and looks for them in the saved file.
 */
#include "framework/testing/records.h"

#include "framework/testing/tempordner.h"
#include "platform/inifile.h"

#include <algorithm>
#include <numeric>

namespace fwtest {
namespace {

// Bytes of an item's value field.
int Wertbreite(TFeld f) {
    switch (f) {
    case TFeld::Byte:
    case TFeld::Bool: return 1;
    case TFeld::Word: return 2;
    case TFeld::DWord:
    case TFeld::Int: return 4;
    case TFeld::Festpunkt: return 5;
    case TFeld::String: return 32;
    case TFeld::LongString: return 64;
    case TFeld::Import: return 20;
    case TFeld::Export: return 12;
    case TFeld::Ref: return 8;
    }
    return 0;
}

constexpr int kKopf = 10;      // RefNr, record code, flag word
constexpr int kItemKopf = 6;   // RefNr, flag word

// The length the item list gives: header, items, nested records.
int Laenge(const TSollRecord& r) {
    // A record with one Byte and one Export item takes 10 + (6 + 1) + (6 + 12) = 35 bytes; a
    // nested record without items adds its own header, which makes 45.
    int n = kKopf;
    for (const TSollItem& i : r.Liste) n += kItemKopf + Wertbreite(i.Feld);
    for (const TSollRecord& u : r.Unter) n += Laenge(u);
    return n;
}

// Reads four bytes, lowest first, at any alignment. The index is not checked here, so the caller
// must have made sure that at + 3 lies inside the image.
std::int32_t Int32(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
                                     static_cast<std::uint32_t>(b[at + 2]) << 16 |
                                     static_cast<std::uint32_t>(b[at + 3]) << 24);
}

void Vergleichen(std::span<const std::uint8_t> Bild, std::size_t& Stelle, const TSollRecord& r, std::string& out,
                 std::vector<TExportFeld>* Exporte) {
    const std::string wo = r.Objekt + ": ";
    if (r.Liste.size() != r.Items)
        out += wo + "the table lists " + std::to_string(r.Liste.size()) + " items, counted " +
               std::to_string(r.Items) + "\n";
    if (Laenge(r) != r.Bytes)
        out += wo + "the table's items make " + std::to_string(Laenge(r)) + " bytes, counted " +
               std::to_string(r.Bytes) + "\n";
    // This one check covers all reads below, those of nested records too, because Laenge includes
    // them.
    if (Stelle + static_cast<std::size_t>(Laenge(r)) > Bild.size()) {
        out += wo + "the image ends at " + std::to_string(Bild.size()) + ", the record would end at " +
               std::to_string(Stelle + static_cast<std::size_t>(Laenge(r))) + "\n";
        // Moving to the end makes each following record of the same list report itself as cut off
        // instead of being compared at a wrong place.
        Stelle = Bild.size();
        return;
    }
    // The record code follows the four bytes of the RefNr.
    if (const int code = Int32(Bild, Stelle + 4); code != r.Bedeutung)
        out += wo + "record code " + std::to_string(code) + ", expected " + std::to_string(r.Bedeutung) + "\n";
    std::size_t at = Stelle + kKopf;
    for (const TSollItem& i : r.Liste) {
        const std::size_t wert = at + kItemKopf;
        if (i.Feld == TFeld::Import || i.Feld == TFeld::Export) {
            // Data type and unit are the first two numbers of the value field. Of an import's 20
            // bytes only these 8 are compared; an export has its DPId at offset 8.
            const int typ = Int32(Bild, wert), einheit = Int32(Bild, wert + 4);
            if (typ != i.DPTyp || einheit != i.Einheit)
                out += wo + i.Name + " (" + std::to_string(typ) + ", " + std::to_string(einheit) + "), expected (" +
                       std::to_string(i.DPTyp) + ", " + std::to_string(i.Einheit) + ")\n";
            // Takes the values read from the image, even when they differ from the table.
            if (i.Feld == TFeld::Export && Exporte)
                Exporte->push_back({r.Objekt, i.Name, typ, einheit, Int32(Bild, wert + 8)});
        }
        at = wert + static_cast<std::size_t>(Wertbreite(i.Feld));
    }
    // The items are passed by now, so at stands on the first nested record, and each call moves it
    // on to the next.
    for (const TSollRecord& u : r.Unter) Vergleichen(Bild, at, u, out, Exporte);
    Stelle += static_cast<std::size_t>(Laenge(r));
}

// A record A with item x and nested record B gives "[A]", "  x" and "  [B]"; each level indents by
// two more blanks.
void ZeilenAnhaengen(const TSollRecord& r, const std::string& einzug, std::vector<std::string>& out) {
    out.push_back(einzug + "[" + r.Objekt + "]");
    for (const TSollItem& i : r.Liste) out.push_back(einzug + "  " + i.Name);
    for (const TSollRecord& u : r.Unter) ZeilenAnhaengen(u, einzug + "  ", out);
}

std::string ZeilenText(std::span<const std::string> z) {
    std::string s;
    for (const std::string& t : z) s += "  " + t + "\n";
    return s;
}

} // namespace

std::string RecordsVergleichen(std::span<const std::uint8_t> Bild, std::size_t Stelle,
                               const std::vector<TSollRecord>& Soll, std::vector<TExportFeld>* Exporte) {
    std::string out;
    for (const TSollRecord& r : Soll) Vergleichen(Bild, Stelle, r, out, Exporte);
    return out;
}

std::vector<std::string> ObjektZeilen(const std::vector<TSollRecord>& Soll) {
    std::vector<std::string> z;
    for (const TSollRecord& r : Soll) ZeilenAnhaengen(r, "", z);
    return z;
}

std::string ModulRecordsVergleichen(const TPlugin& p, const std::vector<TSollRecord>& Soll, bool AmEnde,
                                    std::vector<TExportFeld>* Exporte) {
    std::string out;
    const std::vector<std::uint8_t> bild = p.binaer();
    const std::size_t laenge =
        std::accumulate(Soll.begin(), Soll.end(), std::size_t{0},
                        [](std::size_t n, const TSollRecord& r) { return n + static_cast<std::size_t>(Laenge(r)); });
    if (AmEnde ? bild.size() < laenge : bild.size() != laenge)
        out += "the image has " + std::to_string(bild.size()) + " bytes, the records " + std::to_string(laenge) + "\n";
    // With AmEnde, an image of 120 bytes and records of 45 start the comparison at 75. An image
    // too short for the records is read from 0, and the length check in Vergleichen reports where
    // it ends.
    out += RecordsVergleichen(bild, bild.size() >= laenge && AmEnde ? bild.size() - laenge : 0, Soll, Exporte);

    const std::vector<std::string> ist = Zeilen(p.objText()), soll = ObjektZeilen(Soll);
    // The size test must come first: stepping back from the end by more lines than there are would
    // leave the vector.
    const bool gleich = AmEnde ? ist.size() >= soll.size() &&
                                     std::equal(soll.begin(), soll.end(), ist.end() - static_cast<std::ptrdiff_t>(soll.size()))
                               : ist == soll;
    if (!gleich) {
        // The span's last(n) needs n within its size, hence the smaller count; without AmEnde the
        // whole object text is shown.
        const std::size_t n = AmEnde ? std::min(ist.size(), soll.size()) : ist.size();
        out += "the object text ends\n" + ZeilenText(std::span(ist).last(n)) + "instead of\n" + ZeilenText(soll);
    }
    return out;
}

std::string BindungenVergleichen(const TPlugin& p, const std::vector<TSollBindung>& Soll) {
    std::string out;
    for (const TSollBindung& b : Soll) {
        if (b.Text.empty()) continue;
        // Looked up anew for each row, so a row can name a parameter that appeared only through an
        // earlier row.
        const int nr = p.pnr(b.Pfad);
        if (nr < 0) out += b.Pfad + ": no such parameter\n";
        else p.setInhalt(nr, b.Text);
    }
    // Saved once, after all rows are set, so each key is seen with the effect of every row. A row
    // whose path was not found still has its key compared.
    const platform::IniFile ini = platform::IniFile::fromBytes(DateiText(SetSpeichern(p)));
    for (const TSollBindung& b : Soll) {
        const std::string wert = ini.readString(b.Sektion, b.Schluessel, "(none)");
        if (wert != b.Wert) out += b.Pfad + ": [" + b.Sektion + "] " + b.Schluessel + "=" + wert + ", expected " + b.Wert + "\n";
    }
    return out;
}

} // namespace fwtest
