/*
 * Keeps a text as Windows-1252 in memory and converts it at the borders: UTF-8 for attributes and
 * files, the device's characters for the binary field. Text set by attribute or read from a file
 * goes through Bereinigen, which cuts and cleans it. Text from a binary image is only translated,
 * so it can hold characters and lengths that Bereinigen would not let through.
 */
#include "framework/uparamitem_string.h"

#include "framework/uSection.h"
#include "platform/ansi.h"
#include "platform/inifile.h"

#include <algorithm>

namespace fw {
namespace {

// Windows-1252 code and device code of the eight translated characters.
constexpr struct {
    std::uint8_t windows;
    std::uint8_t geraet;
} kGeraeteZeichen[] = {
    {176, '$'}, {196, '['}, {214, '\\'}, {220, ']'}, {228, '{'}, {246, '|'}, {252, '}'}, {223, '~'},
};

std::string tauschen(std::string_view text, bool zumGeraet) {
    std::string out(text);
    for (char& c : out) {
        const auto u = static_cast<std::uint8_t>(c);
        for (const auto& z : kGeraeteZeichen) {
            if (u == (zumGeraet ? z.windows : z.geraet)) {
                c = static_cast<char>(zumGeraet ? z.geraet : z.windows);
                break;
            }
        }
    }
    return out;
}

bool geraeteZeichen(std::uint8_t c) {
    return std::any_of(std::begin(kGeraeteZeichen), std::end(kGeraeteZeichen),
                       [c](const auto& z) { return z.windows == c; });
}

const char* ausgeschrieben(std::uint8_t c) {
    switch (c) {
    case 196: return "Ae";
    case 214: return "Oe";
    case 220: return "Ue";
    case 228: return "ae";
    case 246: return "oe";
    case 252: return "ue";
    case 223: return "ss";
    default: return nullptr;
    }
}

} // namespace

TParamItemTextFeld::TParamItemTextFeld(std::string_view Name, std::size_t Feldgroesse, std::uint8_t MaxLaenge)
    : TParamItem(Name), MaxLaenge(MaxLaenge), feldgroesse_(Feldgroesse) {}

// Sends one character through both translations and compares. '$' stays '$' on the way out but
// returns as 176, so the answer is false; 196 goes out as '[' and returns as 196, so it is true.
// Both translations are virtual, so an override changes this answer too.
bool TParamItemTextFeld::GeraetGibtZurueck(char Zeichen) const {
    const std::string_view z(&Zeichen, 1);
    return VonGeraet(NachGeraet(z)) == z;
}

std::string TParamItemTextFeld::Bereinigen(std::string_view Ansi, bool AusDatei) const {
    // One byte of the field stays free for the terminating zero, so the field size must be at
    // least 1. With 32 and 25 the limit is 25; a MaxLaenge of 40 would give 31.
    const std::size_t max = std::min<std::size_t>(MaxLaenge, feldgroesse_ - 1);
    std::string t(Ansi.substr(0, std::min(Ansi.size(), max)));
    std::size_t i = 0;
    while (i < t.size()) {
        const auto c = static_cast<std::uint8_t>(t[i]);
        if (AusDatei && geraeteZeichen(c) && GeraetGibtZurueck(t[i])) {
            ++i;
        } else if (const char* ersatz = ausgeschrieben(c)) {
            // The second letter is inserted behind the first and the tail moves right, so the
            // limit is applied again: with a limit of 3, "abü" becomes "abue" and then "abu".
            t[i] = ersatz[0];
            t.insert(i + 1, 1, ersatz[1]);
            if (t.size() > max) t.resize(max);
            i += 2;
        } else if (c < 32 || c > 126 || !GeraetGibtZurueck(t[i])) {
            // The index stays put because the next character has moved to this place. The cut came
            // first, so text beyond the limit does not fill the gap.
            t.erase(i, 1);
        } else {
            ++i;
        }
    }
    return t;
}

void TParamItemTextFeld::GetAttribut(std::string_view Attribut, std::string& Text) const {
    if (Attribut == "Inhalt") Text = platform::ansiToUtf8(this->Text);
}

TSetzErgebnis TParamItemTextFeld::SetAttribut(std::string_view Attribut, std::string_view Text) {
    if (Attribut != "Inhalt") return TSetzErgebnis::Abgelehnt;
    this->Text = Bereinigen(platform::utf8ToAnsi(Text), false);
    ItemWertGeaendert();
    return TSetzErgebnis::Gesetzt;
}

bool TParamItemTextFeld::WerteLesen(const TSection& Sektion, const platform::IniFile*, int) {
    const std::string key = Schluessel("Inhalt");
    // A missing key is no error: Text keeps its value.
    if (SchluesselVorhanden(Sektion, key))
        Text = Bereinigen(platform::utf8ToAnsi(Sektion.ReadString(key, {})), true);
    return true;
}

void TParamItemTextFeld::WerteSchreiben(std::string_view SectionName, platform::IniFile& IniFile, int) const {
    std::string zeile;
    for (char c : Text)
        if (static_cast<std::uint8_t>(c) >= 32) zeile += c;
    IniFile.writeString(SectionName, Schluessel("Inhalt"), platform::ansiToUtf8(zeile));
}

std::string TParamItemTextFeld::NachGeraet(std::string_view Text) const { return tauschen(Text, true); }

std::string TParamItemTextFeld::VonGeraet(std::string_view Text) const { return tauschen(Text, false); }

void TParamItemTextFeld::WertSchreiben(TStream& Stream) const {
    std::string feld(feldgroesse_, '\0');
    const std::string geraet = NachGeraet(Text);
    std::copy_n(geraet.begin(), std::min(geraet.size(), feldgroesse_), feld.begin());
    Stream.Write(feld.data(), static_cast<std::int64_t>(feld.size()));
}

bool TParamItemTextFeld::WertLesen(TStream& Stream) {
    std::string feld(feldgroesse_, '\0');
    // A short read fails before Text is touched.
    if (Stream.Read(feld.data(), static_cast<std::int64_t>(feld.size())) != static_cast<std::int64_t>(feld.size()))
        return false;
    // A field without a terminating zero is kept whole, so it is written back as read.
    const auto ende = feld.find('\0');
    Text = VonGeraet(std::string_view(feld).substr(0, ende == std::string::npos ? feld.size() : ende));
    return true;
}

} // namespace fw
