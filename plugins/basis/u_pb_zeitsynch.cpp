/*
 * Builds the time synchronisation block and shows only the rows that fit the current sources and
 * mode. Hooks on the synchronisation mode and on the two import links switch the dependent rows,
 * and Aktualisieren applies the same three rules to the current contents. The synchronisation
 * window is not typed in but worked out from the billing interval as 3 percent of its length, with
 * an upper limit.
 */
#include "plugins/basis/u_pb_zeitsynch.h"

#include "plugins/basis/edition.h"
#include "plugins/basis/u_texte.h"

#include "framework/uexportwert.h"
#include "framework/uimportpara.h"

#include <algorithm>
#include <array>

namespace basis {
namespace {

using enum fw::TZeilenArt;
using E = TBasisEdition;
using W = fw::TWertZeile;

constexpr W kZeitzonen[] = {{0, 303}, {1, 304}};
// Offsets in seconds, so 3600 is one hour. Captions follow by position, so an entry put in the
// middle shifts every later caption.
constexpr int kVersatz[] = {-43200, -39600, -36000, -32400, -28800, -25200, -21600, -18000, -14400, -12600, -10800,
                            -7200,  -3600,  0,      3600,   7200,   10800,  12600,  14400,  17100,  18000,  19800,
                            20700,  21600,  23400,  25200,  28800,  32400,  34200,  36000,  39600,  43200};
constexpr std::array<W, 32> utcZeitzonen() {
    std::array<W, 32> w{};
    // Offset 0 stands at index 13 and gets text 318. The last entry gets 336; text 337 is already
    // the caption of the .UTC_ZEITZONE row, so the list cannot grow without moving texts.
    for (int i = 0; i < 32; ++i) w[static_cast<std::size_t>(i)] = {kVersatz[i], 305 + i};
    return w;
}
constexpr auto kUtcZeitzonen = utcZeitzonen();
constexpr W kBaudraten[] = {{0, 71}, {2400, 356}, {4800, 357}, {9600, 358}, {19200, 359}, {38400, 360}};
constexpr W kParitaeten[] = {{0, 362}, {1, 363}, {2, 364}, {3, 365}, {4, 366}};
constexpr W kStopbits[] = {{0, 368}, {1, 369}};
// No caption number is given, unlike in the other lists.
constexpr W kDatenbits[] = {{7}, {8}};
// Same contents as the billing intervals in the general settings, but with captions of its own.
constexpr W kIntervalle[] = {{0, 71},       {32768, 135},   {65536, 136},   {131072, 137},
                             {524288, 138}, {1048576, 139}, {2097152, 140}, {4194304, 141}};
constexpr W kSyncModi[] = {{0, 236}, {1, 237}, {2, 238}};

// Each list gives the criteria of an import row, written as key and value.
const char* const kSocket[] = {"Datentyp=7", "Art=10"};
const char* const kSeriell[] = {"Datentyp=7", "Art=6", "Prot=SER"};
const char* const kZeit[] = {"Datentyp=5"};

// Made after the last parameter; the synchronisation export is named by the
// interval.
constexpr fw::TExportZeile<E> kExporte[] = {
    {.Item = "ExpZeitsync", .Name = 121, .Datentyp = 4, .Format = 117, .Namensparameter = ".ZEITSYNCINTERVALL"},
    {.Item = "ExpJahr", .Name = 264, .Datentyp = 5},
    {.Item = "ExpMonat", .Name = 265, .Datentyp = 5},
    {.Item = "ExpTag", .Name = 266, .Datentyp = 5},
    {.Item = "ExpStunde", .Name = 267, .Datentyp = 5},
    {.Item = "ExpMinute", .Name = 268, .Datentyp = 5},
    {.Item = "ExpSekunde", .Name = 269, .Datentyp = 5},
};

constexpr fw::TParamZeile<E> zeit(const char* Name, int Text, const char* Item) {
    return {.Name = Name, .Art = Import, .Bezeichnung = Text, .Item = Item, .Hilfe = 25, .Kriterien = kZeit};
}

// Used for the rows and again in SyncModusGeaendert, so the parts of the date and time are shown
// and hidden as a set.
constexpr const char* kEinzeln[] = {".SyncJahr", ".SyncMonat", ".SyncTag", ".SyncStunde", ".SyncMinute", ".SyncSekunde"};

// Help context 19 where a row gives none. The summer time is hidden in the
// editions that show it by the synchronisation mode.
constexpr fw::TParamZeile<E> kZeilen[] = {
    {.Name = ".GASTAG", .Art = Einheit, .Bezeichnung = 96, .Item = "GastagStunde", .Einheit = 24, .Hilfe = 15},
    {.Name = ".ZEITZONE", .Art = Aufzaehl, .Bezeichnung = 162, .Item = "Zeitzone", .Werte = kZeitzonen},
    {.Name = ".UTC_ZEITZONE", .Art = Aufzaehl, .Bezeichnung = 337, .Item = "UTCZeitzone", .Werte = kUtcZeitzonen},
    {.Name = ".ImpNTPSocket", .Art = Import, .Bezeichnung = 338, .Item = "ImpNTPSocket", .Kriterien = kSocket},
    {.Name = ".NTPSERVERIP", .Art = IP, .Bezeichnung = 339, .Item = "NTPServerIP", .Sichtbar = false},
    {.Name = ".IMPSERKANAL", .Art = Import, .Bezeichnung = 371, .Item = "ImpSerKanal", .Kriterien = kSeriell},
    {.Name = ".SERBAUDRATE", .Art = Aufzaehl, .Bezeichnung = 355, .Item = "SerBaudrate", .Werte = kBaudraten},
    {.Name = ".SERPARITY", .Art = Aufzaehl, .Bezeichnung = 361, .Item = "SerParity", .Werte = kParitaeten},
    {.Name = ".SERSTOPBIT", .Art = Aufzaehl, .Bezeichnung = 367, .Item = "SerStopBit", .Werte = kStopbits},
    {.Name = ".SERDATABITS", .Art = Aufzaehl, .Bezeichnung = 370, .Item = "SerDataBits", .Werte = kDatenbits},
    {.Name = ".ZEITSYNCFILTER", .Art = JaNein, .Bezeichnung = 98, .Item = "ZeitSyncFilter", .Hilfe = 5,
     .Sichtbar = false},
    {.Name = ".ZEITSYNCSCHRANKE", .Art = Einheit, .Bezeichnung = 99, .Item = "ZeitSyncSchranke", .Einheit = 29,
     .Hilfe = 5, .Sichtbar = false},
    {.Name = ".ZEITSYNCFENSTER", .Art = Einheit, .Bezeichnung = 100, .Item = "ZeitSyncFenster", .Einheit = 30,
     .Hilfe = 5, .Bearbeitung = fw::BearbeitungKeine, .Sichtbar = false},
    {.Name = ".ZEITSYNCINTERVALL", .Art = Aufzaehl, .Bezeichnung = 134, .Item = "ZeitsyncIntervall", .Hilfe = 16,
     .Werte = kIntervalle},
    {.Name = ".SYNCMODUS", .Art = Aufzaehl, .Bezeichnung = 227, .Item = "SyncModus", .Hilfe = 25, .Werte = kSyncModi},
    {.Name = ".SOMMERZEIT", .Art = Import, .Bezeichnung = 228, .Item = "Sommerzeit", .Hilfe = 25, .Sichtbar = false,
     .Kriterien = kZeit, .Nur = &E::SommerzeitNachSyncModus},
    {.Name = ".SOMMERZEIT", .Art = Import, .Bezeichnung = 228, .Item = "Sommerzeit", .Hilfe = 25, .Kriterien = kZeit,
     .Ohne = &E::SommerzeitNachSyncModus},
    zeit(".UNIXZEIT", 229, "Unixzeit"),
    zeit(kEinzeln[0], 230, "SyncJahr"),
    zeit(kEinzeln[1], 231, "SyncMonat"),
    zeit(kEinzeln[2], 232, "SyncTag"),
    zeit(kEinzeln[3], 233, "SyncStunde"),
    zeit(kEinzeln[4], 234, "SyncMinute"),
    zeit(kEinzeln[5], 235, "SyncSekunde"),
    {.Name = ".ANZEIGEN_TIMEOUT", .Art = Einheit, .Bezeichnung = 375, .Item = "AnzeigenTimeout", .Einheit = 29,
     .Hilfe = 5, .Exporte = kExporte},
};

} // namespace

// The table holds .SOMMERZEIT twice under opposite edition conditions, so a reader that ignores
// Nur and Ohne would see the key two times.
std::span<const fw::TParamZeile<TBasisEdition>> ZeitSynchZeilen() { return kZeilen; }

// Takes the content as text. Anything not in the table, including "0" and "4194304", counts as 60
// minutes.
int ZeitsyncFensterSekunden(const std::string& Intervall) {
    int minuten = 60;
    const std::pair<const char*, int> tabelle[] = {{"32768", 5},    {"65536", 6},    {"131072", 10},
                                                   {"524288", 15},  {"1048576", 20}, {"2097152", 30}};
    for (const auto& [text, m] : tabelle)
        if (Intervall == text) minuten = m;
    // 3 percent of the minutes in seconds is minutes * 60 * 3 / 100. Five minutes give 9; six give
    // 10, because 10.8 is cut off; thirty give 54. Sixty would give 108 and is held at 56.
    // Multiplying before dividing matters, since 180 / 100 alone would be 1.
    return std::min(minuten * 180 / 100, 56);
}

// Only a reference to the edition is kept, so the edition must outlive the block.
TPB_ZeitSynch::TPB_ZeitSynch(const TBasisEdition& Edition)
    : fw::TZeilenBlock("ZEITSYNC", Text(95), fw::BearbeitungKeine), edition_(Edition) {
    Eintraege.Bauen(Edition, fw::TBauplan{.Block = Name, .Objekt = "Timecron", .Hilfe = 19, .Text = Text},
                    std::span(kZeilen));
    const fw::TEintraege& e = Eintraege;
    // This row and .IMPSERKANAL must stay import rows: the cast yields null for any other type,
    // and the result is used at once.
    ImpNtpSocket = dynamic_cast<fw::TImportParameter*>(e.P(".ImpNTPSocket"));
    ImpNtpSocket->OnInhaltGesetzt = [this](const std::string&) { NtpSocketGeaendert(); };
    NtpServerIp = e.P(".NTPSERVERIP");
    ImpSerKanal = dynamic_cast<fw::TImportParameter*>(e.P(".IMPSERKANAL"));
    ImpSerKanal->OnInhaltGesetzt = [this](const std::string&) { SerKanalGeaendert(); };
    ZeitsyncFenster = e.P(".ZEITSYNCFENSTER");
    SyncModus = e.P(".SYNCMODUS");
    SyncModus->OnInhaltGesetzt = [this](const std::string& t) { SyncModusGeaendert(t); };
    ExpZeitsync = e.Export("ExpZeitsync");
}

TPB_ZeitSynch::~TPB_ZeitSynch() = default;

// The hooks react to changes, so the three rules are run here once more to make the visible rows
// match the current contents.
void TPB_ZeitSynch::Aktualisieren() {
    fw::TZeilenBlock::Aktualisieren();
    SyncModusGeaendert(SyncModus->GetInhalt());
    NtpSocketGeaendert();
    SerKanalGeaendert();
}

// The row itself is built with BearbeitungKeine, so its value comes from this calculation. The
// argument is the interval's content, such as "524288" for 15 minutes, which gives 27.
void TPB_ZeitSynch::ZeitsyncFensterSetzen(const std::string& Intervall) {
    ZeitsyncFenster->SetInhalt(std::to_string(ZeitsyncFensterSekunden(Intervall)));
}

// Mode 1 shows the single Unix time import, mode 2 the separate date and time parts, and any other
// content hides both.
void TPB_ZeitSynch::SyncModusGeaendert(const std::string& Text_) {
    Eintraege.Sichtbar(".UNIXZEIT", Text_ == "1");
    for (const char* n : kEinzeln) Eintraege.Sichtbar(n, Text_ == "2");
    // Only these editions have the summer time row that starts hidden; elsewhere its visibility is
    // left alone.
    if (edition_.SommerzeitNachSyncModus) Eintraege.Sichtbar(".SOMMERZEIT", Text_ == "1" || Text_ == "2");
}

// The server address is shown only while a socket is linked. Its content is not touched, so it is
// still there when the link returns.
void TPB_ZeitSynch::NtpSocketGeaendert() { NtpServerIp->SetSichtbar(ImpNtpSocket->IstVerknuepft()); }

// The serial settings follow the link to a serial channel in the same way, as a group.
void TPB_ZeitSynch::SerKanalGeaendert() {
    Eintraege.Zeigen({".SERPARITY", ".SERSTOPBIT", ".SERDATABITS", ".SERBAUDRATE"}, ImpSerKanal->IstVerknuepft());
}

} // namespace basis
