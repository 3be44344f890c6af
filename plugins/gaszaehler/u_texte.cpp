/*
 * Finds the last place of a character counted from 1, or 0 if it is absent: 'b' in "abcb" gives 4.
 */
#include "plugins/gaszaehler/u_texte.h"

namespace gaszaehler {

int LetzteZeichenPosition(char Zeichen, std::string_view Text) {
    const std::size_t p = Text.rfind(Zeichen);
    return p == std::string_view::npos ? 0 : static_cast<int>(p) + 1;
}

} // namespace gaszaehler
