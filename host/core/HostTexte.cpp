#include "host/core/HostTexte.h"

#include <map>

namespace host {
namespace {

const std::map<int, std::string>& Tabelle() {
    static const std::map<int, std::string> tabelle = {
        {0, "\\Software\\KAL-DOR-DE"},
        {2, "Modul: %s V%s"},
        {9, "&Datei"},
        {13, "&Module"},
        {14, "&Optionen"},
        {18, "&Fenster"},
        {22, "&Hilfe"},
        {38, "<Neu>"},
        {46, "Normal"},
        {47, "Erweitert"},
        {48, "Trivalux"},
        {49, "Fehler beim Lesen der Datei. Programm wird beendet."},
        {52, "Modul %s konnte nicht geladen werden!"},
        {53, "Prüfsumme nicht ok! Datei kann nicht gelesen werden."},
        {54, "Fehler beim Laden der DLL %s; Fehlercode %s"},
        {76, "Speichern"},
        {77, "Zugriffsflag \"Fest\" anzeigen"},
        {78, "Zugriffsflag \"Eichschalter\" anzeigen"},
        {79, "Zugriffsflag \"Kennwortschutz\" anzeigen"},
        {80, "Zugriffsflag \"Online änderbar\" anzeigen"},
        {81, "Zugriffsflag \"Erweitert\" anzeigen"},
        {82, "Benutzer-Profil"},
        {104, "<unbelegt>"},
        {106, "Export-DPs einstellen..."},
        {113, "Software-Version"},
        {114, "Typ"},
        {160, "Das Gerät %s in Version %s wird nicht unterstützt."},
        {161, "Keine Standardparametrierung ausgewählt!"},
        {168, "kal-dor Parametrierprogramm"},
        {180, "Folgende Verknüpfung wurde gelöscht:"},
        {181, "Folgende Verknüpfungen wurden gelöscht:"},
        {183, "[Datensatz: %s]"},
        {184, "die Daten werden für den Ausdruck formatiert..."},
        {188, "Standardparametrierung %s konnte nicht geladen werden!"},
        {189, "Prüfe "},
        {190, " (wegen Änderung der Einheit)"},
        {192, "lese"},
        {193, "Fehlerhafte Standardparametrierung!"},
        {214, "Wollen Sie die Änderungen speichern?"},
        {215, "<ungültiger Verweis>"},
        {TxtKeineDllDefiniert, "No DLL defined for "},
        {TxtModuleLoadedFehlt, ": Funktion FDLL_ModuleLoaded existiert nicht!"},
        {TxtKivoNichtGefunden, "kivo nicht gefunden: "},
        {TxtSetBinaerdatenFehler, "Error in SetBinaerdaten: "},
        {TxtDateiNichtAngelegt, "File %s konnte nicht angelegt werden!"},
        {TxtDllNameUngueltig,
         "Der Bibliotheksname \"%s\" ist ungültig: erlaubt ist nur ein Dateiname im "
         "Programmverzeichnis."},
        {TxtContainerDefekt, "Binärcontainer %s ist beschädigt (Datensatz bei %s)."},
        {TxtSpeichernFehlgeschlagen,
         "Die Datei %s wurde nicht gespeichert; die alte Datei bleibt unverändert.\n%s"},
        {TxtKeinGanzzahlwert, "'%s' ist kein gültiger Integerwert"},
        {TxtNachrichtFehler, "Fehler bei der Bearbeitung der Nachricht %s: %s"},
        {TxtDateiFehlt, "Datei %s fehlt"},
        {TxtExportFehlt, "In %s fehlt die Funktion %s."},
        {TxtModulNichtErzeugt, "%s konnte sein Modul nicht erzeugen."},
        {TxtVerwendungKivopara,
         "Aufruf: KIVOPARA [<Datei> [-n<Name>] [-r] [-p | -fix | -bin | -prepare]]\n"
         "  ohne Datei  der Assistent legt eine neue Parametrierung an\n"
         "  -n<Name>    Name des Datensatzes in Titel und Ausdruck\n"
         "  -r          Datei nur lesen, nicht speichern\n"
         "  -p          Parametrierung drucken, dann beenden\n"
         "  -fix        Prüfsumme der Datei neu schreiben (nur mit Entwicklerzugang)\n"
         "  -bin        Binärcontainer in eine Parameterdatei wandeln (an Ort und Stelle)\n"
         "  -prepare    Parameterdatei in einen Binärcontainer wandeln (an Ort und Stelle)\n"
         "  --help      diese Übersicht\n"},
        {TxtVerwendungCli,
         "Aufruf: kivopara_cli <Datei> [-n<Name>] -fix | -bin | -prepare\n"
         "  wie KIVOPARA, ohne Fenster; Rückgabe 0 erledigt, 1 fehlgeschlagen,\n"
         "  2 nicht ohne Fenster möglich, 3 KIVOPARA läuft bereits\n"},
        {TxtCliAndereInstanz, "kivopara_cli: das Programm läuft bereits; nichts getan."},
        {TxtCliNichtGeladen, "kivopara_cli: die Datei konnte nicht geladen werden."},
        {TxtCliBrauchtFenster,
         "kivopara_cli: Anzeigen, Drucken und Neuanlegen brauchen die Fenster von KIVOPARA; "
         "hier nur -fix, -bin oder -prepare."},
        {TxtModulNichtGespeichert, "Das Modul %s konnte seine Daten nicht in die Datei schreiben."},
        {TxtContainerNichtUebernommen,
         "Der Binärcontainer %s enthält Module, die nicht geladen werden konnten (%s); er wird "
         "nicht als Parameterdatei gespeichert und bleibt unverändert."},
        {TxtFixOhneBerechtigung,
         "Die Prüfsumme von %s wurde nicht erneuert: dafür ist die Entwicklerberechtigung "
         "(BERECHTIGUNG im Abschnitt Global des Katalogs) nötig. Die Datei bleibt unverändert."},
    };
    return tabelle;
}

} // namespace

const std::string& Text(int nummer) {
    static const std::string leer;
    const auto& t = Tabelle();
    const auto it = t.find(nummer);
    return it == t.end() ? leer : it->second;
}

std::string Formatieren(std::string_view format, std::initializer_list<platform::FormatArg> args) {
    return platform::formatText(format, args);
}

std::string Verwendung() { return Text(TxtVerwendungKivopara) + "\n" + Text(TxtVerwendungCli); }

std::string TextFormat(int nummer, std::initializer_list<platform::FormatArg> args) {
    return Formatieren(Text(nummer), args);
}

} // namespace host
