/*
 * Holds the German texts of the module as pairs of number and text, together with their count.
 * Code asks for a text by its number, as the dialog for a new message does with 297, 298 and 10100
 * to 10108, so a number must keep its meaning when a wording changes. The dialog converts its
 * texts with QString::fromStdString, which expects UTF-8, so the umlauts here depend on this
 * source staying in that encoding.
 */
#include "plugins/supvmod/edition.h"

#include <iterator>

namespace supvmod {

// The entries are not sorted by number: 34 follows 406, and 10100 to 10108 close the table. Each
// number occurs once, while a text may occur under several, such as "oberer Grenzwert" under 301
// and 308, so changing one leaves the other as it was. The placeholders %d and %s belong to the
// text's contract: a new wording has to keep their number, kind and order, as in 318 with its
// three %s. An "&" before a letter, as in "&Abbruch", marks the keyboard shortcut.
const fw::TStringEintrag StringsDeutsch[] = {
    {1, "Überwachung"}, {2, "Zählervergleich %d"}, {4, "EADR erster Umwerter"}, {5, "<unbelegt>"},
    {6, "_ (Master)"}, {7, "Summe Vb ungestört"}, {8, "Summe Vb gestört"}, {9, "Summe Vb gesamt"},
    {10, "Summe Vn ungestört"}, {11, "Summe Vn gestört"}, {12, "Summe Vn gesamt"}, {13, "Summe Qn"},
    {14, "Summe Qb"}, {24, "Summenbildung"}, {45, "EADR zweiter Umwerter"}, {47, "Zählervergleich über"},
    {48, "Vn"}, {49, "m"}, {50, "E"}, {51, "<ungültig>"}, {54, "Summe Vn gesamt [Revision]"},
    {57, "Summe m ungestört"}, {58, "Summe m gestört"}, {59, "Summe m gesamt"},
    {60, "Summe m gesamt [Revision]"}, {61, "Summe E ungestört"}, {62, "Summe E gestört"},
    {63, "Summe E gesamt"}, {64, "Summe E gesamt [Revision]"}, {65, "Summe Qm"}, {66, "Summe QE"},
    {104, "Vergleichszeit"}, {105, "Max. Abweichung"}, {106, "Max. Abw. Zählervergleich %d"},
    {107, "Automatischer Vergleich"}, {246, "Dauerkontakt (immer 1)"}, {247, "Quittungsanforderung"},
    {248, "zentraler Melder (Hupe)"}, {249, "Logbuch Überwachung"}, {250, "Qn für Vergleich mindestens"},
    {260, "Abw. Zählervergleich %d"}, {267, "Summe Qn [Revision]"}, {268, "Summe Qm [Revision]"},
    {269, "Summe QE [Revision]"}, {406, "Dauerkontakt (immer 0)"}, {34, "DSfG-Referenzen"}, {35, "zu verwendende Instanz"},
    {153, "Name"}, {154, "Quelle"}, {159, "&Meldungs-Verarbeitung"}, {160, "Verknüpfung von Meldungen"},
    {161, "Gruppe Nr."}, {162, "Art"}, {163, "abgeschaltet"}, {164, "Gruppe nicht quittierpflichtig"},
    {165, "Gruppe quittierpflichtig"}, {166, "Logbuch-Nr."}, {167, "Melder ansteuern"}, {168, "Attention-Typ"},
    {169, "Alarm"}, {170, "Warnung"}, {171, "Hinweis"}, {172, "Att. auslösen bei:"},
    {173, "I-Schalter-Funktion"}, {174, "keine"}, {175, "ferne Meldungen unterdrücken"},
    {176, "alle Meldungen unterdrücken"}, {177, "Sammelmeldung %s"}, {178, "Gruppenmeldung %s"},
    {179, "gehaltene Meldung %s"}, {180, "irgendeine Meldung kommt"}, {181, "irgendeine Meldung geht"},
    {182, "Gruppenmeldung kommt"}, {183, "Gruppenmeldung geht"}, {190, "Einzelmeldungen"},
    {191, "Meldung Nr."}, {192, "Priorität"}, {193, "Sperrvermerk"}, {194, "Mindestanstehzeit"},
    {195, "Eintrag in Logbuch/Störliste"}, {196, "Gruppenzugehörigkeit"}, {198, "Hysterese"},
    {199, "als oberer Grenzwert"}, {200, "Betrachtungszeitraum"}, {201, "Minute"}, {202, "Minuten"},
    {203, "Grenzwert Nr."}, {204, "Gradient Nr."}, {205, "Diese Einzelmeldung löschen"},
    {206, "Alle Einzelmeldungen sind belegt.\nBitte zuerst eine andere Meldung löschen!"},
    {240, "Allgemeines"}, {241, "Status-LED ansteuern"}, {242, "Haltezeit"}, {243, "Eingang I-Schalter"},
    {244, "Quittungs-Eingang"}, {245, "Quittungs-Eingang Melder"}, {281, "DSfG-Repräsentation Karte"},
    {282, "DSfG-Repräsentation Kanal"}, {284, "Umwerter nicht anfragen"},
    {295, "Erweiterte Funktionen anzeigen"}, {296, "keine Parameter einstellbar"}, {297, "Stundengrenze"},
    {298, "Bereichsgrenze"}, {299, "Stundengrenze Nr."}, {300, "Bereichsgrenze Nr."}, {301, "oberer Grenzwert"},
    {302, "DSfG für Info-KV"}, {307, "unterer Grenzwert"}, {308, "oberer Grenzwert"},
    {309, "Durchfluss (alternativ)"}, {311, "Quittungsverhalten"}, {312, "nach DIN 19235"}, {313, "Standard"},
    {314, "Parameter"}, {315, "Einzelmeldungen"}, {316, "Meldegruppen"},
    {317, "Gruppe \"%s\" (Logbuchnr. %s)"}, {318, "%s \"%s\" (Logbuchnr. %s)"}, {319, "DSfG-Repräsentation"},
    {320, "Karte %s, Kanal %s"}, {321, "Enthaltene Meldungen"},
    {344, "Turbinenschmierung einblenden"}, {396, "Freeze"}, {408, "DSfG für Info-KV (original)"},
    {10100, "&Ok"}, {10101, "&Abbruch"}, {10102, "neue Einzelmeldung"}, {10103, "Art der Überwachung"},
    {10104, "Meldung"}, {10105, "Grenzwert"}, {10106, "Gradient"}, {10107, "einfügen vor"},
    {10108, "ans Ende stellen"},
};
// Computed from the array, so added or removed entries need no change here. Code that sees only a
// declaration of the table without its bound cannot work out the size itself. Constants at
// namespace scope are local to their source file unless declared extern beforehand, so both names
// need such a declaration from the included header to be reachable elsewhere.
const std::size_t StringsDeutschAnzahl = std::size(StringsDeutsch);

} // namespace supvmod
