#pragma once
// String tables by number. A plug-in sets the table of its edition and language
// once at load; numbers it does not carry come from the framework's own table
// of that language (the 10000 range).

#include <span>
#include <string>

namespace fw {

enum class TSprache { Deutsch, Englisch };

struct TStringEintrag {
    int Nummer;
    const char* Text;  // UTF-8
};

void StringTabelleSetzen(TSprache sprache, std::span<const TStringEintrag> tabelle = {});
TSprache Sprache();

// The text of a number; empty when no table has it.
std::string LadeString(int Nummer);

} // namespace fw
