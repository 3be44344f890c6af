/*
 * Reading converts to ANSI before the digits are transformed and writing transforms before
 * converting back, so the reversal works on single-byte characters and cannot tear a UTF-8
 * sequence apart.
 */
#include "plugins/rdtmod/uparamitem_pin.h"

#include "framework/uSection.h"
#include "platform/ansi.h"
#include "platform/inifile.h"

namespace rdtmod {

std::string TParamItemPIN::ZiffernWandeln(std::string_view Text) {
    std::string out(Text.rbegin(), Text.rend());
    // The copy is already reversed here: "1234" arrives as "4321" and leaves as "5678".
    for (char& c : out)
        if (c >= '0' && c <= '9') c = static_cast<char>('9' - (c - '0'));
    return out;
}

bool TParamItemPIN::WerteLesen(const fw::TSection& Sektion, const platform::IniFile*, int) {
    const std::string key = Schluessel("Inhalt");
    if (SchluesselVorhanden(Sektion, key))
        Text = Bereinigen(ZiffernWandeln(platform::utf8ToAnsi(Sektion.ReadString(key, {}))), true);
    return true;
}

void TParamItemPIN::WerteSchreiben(std::string_view SectionName, platform::IniFile& IniFile, int) const {
    // Control characters are not written; the cast keeps ANSI characters above 127, which a signed
    // char would make negative.
    std::string zeile;
    for (char c : Text)
        if (static_cast<std::uint8_t>(c) >= 32) zeile += c;
    IniFile.writeString(SectionName, Schluessel("Inhalt"), platform::ansiToUtf8(ZiffernWandeln(zeile)));
}

} // namespace rdtmod
