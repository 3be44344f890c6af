/*
 * Builds the general block from a table of rows, leaving out those the edition does not have, and
 * wires the parameters that affect others. The two command times check each other before a new
 * value is accepted. The address lengths and the type of measured values act on the information
 * objects, and their changes are passed to them through the module. Aktualisieren passes the
 * lengths on once more, so the objects match even when no length was changed.
 */
#include "plugins/iec870/u_pb_allgemein.h"

#include "plugins/iec870/edition.h"
#include "plugins/iec870/u_iec870_modul.h"

#include <charconv>
#include <optional>

namespace iec870 {
namespace {

using enum fw::TZeilenArt;
using E = TIEC870Edition;

constexpr int kSekunden = 30;

constexpr const char* kSocket[] = {"Datentyp=7", "Art=10"};
constexpr fw::TWertZeile kProtokoll[] = {{1, 50}, {2, 51}};
// The first number of a pair is the content stored in the item. For the two address lengths it is
// also the octet count given to the structured views: up to three for the object address, up to
// two for the station address.
constexpr fw::TWertZeile kDreiLaengen[] = {{1, 59}, {2, 60}, {3, 61}};
constexpr fw::TWertZeile kZweiLaengen[] = {{1, 59}, {2, 60}};
// TPB_Export::SichtbarkeitSetzen compares with 9 and 34 from this list to show the clip limits; a
// change here has to be followed there.
constexpr fw::TWertZeile kMesswert[] = {{9, 77}, {13, 78}, {34, 79}, {36, 80}};
constexpr fw::TWertZeile kZaehlwert[] = {{15, 81}, {37, 82}};
constexpr fw::TWertZeile kBitleiste[] = {{7, 83}, {33, 84}};
constexpr fw::TWertZeile kMeldung[] = {{1, 85}, {30, 86}};

// A row measured in the unit kSekunden. Nur points to the edition flag that must be set for the
// row to exist; left null, the row is in both editions.
constexpr fw::TParamZeile<E> sekunden(const char* Name, int Text, const char* Item, bool E::*Nur = nullptr) {
    return {.Name = Name, .Art = Einheit, .Bezeichnung = Text, .Item = Item, .Einheit = kSekunden, .Nur = Nur};
}

// The order of the rows is the order of the children. IMP_TCP_SOCKET stands twice under opposite
// conditions on ZweiterSocket, so an edition gets exactly one of them, numbered 1 only where a
// second socket follows.
constexpr fw::TParamZeile<E> kZeilen[] = {
    {.Name = ".IMP_TCP_SOCKET", .Art = Import, .Bezeichnung = 18, .Item = "ImpTcpSocket", .Kriterien = kSocket,
     .Ohne = &E::ZweiterSocket},
    {.Name = ".IMP_TCP_SOCKET", .Art = Import, .Bezeichnung = 18, .Item = "ImpTcpSocket", .Kriterien = kSocket,
     .Nur = &E::ZweiterSocket, .Nummer = 1},
    {.Name = ".IMP_TCP_SOCKET2", .Art = Import, .Bezeichnung = 18, .Item = "ImpTcpSocket2", .Kriterien = kSocket,
     .Nur = &E::ZweiterSocket, .Nummer = 2},
    {".TCP_PORT", Param, 19, "TcpPort"},
    {.Name = ".PROT_TYP", .Art = Aufzaehl, .Bezeichnung = 49, .Item = "ProtTyp", .Werte = kProtokoll},
    {".W", Param, 52, "W"},
    {".K", Param, 53, "K"},
    sekunden(".T1", 54, "T1"),
    sekunden(".T2", 55, "T2"),
    sekunden(".T3", 62, "T3"),
    sekunden(".FILETIMEOUT", 63, "FileTimeout"),
    sekunden(".CMDTIMEOUT", 68, "CmdTimeout"),
    sekunden(".BEFEHL_KURZ", 89, "BefehlKurz", &E::Befehlszeiten),
    sekunden(".BEFEHL_LANG", 90, "BefehlLang", &E::Befehlszeiten),
    {.Name = ".OBJLEN", .Art = Aufzaehl, .Bezeichnung = 56, .Item = "ObjLen", .Werte = kDreiLaengen},
    {.Name = ".STATLEN", .Art = Aufzaehl, .Bezeichnung = 57, .Item = "StatLen", .Werte = kZweiLaengen},
    {.Name = ".UEBLEN", .Art = Aufzaehl, .Bezeichnung = 58, .Item = "UebLen", .Werte = kZweiLaengen},
    sekunden(".HOCHLAUFZEIT", 20, "Hochlaufzeit"),
    {.Name = ".TK_MESSWERT", .Art = Aufzaehl, .Bezeichnung = 37, .Item = "TKMesswert", .Werte = kMesswert},
    {.Name = ".TK_ZAEHLWERT", .Art = Aufzaehl, .Bezeichnung = 69, .Item = "TKZaehlwert", .Werte = kZaehlwert},
    {.Name = ".TK_BITLEISTE", .Art = Aufzaehl, .Bezeichnung = 70, .Item = "TKBitleiste", .Werte = kBitleiste},
    {.Name = ".TK_MELDUNG", .Art = Aufzaehl, .Bezeichnung = 71, .Item = "TKMeldung", .Werte = kMeldung},
    {.Name = ".DSFGABS", .Art = Param, .Bezeichnung = 64, .Item = "DSfGABS", .Sichtbar = false},
    {.Name = ".INSTANZ", .Art = Ref, .Bezeichnung = 16, .Item = "InstanzRef", .Sichtbar = false},
};

// A text with both separators is refused: "1.234,5" turns into "1.234.5" and parsing stops at the
// second dot. Spaces and a leading plus sign are refused too, as std::from_chars skips neither.
std::optional<double> dezimal(std::string s) {
    // Whichever of "." and "," the text holds is the separator.
    for (char& c : s)
        if (c == ',') c = '.';
    if (s.empty()) return std::nullopt;
    double v = 0;
    const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
    return v;
}

} // namespace

// Compares as numbers, so "2,5" is less than "10". Equal values give false, and so does a side
// that cannot be read.
bool StriktKleiner(const std::string& Kleiner, const std::string& Groesser) {
    const std::optional<double> a = dezimal(Kleiner), b = dezimal(Groesser);
    return a && b && *a < *b;
}

TPB_Allgemein::TPB_Allgemein(const TIEC870Edition& e)
    : fw::TZeilenBlock("ALLGEMEIN", Text(15), fw::BearbeitungKeine) {
    Eintraege.Bauen(e, fw::TBauplan{.Block = Name, .Objekt = "Allgemein"}, std::span(kZeilen));
    BefehlKurz = Eintraege.P(".BEFEHL_KURZ");
    BefehlLang = Eintraege.P(".BEFEHL_LANG");
    // Both are null in an edition without the command times.
    if (BefehlKurz && BefehlLang) {
        // Each check uses the other time's present content, so the order of changes matters: with
        // 5 and 10 stored, a short time of 12 is refused until the long time has been raised above
        // 12.
        BefehlKurz->OnSetInhalt = [this](const std::string& t, bool& abgelehnt) {
            abgelehnt = !StriktKleiner(t, BefehlLang->GetInhalt());
        };
        BefehlLang->OnSetInhalt = [this](const std::string& t, bool& abgelehnt) {
            abgelehnt = !StriktKleiner(BefehlKurz->GetInhalt(), t);
        };
    }
    objLen_ = Eintraege.Aufzaehl(".OBJLEN");
    objLen_->OnInhaltGesetzt = [this](const std::string&) { objektAdressLaengeMelden(); };
    statLen_ = Eintraege.Aufzaehl(".STATLEN");
    statLen_->OnInhaltGesetzt = [this](const std::string&) { stationsAdressLaengeMelden(); };
    tkMesswert_ = Eintraege.Aufzaehl(".TK_MESSWERT");
    // The type of measured values decides whether the information objects show their clip limits.
    tkMesswert_->OnInhaltGesetzt = [this](const std::string&) { IEC870Modul(Modul()).SichtbarkeitAktualisieren(); };
}

// The structured views start with a count of 4; without these calls they would keep it until a
// length is next set.
void TPB_Allgemein::Aktualisieren() {
    fw::TParameterBlock::Aktualisieren();
    objektAdressLaengeMelden();
    stationsAdressLaengeMelden();
}

namespace {
// Reads the leading digits and gives 0 when there are none, because std::from_chars leaves v
// untouched on failure. A length of 0 makes OktettText fall back to four octets.
int zahl(const std::string& s) {
    int v = 0;
    std::from_chars(s.data(), s.data() + s.size(), v);
    return v;
}
} // namespace

void TPB_Allgemein::objektAdressLaengeMelden() { IEC870Modul(Modul()).ObjektAdressLaengeSetzen(zahl(objLen_->GetInhalt())); }

void TPB_Allgemein::stationsAdressLaengeMelden() {
    IEC870Modul(Modul()).StationsAdressLaengeSetzen(zahl(statLen_->GetInhalt()));
}

} // namespace iec870
