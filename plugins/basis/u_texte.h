#pragma once
// Texts of the base system: the edition's string table by number and a
// formatter for its formats. Arguments are only ever inserted, never read as a
// format, so a user's text may hold "%".

#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace basis {

std::string Text(int Nummer);

using TFormatArg = std::variant<int, std::string>;

// "%d" and "%s" take the next argument in turn (a number, a text), "%%" gives
// "%"; a placeholder without an argument left stays as it is.
std::string Formatieren(std::string_view Format, std::initializer_list<TFormatArg> Argumente);
std::string TextFormatiert(int Nummer, std::initializer_list<TFormatArg> Argumente);

// The decimal number of a text; 0 when it is none.
int Zahl(const std::string& Text);

// An import link counts as unlinked while its text begins with "0.0".
bool Unverknuepft(const std::string& Link);

} // namespace basis
