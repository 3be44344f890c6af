#pragma once
// The host's string table: German texts by number, and a formatter that fills
// "%s" and "%d" with arguments taken literally (never read as a format).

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
    TxtModulNichtGespeichert = 9109,
    TxtContainerNichtUebernommen = 9110,
    TxtFixOhneBerechtigung = 9111,
};

// The text of a number; empty for a number the table does not hold.
const std::string& Text(int nummer);

// Replaces each "%s" or "%d" of format, in order, with the next argument as it
// stands; "%%" gives "%". Missing arguments give empty text.
std::string Formatieren(std::string_view format, std::initializer_list<std::string_view> args);

// Text(nummer) formatted with args.
std::string TextFormat(int nummer, std::initializer_list<std::string_view> args);

} // namespace host
