#include "plugins/fxlink/uparamitem_char2.h"

#include "framework/ubinaer.h"
#include "platform/ansi.h"

namespace fxlink {
namespace {

// The length in bytes of the UTF-8 sequence that begins with b.
std::size_t sequenzLaenge(unsigned char b) {
    if (b < 0x80) return 1;
    if ((b & 0xE0) == 0xC0) return 2;
    if ((b & 0xF0) == 0xE0) return 3;
    if ((b & 0xF8) == 0xF0) return 4;
    return 1;
}

} // namespace

void TParamItemChar2::GetAttribut(std::string_view Attribut, std::string& Text) const {
    if (Attribut != "Inhalt") return;
    const char c = static_cast<char>(Wert);
    Text = platform::ansiToUtf8(std::string_view(&c, 1));
}

fw::TSetzErgebnis TParamItemChar2::SetAttribut(std::string_view Attribut, std::string_view Text) {
    if (Attribut != "Inhalt") return fw::TSetzErgebnis::Abgelehnt;
    if (Text.empty()) return fw::TSetzErgebnis::Abgelehnt;
    const std::string_view erstes = Text.substr(0, std::min(Text.size(), sequenzLaenge(static_cast<unsigned char>(Text[0]))));
    const std::string ansi = platform::utf8ToAnsi(erstes);
    // A character without a code comes back as "?"; a typed "?" is one byte.
    if (ansi.size() != 1 || (ansi[0] == '?' && erstes != "?")) return fw::TSetzErgebnis::Abgelehnt;
    Wert = static_cast<std::uint8_t>(ansi[0]);
    fw::ItemWertGeaendert();
    return fw::TSetzErgebnis::Gesetzt;
}

void TParamItemChar2::WertSchreiben(fw::TStream& Stream) const { fw::BinaerSchreiben(Stream, Wert); }

bool TParamItemChar2::WertLesen(fw::TStream& Stream) { return fw::BinaerLesen(Stream, Wert); }

} // namespace fxlink
