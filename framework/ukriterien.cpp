/*
 * Holds the named values of an export and decides whether they fit a query. Erfuellt goes through
 * the set's own criteria, looks up the query line for each, splits its value list and compares in
 * a trimmed upper-case form.
 */
#include "framework/ukriterien.h"

#include "framework/uparamitem.h"

namespace fw {
namespace {

std::string vergleichsform(const std::string& s) {
    std::string t = Trimmen(s);
    // Only the letters a to z are folded, so an umlaut matches only in the same case.
    for (char& c : t)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return t;
}

} // namespace

void TKriterien::SetKriterium(const std::string& Name, const std::string& Wert) {
    for (TKriterium& k : liste_)
        if (k.Name == Name) {
            k.Wert = Wert;
            return;
        }
    liste_.emplace_back(Name, Wert);
}

void TKriterien::WertSetzen(const std::string& Name, const std::string& Wert) {
    for (TKriterium& k : liste_)
        if (k.Name == Name) {
            k.Wert = Wert;
            return;
        }
}

std::string TKriterien::GetWert(const std::string& Name) const {
    for (const TKriterium& k : liste_)
        if (k.Name == Name) return k.Wert;
    return {};
}

TStringListe TKriterien::ListeZerlegen(const std::string& Text) {
    TStringListe liste;
    std::string rest = Text;
    std::size_t p;
    // Inner empty parts are kept: "a,,b," gives "a", "" and "b".
    while ((p = rest.find(',')) != std::string::npos) {
        liste.push_back(Trimmen(rest.substr(0, p)));
        rest.erase(0, p + 1);
    }
    rest = Trimmen(rest);
    if (!rest.empty()) liste.push_back(rest);
    return liste;
}

bool TKriterien::Erfuellt(const TStringListe& Abfrage) const {
    for (const TKriterium& k : liste_) {
        const std::string* wertTeil = nullptr;
        std::string teil;
        for (const std::string& zeile : Abfrage) {
            const std::size_t gleich = zeile.find('=');
            if (gleich == std::string::npos) continue;
            if (!NameGleich(zeile.substr(0, gleich), k.Name)) continue;
            // The value list is shortened before it is split, so values beyond the 255-character
            // limit do not count.
            teil = KurzText(zeile.substr(gleich + 1));
            wertTeil = &teil;
            // The first line that names the criterion decides; later lines of that name are
            // ignored.
            break;
        }
        // A criterion the query does not name passes, and a query name this set lacks is not
        // looked at. "vorhanden=1" therefore also accepts an export without that criterion.
        if (!wertTeil) continue;
        const std::string eigener = vergleichsform(k.Wert);
        bool gefunden = false;
        for (const std::string& w : ListeZerlegen(*wertTeil))
            if (vergleichsform(w) == eigener) {
                gefunden = true;
                break;
            }
        if (!gefunden) return false;
    }
    return true;
}

} // namespace fw
