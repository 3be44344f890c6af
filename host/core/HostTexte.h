#pragma once
// The host's string table: German texts by number, and a formatter that fills
// "%s" and "%d" with arguments taken literally (never read as a format).

#include <initializer_list>
#include <string>
#include <string_view>

namespace host {

// Texts the host shows without a number of its own are kept in the same table
// from 9000 on, so that every user text lives in one place.
enum HostText : int {
    TxtKeineDllDefiniert = 9000,   // "No DLL defined for "
    TxtModuleLoadedFehlt = 9001,   // ": Funktion FDLL_ModuleLoaded existiert nicht!"
    TxtKivoNichtGefunden = 9002,   // "kivo nicht gefunden: "
    TxtSetBinaerdatenFehler = 9003,
    TxtDateiNichtAngelegt = 9004,  // "File %s konnte nicht angelegt werden!"
    TxtDllNameUngueltig = 9005,
    TxtContainerDefekt = 9006,
    TxtSpeichernFehlgeschlagen = 9007,
    TxtKeinGanzzahlwert = 9008,
};

// The text of a number; empty for a number the table does not hold.
const std::string& Text(int nummer);

// Replaces each "%s" or "%d" of format, in order, with the next argument as it
// stands; "%%" gives "%". Missing arguments give empty text.
std::string Formatieren(std::string_view format, std::initializer_list<std::string_view> args);

// Text(nummer) formatted with args.
std::string TextFormat(int nummer, std::initializer_list<std::string_view> args);

} // namespace host
