/*
 * Filters modem commands on their way in, both from a set attribute and from a file section. Each
 * is converted to ANSI first, so the length limit counts device bytes.
 */
#include "plugins/rdtmod/uparamitem_modemstring.h"

#include "framework/uSection.h"
#include "platform/ansi.h"

#include <algorithm>

namespace rdtmod {

std::string TParamItemModemString::bereinigen(std::string_view Ansi) const {
    std::string t;
    const std::size_t max = std::min<std::size_t>(MaxLaenge, Feldgroesse() - 1);
    for (char c : Ansi) {
        if (t.size() >= max) break;
        // The cast keeps bytes above 127, which are negative where char is signed. Dropped control
        // characters do not count towards the limit.
        if (static_cast<std::uint8_t>(c) >= 32) t += c;
    }
    return t;
}

fw::TSetzErgebnis TParamItemModemString::SetAttribut(std::string_view Attribut, std::string_view Text_) {
    if (Attribut != "Inhalt") return fw::TSetzErgebnis::Abgelehnt;
    Text = bereinigen(platform::utf8ToAnsi(Text_));
    fw::ItemWertGeaendert();
    return fw::TSetzErgebnis::Gesetzt;
}

bool TParamItemModemString::WerteLesen(const fw::TSection& Sektion, const platform::IniFile*, int) {
    const std::string key = Schluessel("Inhalt");
    // A missing key leaves the present text unchanged.
    if (SchluesselVorhanden(Sektion, key)) Text = bereinigen(platform::utf8ToAnsi(Sektion.ReadString(key, {})));
    return true;
}

} // namespace rdtmod
