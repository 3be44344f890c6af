/*
 * Looks a text number up in the family's strings and, if that yields nothing, in the channel table
 * of the current language; a number found in neither gives an empty string.
 */
#include "plugins/basis/u_kanaltexte.h"

namespace basis {
namespace {

const char* suchen(std::span<const fw::TStringEintrag> Tabelle, int Nummer) {
    for (const fw::TStringEintrag& e : Tabelle)
        if (e.Nummer == Nummer) return e.Text;
    return nullptr;
}

} // namespace

std::string KanalText(int Nummer) {
    std::string text = Text(Nummer);
    if (!text.empty()) return text;
    // Only English selects the English table; any other language falls back to German.
    const std::span<const fw::TStringEintrag> tabelle =
        fw::Sprache() == fw::TSprache::Englisch
            ? std::span<const fw::TStringEintrag>(KanalStringsEnglisch, KanalStringsEnglischAnzahl)
            : std::span<const fw::TStringEintrag>(KanalStringsDeutsch, KanalStringsDeutschAnzahl);
    const char* eigen = suchen(tabelle, Nummer);
    return eigen ? eigen : std::string();
}

std::string KanalTextFormatiert(int Nummer, std::initializer_list<TFormatArg> Argumente) {
    return Formatieren(KanalText(Nummer), Argumente);
}

} // namespace basis
