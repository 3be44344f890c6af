/*
 * Converts between line lists and host texts, finds characters by 1-based position, fills a
 * one-argument format and trims text.
 */
#include "framework/ulisten.h"

#include "platform/ansi.h"

namespace fw {

std::string ListenText(const TStringListe& Zeilen) {
    std::string text;
    for (const std::string& z : Zeilen) {
        text += z;
        text += "\r\n";
    }
    return text;
}

std::string NummernText(const std::vector<std::int32_t>& Nummern) {
    std::string text;
    for (const std::int32_t n : Nummern) {
        text += std::to_string(n);
        text += "\r\n";
    }
    return text;
}

TStringListe ZeilenZerlegen(std::string_view Text) {
    TStringListe zeilen;
    std::size_t anfang = 0;
    for (std::size_t i = 0; i < Text.size(); ++i) {
        if (Text[i] != '\r' && Text[i] != '\n') continue;
        zeilen.emplace_back(Text.substr(anfang, i - anfang));
        // Skipping the LF of a CR LF pair keeps it one line end; otherwise "a\r\nb" would give an
        // empty line between "a" and "b".
        if (Text[i] == '\r' && i + 1 < Text.size() && Text[i + 1] == '\n') ++i;
        anfang = i + 1;
    }
    // A text that ends with a line end adds no empty line, so "a\r\n" gives one line, as
    // ListenText wrote it.
    if (anfang < Text.size()) zeilen.emplace_back(Text.substr(anfang));
    return zeilen;
}

int ZeichenPosition(char Zeichen, std::string_view Text) {
    const std::size_t p = Text.find(Zeichen);
    // The shift by one leaves 0 free for "absent"; a hit on the first character answers 1.
    return p == std::string_view::npos ? 0 : static_cast<int>(p) + 1;
}

int LetzteZeichenPosition(char Zeichen, std::string_view Text) {
    const std::size_t p = Text.rfind(Zeichen);
    return p == std::string_view::npos ? 0 : static_cast<int>(p) + 1;
}

std::string FormatMitText(std::string_view Format, std::string_view Argument) {
    std::string ergebnis;
    bool eingesetzt = false;
    for (std::size_t i = 0; i < Format.size(); ++i) {
        if (Format[i] == '%' && i + 1 < Format.size()) {
            if (Format[i + 1] == '%') {
                ergebnis += '%';
                ++i;
                continue;
            }
            // Once the argument is in, a further "%s" falls through and is copied character by
            // character, as is a "%" at the very end. "%s: 5%% %s" with "A" gives "A: 5% %s".
            if (Format[i + 1] == 's' && !eingesetzt) {
                ergebnis += Argument;
                eingesetzt = true;
                ++i;
                continue;
            }
        }
        ergebnis += Format[i];
    }
    return ergebnis;
}

std::string KurzText(std::string_view Text) {
    return platform::ansiTruncate(Text, platform::ShortStringMax);
}

std::string Trimmen(std::string_view Text) {
    // Without the cast, bytes from 0x80 up would be negative where char is signed, count as below
    // blank and be trimmed away.
    std::size_t a = 0, e = Text.size();
    while (a < e && static_cast<unsigned char>(Text[a]) <= ' ') ++a;
    while (e > a && static_cast<unsigned char>(Text[e - 1]) <= ' ') --e;
    return std::string(Text.substr(a, e - a));
}

} // namespace fw
