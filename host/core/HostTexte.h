#pragma once
// The host's string table: German texts by number, formatted by the program's
// one formatter (arguments taken literally, never read as a format).

#include "platform/textformat.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace host {

// Texts the host shows without a number of its own are kept in the same table
// from 9100 on, so that every user text lives in one place (9000 to 9099 and
// 9300 to 9319 are the numbered texts of the communication client).
enum HostText : int {
    TxtKeineDllDefiniert = 9100,   // "No DLL defined for "
    TxtModuleLoadedFehlt = 9101,   // ": Funktion FDLL_ModuleLoaded existiert nicht!"
    TxtKivoNichtGefunden = 9102,   // "kivo nicht gefunden: "
    TxtSetBinaerdatenFehler = 9103,
    TxtDateiNichtAngelegt = 9104,  // "File %s konnte nicht angelegt werden!"
    TxtDllNameUngueltig = 9105,
    TxtContainerDefekt = 9106,
    TxtSpeichernFehlgeschlagen = 9107,
    TxtKeinGanzzahlwert = 9108,
    TxtNachrichtFehler = 9109,     // a plug-in message whose handling failed
    TxtDateiFehlt = 9110,          // the library file is missing
    TxtExportFehlt = 9111,         // required exports missing, by name
    TxtModulNichtErzeugt = 9112,   // the library did not create its module
    TxtVerwendungKivopara = 9113,  // --help of KIVOPARA
    TxtVerwendungCli = 9114,       // --help of kivopara_cli
    TxtCliAndereInstanz = 9115,    // kivopara_cli while the program runs
    TxtCliNichtGeladen = 9116,     // kivopara_cli: the file could not be loaded
    TxtCliBrauchtFenster = 9117,   // kivopara_cli asked to show, print or create
    TxtModulNichtGespeichert = 9118,
    TxtContainerNichtUebernommen = 9119,
    TxtFixOhneBerechtigung = 9120,
};

// The text of a number; empty for a number the table does not hold.
const std::string& Text(int nummer);

// Replaces each "%s" or "%d" of format, in order, with the next argument as it
// stands; "%%" gives "%". A placeholder without an argument stays as it is.
std::string Formatieren(std::string_view format, std::initializer_list<platform::FormatArg> args);

// The usage of both programs (--help).
std::string Verwendung();

// Text(nummer) formatted with args.
std::string TextFormat(int nummer, std::initializer_list<platform::FormatArg> args);

} // namespace host
