/*
 * Handles what items of different kinds have in common: their keys in an ini section, the head of
 * their binary form, their access flags and the conversion of integer texts. LeseIni takes the
 * base keys first and then calls WerteLesen, which a kind may override; by default the value
 * travels as text through SetAttribut. When a text does not convert, the item records the key and
 * a caller that knows the section adds it. That record is shared by all items and lasts until the
 * next failure replaces it. A shared counter tells users of item values that something may have
 * changed.
 */
#include "framework/uparamitem.h"

#include "framework/uSection.h"
#include "framework/ubinaer.h"
#include "framework/uidverwaltung.h"
#include "framework/ustrings.h"
#include "platform/ansi.h"
#include "platform/inifile.h"

#include <limits>

namespace fw {
namespace {

TLeseFehler& leseFehler() {
    static TLeseFehler fehler;
    return fehler;
}

bool istBlank(char c) { return c == ' ' || c == '\t'; }

// The flag word of a key: a text that is no 16-bit number counts as missing.
std::uint16_t flagWort(const TSection& s, const std::string& key, std::uint16_t vorgabe) {
    const std::int32_t v = s.ReadInteger(key, vorgabe);
    return v >= 0 && v <= 0xFFFF ? static_cast<std::uint16_t>(v) : vorgabe;
}

} // namespace

std::string TLeseFehler::Meldung() const {
    if (Sprache() == TSprache::Englisch)
        return "The value of key \"" + Schluessel + "\" in section \"" + Sektion + "\" is not a valid integer.";
    return "Der Wert des Schl\u00fcssels \"" + Schluessel + "\" in Sektion \"" + Sektion +
           "\" ist keine g\u00fcltige Ganzzahl.";
}

const TLeseFehler& LeseFehler() { return leseFehler(); }

void LeseFehlerSetzen(std::string_view Schluessel) {
    // Replaces the whole record, which empties the section again. Only then can
    // LeseFehlerSektionSetzen fill it, and the first caller to name a section wins.
    leseFehler() = TLeseFehler{{}, std::string(Schluessel)};
}

void LeseFehlerSektionSetzen(std::string_view Sektion) {
    if (leseFehler().Sektion.empty()) leseFehler().Sektion = Sektion;
}

TModulBezug& ModulBezug() {
    static TModulBezug bezug;
    return bezug;
}

// Collects the magnitude unsigned and applies the sign last, so that the most negative value fits.
// "-$10" gives -16, while an empty text, a lone "$" and "12 " with a trailing blank are refused.
// Wert is written only on success.
bool TextZuInt64(std::string_view Text, std::int64_t& Wert) {
    std::string_view t = Text;
    while (!t.empty() && istBlank(t.front())) t.remove_prefix(1);
    bool negativ = false;
    if (!t.empty() && (t.front() == '-' || t.front() == '+')) {
        negativ = t.front() == '-';
        t.remove_prefix(1);
    }
    const bool hex = !t.empty() && t.front() == '$';
    if (hex) t.remove_prefix(1);
    if (t.empty()) return false;
    const std::uint64_t basis = hex ? 16 : 10;
    // Magnitudes up to 2^63 (the most negative value) are representable.
    const std::uint64_t grenze = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) + 1;
    std::uint64_t v = 0;
    for (char c : t) {
        std::uint64_t d;
        if (c >= '0' && c <= '9') d = static_cast<std::uint64_t>(c - '0');
        else if (hex && c >= 'a' && c <= 'f') d = static_cast<std::uint64_t>(c - 'a' + 10);
        else if (hex && c >= 'A' && c <= 'F') d = static_cast<std::uint64_t>(c - 'A' + 10);
        else return false;
        // Tested before multiplying, so v cannot overflow. At v = 922337203685477580 the decimal
        // digit 8 is accepted and reaches exactly 2^63; the digit 9 is refused.
        if (v > (grenze - d) / basis) return false;
        v = v * basis + d;
    }
    // The magnitude 2^63 is valid only with a minus sign.
    if (!negativ && v == grenze) return false;
    Wert = negativ ? static_cast<std::int64_t>(0 - v) : static_cast<std::int64_t>(v);
    return true;
}

bool TextZuInteger(std::string_view Text, std::int32_t& Wert) {
    std::int64_t v;
    if (!TextZuInt64(Text, v)) return false;
    const bool hex = Text.find('$') != std::string_view::npos;
    // Hexadecimal texts up to 32 bits skip the signed range check: "$80000000" becomes
    // -2147483648, while the decimal text 2147483648 is refused below, as is "$100000000".
    if (hex && v >= -0xFFFFFFFFll && v <= 0xFFFFFFFFll) {
        Wert = static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
        return true;
    }
    if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max()) return false;
    Wert = static_cast<std::int32_t>(v);
    return true;
}

bool NameGleich(std::string_view a, std::string_view b) {
    // ASCII names are their own ANSI form: compared as they stand, without copies.
    if (platform::isAscii(a) && platform::isAscii(b)) return platform::ansiEqualNoCase(a, b);
    return platform::ansiEqualNoCase(platform::utf8ToAnsi(a), platform::utf8ToAnsi(b));
}

bool IniDateiNameIst(const platform::IniFile* IniFile, std::string_view Name) {
    if (!IniFile) return false;
    std::string_view pfad = IniFile->fileName();
    const auto trenner = pfad.find_last_of("/\\");
    if (trenner != std::string_view::npos) pfad.remove_prefix(trenner + 1);
    // Only the path is lowered, and only A to Z, so Name has to be passed in lower case: a file
    // "Modul.INI" in some folder matches "modul.ini" but not "Modul.ini".
    if (pfad.size() != Name.size()) return false;
    for (std::size_t i = 0; i < pfad.size(); ++i) {
        char c = pfad[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != Name[i]) return false;
    }
    return true;
}

TParamItem::TParamItem(std::string_view Name) : Name(Name) {}

std::string TParamItem::AttributText(std::string_view Attribut) const {
    std::string text;
    GetAttribut(Attribut, text);
    return text;
}

// Builds the ini key for reading and writing alike: item "Druck" with attribute "Min" gives
// "Druck_Min".
std::string TParamItem::Schluessel(std::string_view Attribut) const {
    std::string key = Name;
    key += '_';
    key.append(Attribut);
    return key;
}

namespace {
// Grows with every value an item takes; the plug-in's own count.
std::uint64_t wertStand = 0;
} // namespace

void ItemWertGeaendert() { ++wertStand; }
std::uint64_t ItemWertStand() { return wertStand; }

void TParamItem::BasisLesen(const TSection& Sektion, int Modus) {
    const std::string flags = Schluessel("Zugriffsflags");
    const std::string ref = Schluessel("RefNr");
    switch (Modus) {
    case ModusKonvertiert:
        // The flags are not read in this mode, so a converted set cannot change which items are
        // fixed. A missing key keeps the current number.
        RefNr = Sektion.ReadInteger(ref, RefNr);
        break;
    case ModusVorgaben:
        Zugriffsflags = flagWort(Sektion, flags, Zugriffsflags);
        RefNr = Sektion.ReadInteger(ref, RefNr);
        // With a module present and EichschalterAlsKennwort on, the calibration flag is exchanged
        // for the password flag: 0x0002 becomes 0x0004.
        if (ModulBezug().Vorhanden && Daten().EichschalterAlsKennwort && GetZugriffsflag(ZugriffEichschalter)) {
            SetZugriffsflag(ZugriffEichschalter, false);
            SetZugriffsflag(ZugriffKennwort, true);
        }
        break;
    default:
        Zugriffsflags = flagWort(Sektion, flags, Zugriffsflags);
        // A missing key gives 0 here, which RefNrVergeben takes as not yet numbered; missing flags
        // keep their current value.
        RefNr = Sektion.ReadInteger(ref, 0);
        break;
    }
}

bool TParamItem::LeseIni(const TSection& Sektion, const platform::IniFile* IniFile, int Modus) {
    // A fixed item reports success with nothing read, not even its base keys.
    if (Modus == ModusKonvertiert && IstFest()) return true;
    BasisLesen(Sektion, Modus);
    ItemRefNrGelesen(RefNr);
    // Counted before the values are read, so the count also rises when WerteLesen stops on a
    // failure after taking some of them.
    ItemWertGeaendert();
    return WerteLesen(Sektion, IniFile, Modus);
}

bool TParamItem::LeseIniSektion(std::string_view SectionName, const platform::IniFile& IniFile, int Modus) {
    const TSection sektion(&IniFile, SectionName);
    if (LeseIni(sektion, &IniFile, Modus)) return true;
    LeseFehlerSektionSetzen(SectionName);
    return false;
}

void TParamItem::SchreibeIni(std::string_view SectionName, platform::IniFile& IniFile, int Modus) const {
    if (Modus != ModusKonvertiert) {
        IniFile.writeInteger(SectionName, Schluessel("Zugriffsflags"), Zugriffsflags);
        IniFile.writeInteger(SectionName, Schluessel("RefNr"), RefNr);
    }
    if (Modus == ModusKonvertiert && IstFest()) return;
    WerteSchreiben(SectionName, IniFile, Modus);
}

bool TParamItem::WerteLesen(const TSection& Sektion, const platform::IniFile*, int) {
    return AttributLesen(Sektion, "Inhalt");
}

void TParamItem::WerteSchreiben(std::string_view SectionName, platform::IniFile& IniFile, int) const {
    SchreibeAttribut(SectionName, "Inhalt", IniFile);
}

bool TParamItem::AttributSetzen(std::string_view Attribut, std::string_view Text) {
    // A refused text counts as success: the item keeps its value and the read goes on. Only a
    // conversion failure ends it and is recorded under the full key.
    if (SetAttribut(Attribut, Text) != TSetzErgebnis::Umwandlungsfehler) return true;
    LeseFehlerSetzen(Schluessel(Attribut));
    return false;
}

bool TParamItem::AttributLesen(const TSection& Sektion, std::string_view Attribut, bool MitVorgabe) {
    return AttributSetzen(Attribut, LeseAttribut(Sektion, Attribut, MitVorgabe));
}

bool TParamItem::SchluesselVorhanden(const TSection& Sektion, std::string_view Schluessel) {
    // The keys are compared one by one through NameGleich, so differences in case do not hide a
    // key.
    for (const std::string& k : Sektion.Schluessel())
        if (NameGleich(k, Schluessel)) return true;
    return false;
}

void TParamItem::SchreibeBinaer(TStream& Stream, bool Online) const {
    // The order RefNr, flags, value is the one LeseBinaer expects offline; change both together.
    BinaerSchreiben(Stream, RefNr);
    if (!Online) BinaerSchreiben(Stream, Zugriffsflags);
    WertSchreiben(Stream);
}

// RefNr takes 4 bytes and the flags 2 more when not online: a value field of 4 bytes gives 8
// online and 10 otherwise. Has to follow each change in SchreibeBinaer.
std::int32_t TParamItem::GetBinaerLaenge(bool Online) const { return (Online ? 4 : 6) + WertLaenge(); }

bool TParamItem::LeseBinaer(TStream& Stream, bool Online) {
    // The online form hands the value alone.
    if (!Online) {
        if (!BinaerLesen(Stream, RefNr) || !BinaerLesen(Stream, Zugriffsflags)) return false;
        ItemRefNrGelesen(RefNr);
    }
    // Counted before the value is read, so a read that breaks off still marks the tables as
    // outdated.
    ItemWertGeaendert();
    return WertLesen(Stream);
}

void TParamItem::RefNrVergeben() {
    // A number already given is kept, so repeated calls change nothing.
    if (RefNr == 0) RefNr = NeueItemRefNr();
}

std::string TParamItem::LeseAttribut(const TSection& Sektion, std::string_view Attribut, bool MitVorgabe) const {
    // With MitVorgabe a missing key yields the item's present text, so AttributLesen then sets the
    // item to what it already holds.
    return Sektion.ReadString(Schluessel(Attribut), MitVorgabe ? AttributText(Attribut) : std::string());
}

std::string TParamItem::LeseAttributIni(std::string_view SectionName, std::string_view Attribut,
                                        const platform::IniFile& IniFile, bool MitVorgabe) const {
    return IniFile.readString(SectionName, Schluessel(Attribut), MitVorgabe ? AttributText(Attribut) : std::string());
}

void TParamItem::SchreibeAttribut(std::string_view SectionName, std::string_view Attribut,
                                  platform::IniFile& IniFile) const {
    IniFile.writeString(SectionName, Schluessel(Attribut), AttributText(Attribut));
}

bool TParamItem::GetZugriffsflag(int Bit) const {
    // Bits outside 0 to 15 read as not set, and SetZugriffsflag ignores them; the range test also
    // keeps the shift count valid.
    return Bit >= 0 && Bit <= 15 && (Zugriffsflags >> Bit) & 1u;
}

void TParamItem::SetZugriffsflag(int Bit, bool Wert) {
    if (Bit < 0 || Bit > 15 || GetZugriffsflag(Bit) == Wert) return;
    const auto maske = static_cast<std::uint16_t>(1u << Bit);
    // The operators work on int, so the cast cuts the result back to 16 bits. Clearing bit 1 in
    // 0x0006 leaves 0x0004.
    Zugriffsflags = static_cast<std::uint16_t>(Wert ? Zugriffsflags | maske : Zugriffsflags & ~maske);
}

} // namespace fw
