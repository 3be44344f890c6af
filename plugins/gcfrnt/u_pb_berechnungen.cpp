/*
 * Turns constant row tables into one stream's calculation block. AlteBerechnung decides the
 * layout: the settings lie directly in the block, or three nested blocks are made by a callback
 * that the constructor installs before it builds the rows. Results become exports captioned with
 * the stream, and SichtbarSetzen later switches the block and those exports together.
 */
#include "plugins/gcfrnt/u_pb_berechnungen.h"

#include "framework/u_fctools.h"

namespace gcfrnt {
namespace {

using enum fw::TZeilenArt;
using E = TGcFrntEdition;

const char* const kDruck[] = {"Datentyp=3", "Groesse=1000"};
const char* const kTemp[] = {"Datentyp=3", "Groesse=1001"};

// The rows of a sub-block (a row's Zusatz).
struct TUnterblock {
    // A row's Zusatz is a single untyped pointer, so the row arrays, which differ in length, are
    // wrapped in this one type that the constructor can cast back to.
    std::span<const TZeile> Zeilen;
};

constexpr TZeile kAllgemein[] = {
    {.Name = ".PNORM", .Art = Einheit, .Bezeichnung = 127, .Item = "PNorm", .Einheit = 1, .Hilfe = 3},
    {.Name = ".TNORM", .Art = Einheit, .Bezeichnung = 128, .Item = "TNorm", .Einheit = 31, .Hilfe = 3},
    {.Name = ".DRUCK_MAX", .Art = Einheit, .Bezeichnung = 126, .Item = "DruckMax", .Einheit = 1, .Hilfe = 3},
    {.Name = ".TMin", .Art = Einheit, .Bezeichnung = 129, .Item = "TMin", .Einheit = 31, .Hilfe = 3},
    {.Name = ".TMAX", .Art = Einheit, .Bezeichnung = 130, .Item = "TMax", .Einheit = 31, .Hilfe = 3},
    {.Name = ".ALPHA", .Art = Param, .Bezeichnung = 123, .Item = "Alpha", .Hilfe = 3},
};
// These rows use the same items as the direct rows of the older layout, but have no .WHI.
constexpr TZeile kTaupunkt[] = {
    {.Name = ".IMPDRUCK", .Art = Import, .Bezeichnung = 122, .Item = "ImpDruck", .Kriterien = kDruck},
    {.Name = ".DRUCK", .Art = Einheit, .Bezeichnung = 117, .Item = "Druck", .Einheit = 1, .Hilfe = 3},
    {.Name = ".WLO", .Art = Einheit, .Bezeichnung = 118, .Item = "WLO", .Einheit = 31, .Hilfe = 3},
};
// Each setting created before its import.
constexpr TZeile kKondensat[] = {
    {.Name = ".IMPFLASHDRUCK", .Art = Import, .Bezeichnung = 132, .Item = "ImpFlashDruck", .Rang = 2,
     .Kriterien = kDruck},
    {.Name = ".FLASH_DRUCK", .Art = Einheit, .Bezeichnung = 131, .Item = "FlashDruck", .Einheit = 1, .Hilfe = 3,
     .Rang = 1},
    {.Name = ".IMPFLASHTEMP", .Art = Import, .Bezeichnung = 134, .Item = "ImpFlashTemp", .Rang = 4,
     .Kriterien = kTemp},
    {.Name = ".FLASH_TEMP", .Art = Einheit, .Bezeichnung = 133, .Item = "FlashTemp", .Einheit = 31, .Hilfe = 3,
     .Rang = 3},
};
// The rows below store the addresses of these objects, so they must keep static storage.
constexpr TUnterblock kAllgemeinBlock{kAllgemein}, kTaupunktBlock{kTaupunkt}, kKondensatBlock{kKondensat};

// The older block holds its settings itself; the newer one in three sub-blocks.
constexpr TZeile kBerechnungen[] = {
    {.Name = ".IMPDRUCK", .Art = Import, .Bezeichnung = 122, .Item = "ImpDruck", .Kriterien = kDruck,
     .Nur = &E::AlteBerechnung},
    {.Name = ".DRUCK", .Art = Einheit, .Bezeichnung = 117, .Item = "Druck", .Einheit = 1, .Hilfe = 3,
     .Nur = &E::AlteBerechnung},
    {.Name = ".WLO", .Art = Einheit, .Bezeichnung = 118, .Item = "WLO", .Einheit = 31, .Hilfe = 3,
     .Nur = &E::AlteBerechnung},
    {.Name = ".WHI", .Art = Einheit, .Bezeichnung = 119, .Item = "WHI", .Einheit = 31, .Hilfe = 3,
     .Nur = &E::AlteBerechnung},
    {.Name = "ALLGEMEIN", .Art = Unterblock, .Bezeichnung = 136, .Ohne = &E::AlteBerechnung,
     .Zusatz = &kAllgemeinBlock},
    {.Name = "TAUPUNKT", .Art = Unterblock, .Bezeichnung = 137, .Ohne = &E::AlteBerechnung,
     .Zusatz = &kTaupunktBlock},
    {.Name = "KONDENSAT", .Art = Unterblock, .Bezeichnung = 138, .Ohne = &E::AlteBerechnung,
     .Zusatz = &kKondensatBlock},
};

// Captioned with the stream.
constexpr TExportZeile kExporte[] = {
    {.Item = "ExpTPTemp", .Name = 120, .Datentyp = 3, .Kriterien = "Einheit=31"},
    {.Item = "ExpTPDruck", .Name = 121, .Datentyp = 3, .Kriterien = "Einheit=1"},
    {.Item = "ExpKondMasse", .Name = 135, .Datentyp = 3, .Kriterien = "Einheit=5", .Ohne = &E::AlteBerechnung},
};

// Strictly below, each text read with either decimal separator.
bool kleiner(const std::string& a, const std::string& b) { return fw::MinMaxPruefen(a, b) && !fw::MinMaxPruefen(b, a); }

} // namespace

// Name becomes for example "Berechnungen A", the same text TPO_Berechnungen gives its record; the
// rows use it as block and object.
TPB_Berechnungen::TPB_Berechnungen(char Strom, const TGcFrntEdition& Edition)
    : TGcBlock(std::string("Berechnungen ") + Strom, fw::TextFormatiert(116, {std::string(1, Strom)}), 3) {
    const std::string s(1, Strom);
    const fw::TBauplan plan{.Block = Name, .Objekt = Name, .Text = &Text};
    // A sub-block carries the block's name and object.
    Eintraege.Unterblock = [plan, &Edition, this](const void* z) -> std::unique_ptr<fw::TBasisParam> {
        // The cast back to TUnterblock holds because each Unterblock row in kBerechnungen sets
        // Zusatz to one; a new row of that kind must do the same.
        const auto& zeile = *static_cast<const TZeile*>(z);
        auto b = std::make_unique<TGcBlock>(Name, Text(zeile.Bezeichnung), 3);
        b->Eintraege.Bauen(Edition, plan, static_cast<const TUnterblock*>(zeile.Zusatz)->Zeilen);
        return b;
    };
    Eintraege.Bauen(Edition, plan, std::span(kBerechnungen));
    // .WHI exists only in AlteBerechnung rows, so the newer layout gets no mutual check.
    if (fw::TParameter* wlo = Eintraege.P(".WLO"), *whi = Eintraege.P(".WHI"); wlo && whi) {
        // Equal limits are refused too: with .WHI at 10, a .WLO of 9 passes and 10 does not. To
        // move the pair from 0 and 10 up to 20 and 30, .WHI has to be set first.
        wlo->OnSetInhalt = [whi](const std::string& t, bool& nein) { nein = !kleiner(t, whi->GetInhalt()); };
        whi->OnSetInhalt = [wlo](const std::string& t, bool& nein) { nein = !kleiner(wlo->GetInhalt(), t); };
    }
    // The stream text is captured by value because the callback can run after the constructor's
    // local is gone. Row text 120 with "A" filled in captions stream A's ExpTPTemp.
    Eintraege.Exportname = [s](const void* z, int) {
        return fw::TextFormatiert(static_cast<const TExportZeile*>(z)->Name, {s});
    };
    Eintraege.ExporteBauen(Edition, plan, std::span(kExporte));
}

TPB_Berechnungen::~TPB_Berechnungen() = default;

// Walks the exports that were really built, so the edition's missing ExpKondMasse needs no special
// case. The structure change is reported last, once block and exports agree.
void TPB_Berechnungen::SichtbarSetzen(bool Wert) {
    SetSichtbar(Wert);
    for (const fw::TEintragExport& x : Eintraege.Exporte()) Vorhanden(*x.Wert, Wert);
    StrukturGeaendert(*this);
}

} // namespace gcfrnt
