/*
 * Looks up window texts by number in a table of its own and passes a number it doesn't hold on to
 * FText, which in turn falls back on Text. Callers get the text as a standard string, as a Qt
 * string, or with its placeholders filled in, and all three ways go through the same lookup.
 */
#include "host/gui/Fenster2Texte.h"

#include "host/gui/FensterTexte.h"

#include <map>

namespace host {
namespace {

const std::map<int, std::string>& Tabelle() {
    // Numbers must stay unique: a number entered twice keeps just one of its texts, with no error.
    // Callers supply arguments in placeholder order, so 210 needs a module name, then two numbers.
    static const std::map<int, std::string> tabelle = {
        {26, "Modulübersicht"},
        {27, "&Parameter"},
        {41, "Modul: %s (Parameterobjekte)"},
        {68, "Zugriffsflags editieren"},
        {69, "Flags für ausgew. Parameter"},
        {70, "fest"},
        {71, "unter Eichschalter"},
        {72, "unter Kennwortschutz"},
        {73, "online änderbar"},
        {74, "erweitert"},
        {83, "&Anzeige"},
        {84, "Zweig einblenden"},
        {85, "Zweig ausblenden"},
        {86, "alle Zweige einblenden"},
        {87, "alle Zweige ausblenden"},
        {91, "Angekreuzte Objekte sind fest"},
        {92, "Ressourcen"},
        {96, "Flash-Speicher"},
        {97, "RAM-Speicher"},
        {98, "belegt"},
        {99, "Im Gerät verfügbar:"},
        {100, "Belegt:"},
        {101, "Frei:"},
        {107, "Erweitert-Flag für Export-DPs"},
        {204, "&Zusatzfunktionen"},
        {205, "Modul &speichern..."},
        {206, "Modul &laden..."},
        {207, "Die bisherigen Daten des Moduls werden durch diese Aktion gelöscht. Möchten Sie "
              "fortfahren?"},
        {208, "INI-Dateien|*.ini|Alle Dateien|*.*"},
        {209, "Die Länge der Parametrierung für Modul %s beträgt %d Bytes.\nEs stehen %d Bytes "
              "zur Verfügung."},
        {210, "Die Länge der Parametrierung für Modul %s beträgt %d Bytes.\nEs stehen aber nur "
              "%d Bytes zur Verfügung.\n\nDie Parametrierung passt nicht ins Gerät!"},
        {211, "Speicherbelegung..."},
        {212, "Module"},
    };
    return tabelle;
}

} // namespace

const std::string& F2Text(int nummer) {
    const auto& t = Tabelle();
    const auto it = t.find(nummer);
    // Number 26 is found here, while 12202 isn't and comes from FText as "Info". The reference
    // points into a static table, so it outlives the call.
    return it == t.end() ? FText(nummer) : it->second;
}

QString F2QText(int nummer) { return QString::fromStdString(F2Text(nummer)); }

QString F2QTextFormat(int nummer, std::initializer_list<platform::FormatArg> args) {
    return QString::fromStdString(Formatieren(F2Text(nummer), args));
}

} // namespace host
