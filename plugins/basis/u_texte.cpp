/*
 * Fetches numbered texts from the framework's strings and converts text to integers.
 */
#include "plugins/basis/u_texte.h"

#include "framework/uparamitem.h"
#include "framework/ustrings.h"


namespace basis {

std::string Text(int Nummer) { return fw::LadeString(Nummer); }

int Zahl(const std::string& Text) {
    std::int32_t wert = 0;
    // Unreadable text gives 0, indistinguishable from "0".
    return fw::TextZuInteger(Text, wert) ? wert : 0;
}

} // namespace basis
