#pragma once
// Helpers of the globals unit shared by the exports and by module code: list
// texts (lines each followed by CR LF), number lists and the one-argument
// caption format.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fw {

using TStringListe = std::vector<std::string>;

// The lines, each followed by CR LF; the empty list gives the empty text.
std::string ListenText(const TStringListe& Zeilen);

// One line per number, each followed by CR LF.
std::string NummernText(const std::vector<std::int32_t>& Nummern);

// For each non-null entry of a registry, in order, its index; null entries give
// no line.
template <class T>
std::string NummernListe(const std::vector<T*>& Liste) {
    std::vector<std::int32_t> nummern;
    for (std::size_t i = 0; i < Liste.size(); ++i)
        if (Liste[i]) nummern.push_back(static_cast<std::int32_t>(i));
    return NummernText(nummern);
}

// Splits a text into lines at CR LF, a lone CR or a lone LF; a last line
// without a line end counts, an empty text gives no line.
TStringListe ZeilenZerlegen(std::string_view Text);

// The 1-based position of the first occurrence of Zeichen in Text, 0 when absent.
int ZeichenPosition(char Zeichen, std::string_view Text);
// The same for the last occurrence.
int LetzteZeichenPosition(char Zeichen, std::string_view Text);

// Format with one string argument: the first "%s" takes Argument, "%%" gives
// "%"; every other character, later "%s" included, stays as it is. Argument is
// never read as a format.
std::string FormatMitText(std::string_view Format, std::string_view Argument);

// Cut to at most 255 Windows-1252 characters (the short-string limit).
std::string KurzText(std::string_view Text);

// Trims characters up to blank (control characters and blanks) at both ends.
std::string Trimmen(std::string_view Text);

} // namespace fw
