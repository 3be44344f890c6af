#pragma once
// The text service: string tables by number. A plug-in sets the table of its
// family and language once at load, with its edition's differences; numbers
// it does not carry come from the framework's own table of that language (the
// 10000 range). Texts are formatted by the program's one formatter.

#include "platform/sprache.h"
#include "platform/textformat.h"

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace fw {

using TSprache = platform::Sprache;

struct TStringEintrag {
    int Nummer;
    const char* Text;  // UTF-8
};

// An edition's texts that differ from its family's tables, per language.
struct TTextAenderungen {
    std::span<const TStringEintrag> Deutsch;
    std::span<const TStringEintrag> Englisch;
    std::span<const TStringEintrag> Von(TSprache s) const { return s == TSprache::Deutsch ? Deutsch : Englisch; }
};

// The tables stay where they are (static data): only their texts are indexed.
// The edition's differences win over the family's table, which wins over the
// framework's.
void StringTabelleSetzen(TSprache sprache, std::span<const TStringEintrag> tabelle = {},
                         const TTextAenderungen& aenderungen = {});
TSprache Sprache();

// The text of a number; empty when no table has it.
std::string LadeString(int Nummer);

using TFormatArg = platform::FormatArg;
// "%d" and "%s" take the next argument (a number, a text), "%%" gives "%"; a
// placeholder without an argument stays as it is.
inline std::string Formatieren(std::string_view Format, std::initializer_list<TFormatArg> Argumente) {
    return platform::formatText(Format, Argumente);
}
inline std::string TextFormatiert(int Nummer, std::initializer_list<TFormatArg> Argumente) {
    return Formatieren(LadeString(Nummer), Argumente);
}

} // namespace fw
