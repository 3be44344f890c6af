/*
 * Holds a numbered table of German window texts and answers lookups by number. A number that is
 * not in the table goes on to Text, so callers needn't know which table owns it. The plain lookup
 * returns a reference into the table, and the formatting function fills a copy of the same text
 * with arguments.
 */
#include "host/gui/FensterTexte.h"

#include <map>

namespace host {
namespace {

// The table is built on the first call and lives until the program ends. Being a static inside a
// function, it is ready even when another file's static initialiser asks for a text, whatever
// order the files start in.
const std::map<int, std::string>& Tabelle() {
    // The same word can stand under several numbers: 66, 103 and 12803 all read "Version", and 220
    // and 11629 both read "Anzeige anhalten". Changing one leaves the others as they are. In Qt
    // buttons and menus an ampersand makes the next letter the shortcut, so "Über&lappend" reacts
    // to l. The blank at the end of "Ausdruck vom " and "Version " is part of the text. The
    // entries with Txt names share the key space with the plain numbers, so their values must not
    // equal a number used above.
    static const std::map<int, std::string> tabelle = {
        {1, "%s von %s"},
        {3, "Ok"},
        {4, "&Weiter"},
        {5, "Unabhängige Parameter"},
        {6, "kal-dor Parametrierung"},
        {7, "Ausdruck vom "},
        {8, "(Fortsetzung)"},
        {10, "&Speichern"},
        {12, "&Beenden"},
        {17, "&Aktualisieren"},
        {19, "&Nebeneinander"},
        {20, "&Untereinander"},
        {21, "Über&lappend"},
        {23, "&Bedienung"},
        {24, "&Parameter"},
        {25, "I&nfo..."},
        {28, "&Zurück"},
        {29, "Abbruch"},
        {30, "&Hilfe"},
        {31, "Für welches Gerät soll die Parametrierung erstellt werden?"},
        {32, "Für welche Produktversion soll die Parametrierung gelten?"},
        {33, "Welche Standard-Parametrierung soll als Muster dienen?"},
        {34, "Neue Parametrierung"},
        {35, "Speichern als Standard-Parametrierung"},
        {36, "Bezeichnung"},
        {39, "Standard-Parametrierung &speichern"},
        {40, "Standard-Parametrierung speichern &unter..."},
        {55, "Einstellungen"},
        {56, "&Anzeige"},
        {57, "&Standard-Parametrierung"},
        {58, "Benutzer-Profil"},
        {59, "Zugriffsschutz-Symbole anzeigen"},
        {60, "unveränderbare Parameter"},
        {61, "Parameter unter Eichschloß"},
        {62, "Parameter unter Kennwortschutz"},
        {63, "Parameter, die auch online veränderbar sind"},
        {64, "erweiterte Parameter"},
        {65, "Gerät"},
        {66, "Version"},
        {67, "voreingestellte Standardparam. für neue Dateien"},
        {75, "&Einstellungen..."},
        {88, "Soll eine Standardparametrierung erstellt / bearbeitet werden?"},
        {89, "Ja"},
        {90, "Nein"},
        {103, "Version"},
        {105, "Für dieses Gerät existiert keine Standard-Parametrierung! "},
        {108, "&Standard"},
        {110, "Parametrierung drucken"},
        {111, "Art des Ausdrucks"},
        {112, "Parameterliste"},
        {155, "&Konvertieren..."},
        {156, "Konvertieren"},
        {157, "Konvertieren entspr. Standardparametrierung:"},
        {158, "Konvertierung abgeschlossen. Überprüfen Sie die Belegung der Ausgänge."},
        {173, "Speichern unter"},
        {182, "Datensatz: %s"},
        {186, "Neue Standardparametrierung"},
        {187, "Version "},
        {191, "Bitte wählen Sie die länderspezifischen Einstellungen!"},
        {194, "Drucker einrichten"},
        {195, "speichern"},
        {196, "s&chließen"},
        {197, "Seite"},
        {198, "ganze Seite"},
        {199, "auf Breite anpassen"},
        {200, "1. Seite"},
        {201, "vorherige Seite"},
        {202, "nächste Seite"},
        {203, "letzte Seite"},
        {218, "Protokoll anzeigen"},
        {219, "Protokoll"},
        {220, "Anzeige anhalten"},
        {221, "Anzeige weiter"},
        {222, "schließen"},
        {223, "Kommunikations-Protokoll"},
        {11624, "Wollen Sie die Protokolldatei %s löschen?"},
        {11625, "Protokollumfang minimal"},
        {11626, "Protokollumfang normal"},
        {11627, "Protokollumfang komplett"},
        {11628, "Protokoll sofort speichern"},
        {11629, "Anzeige anhalten"},
        {11630, "Anzeige löschen"},
        {12201, "Alle Rechte vorbehalten %s."},
        {12202, "Info"},
        {12203, "OK"},
        {12204, "Parametrierprogramm für modulare Gasmessgeräte der Gerätefamilie kal-dor.\n\n"
                "Anschrift, Telefon- und Faxnummer des Herstellers: siehe Lieferunterlagen."},
        {12801, "Speichern unter..."},
        {12802, "Bezeichnung in TEL-VARO"},
        {12803, "Version"},
        {12804, "OK"},
        {12805, "Abbruch"},
        {12806, "Hilfe"},
        {12807, "Bezeichnung darf nicht leer sein!"},
        {12808, "Bezeichnung darf keines der Zeichen \"%s\" enthalten!"},
        {TxtHilfeFehlt, "Die Hilfedatei %s ist nicht vorhanden."},
        {TxtHilfeNichtGeoeffnet, "Die Hilfedatei %s konnte nicht geöffnet werden."},
        {TxtDruckFehlt, "Drucken ist in diesem Programm nicht verfügbar; es wurde nichts gedruckt."},
        {TxtDruckverbindung, "Die Druckverbindung %s kann nicht geöffnet werden."},
        {TxtGespeichertAls, "Die Parametrierung wurde in %s gespeichert."},
        {TxtKonvertierungZurueck,
         "Die Konvertierung ist fehlgeschlagen; die bisherige Parametrierung wurde wieder "
         "geöffnet."},
    };
    return tabelle;
}

} // namespace

// Returns a reference, not a copy. For a number in this table it stays valid for the rest of the
// run, since entries are neither changed nor removed after the table is built.
const std::string& FText(int nummer) {
    const auto& t = Tabelle();
    const auto it = t.find(nummer);
    // Number 29 is found here and gives "Abbruch". Number 26 is not, so Text decides what it
    // yields. An entry added here therefore hides one with the same number behind Text.
    return it == t.end() ? Text(nummer) : it->second;
}

std::string FTextFormat(int nummer, std::initializer_list<platform::FormatArg> args) {
    // The arguments fill the placeholders from left to right: text 1, "%s von %s", with the
    // strings 2 and 5 becomes "2 von 5". The stored text is unchanged.
    return Formatieren(FText(nummer), args);
}

QString QText(int nummer) { return QString::fromStdString(FText(nummer)); }

} // namespace host
