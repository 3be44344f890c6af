#pragma once
// The host's texts: one table per language (German, English), numbered as the
// system numbers them, served by the framework's text service; every host
// text, of the core, the windows and the communication client, lives there.
// Texts are formatted by the program's one formatter (arguments taken
// literally, never read as a format).

#include "framework/ustrings.h"
#include "platform/textformat.h"

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace host {

// Texts the host shows without a number of its own are kept in the same table
// from 9100 on (9000 to 9099 and 9300 to 9319 are the numbered texts of the
// communication client).
enum HostText : int {
    TxtKeineDllDefiniert = 9100,   // "No DLL defined for "
    TxtModuleLoadedFehlt = 9101,   // ": Funktion FDLL_ModuleLoaded existiert nicht!"
    TxtKivoNichtGefunden = 9102,   // "kivo nicht gefunden: "
    TxtSetBinaerdatenFehler = 9103,
    TxtDateiNichtAngelegt = 9104,  // "File %s konnte nicht angelegt werden!"
    TxtDllNameUngueltig = 9105,
    TxtContainerDefekt = 9106,
    TxtSpeichernFehlgeschlagen = 9107,  // cause, then the file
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
    TxtDateiNichtOeffnen = 9121,   // file errors of the platform layer: cause, then path
    TxtDateiNichtLesen = 9122,
    TxtDateiNichtSchreiben = 9123,
    TxtContainerOhneDaten = 9124,        // records of length 0
    TxtContainerGeraetUnbekannt = 9125,  // a header the catalogue does not know
    TxtContainerModulFremd = 9126,       // records of modules the device lacks
    TxtContainerNichtLesbar = 9127,      // -prepare: the container would not read back
    TxtContainerModulFehlt = 9180,       // modules of the device without their record
    TxtContainerModulDoppelt = 9181,     // a module's second record
    TxtKeinContainer = 9182,             // -bin of a file that is no container
    TxtKatalogModulDoppelt = 9183,       // a device's module list names a module twice
    TxtKatalogUnbrauchbar = 9184,        // the catalogue cannot serve: file, cause
    TxtSatzUnlesbar = 9185,              // a set that cannot be read: file, cause
    TxtSatzFremdeSektionen = 9186,       // -prepare: sections no module of the set writes
    TxtKeinSatz = 9187,                  // -fix of a file that is no set: file, cause
    TxtVorgabenDefekt = 9188,            // -prepare, -bin: a plug-in found its defaults file damaged
    TxtGrundFehlt = 9190,                // causes: the file is missing
    TxtGrundLeer = 9191,                 // it is empty
    TxtGrundNullen = 9192,               // it holds NUL bytes only
    TxtGrundBom = 9193,                  // it begins with a UTF-8 byte-order mark
    TxtGrundNullbyte = 9194,             // a NUL byte in line %s
    TxtGrundKeinGeraet = 9195,           // no device in section Inhalt
    TxtGrundContainer = 9196,            // it is a binary container
    TxtCliFortschrittOeffnen = 9130,            // kivopara_cli on a terminal: a line per module
    TxtCliFortschrittSpeichern = 9131,
    TxtCliFortschrittKonvertieren = 9132,
    TxtCliFortschrittContainerSchreiben = 9133,
    TxtCliFortschrittContainerLesen = 9134,
    TxtDateiBelegt = 9135,         // causes of file errors: another program holds the lock
    TxtKeineGewoehnlicheDatei = 9136,  // a device, a pipe or a socket
    TxtOrdnerNimmtKeineDatei = 9150,   // causes of file errors: the folder takes no new file
    TxtFehlerZugriff = 9151,       // the causes of the system's error numbers, 9151 to 9170
    TxtKeineEinstellungen = 9171,  // no home folder: the settings are not kept
    TxtFremdGeaendert = 9137,      // the file changed since it was read
    TxtFremdGeaendertFrage = 9138, // the window asks before replacing such a file
    TxtLandSpecKeinOrdner = 9140,  // a country setting (LandSpec) that is no plain folder name
};

// Texts of the windows without a number of their own (9500 on).
enum FensterText : int {
    TxtHilfeFehlt = 9500,          // help file missing
    TxtHilfeNichtGeoeffnet = 9501, // no viewer could open it
    TxtDruckFehlt = 9502,          // print-and-close mode without printing
    TxtKonvertierungZurueck = 9503, // conversion failed, previous set reopened
    TxtDruckverbindung = 9504,     // the print conversation cannot be served
    TxtGespeichertAls = 9505,      // a set without a file was saved to this one
    TxtFilterText = 9506,          // the print's save dialog: its two file types
    TxtFilterKomma = 9507
};

// Texts of the communication client without a number of their own.
enum KommText : int {
    TxtNegativeQuittung = 9200,   // "Negative Quittung!"
    TxtPositiveQuittung = 9201,   // "Positive Quittung!"
    TxtQuittung = 9202,           // "Quittung"
    TxtDaten = 9203,              // "Daten"
    TxtFehlerGeraeteKennung = 9204,
    TxtFehlerBereichsliste = 9205,
    TxtOk = 9206,                 // "&Ok"
    TxtBlockUnzugaenglich = 9207, // a shared-memory block that cannot be used
};

// The first of the board names (code 0); 9319 is the unknown board.
inline constexpr int TxtKartenBasis = 9300;

// The table of a language, and the two tables themselves.
std::span<const fw::TStringEintrag> HostTabelle(fw::TSprache sprache);
std::span<const fw::TStringEintrag> HostTabelleDeutsch();
std::span<const fw::TStringEintrag> HostTabelleEnglisch();

// The language of the host's texts (German until set).
void HostSpracheSetzen(fw::TSprache sprache);
// Sets the language the user settings choose (key "Sprache": "EN" English,
// anything else German).
void HostSpracheAusEinstellungen();
fw::TSprache HostSprache();

// The text of a number; empty for a number the table does not hold.
std::string Text(int nummer);

// Replaces each "%s" or "%d" of format, in order, with the next argument as it
// stands; "%%" gives "%". A placeholder without an argument stays as it is.
std::string Formatieren(std::string_view format, std::initializer_list<platform::FormatArg> args);

// Text(nummer) formatted with args.
std::string TextFormat(int nummer, std::initializer_list<platform::FormatArg> args);

// The usage of both programs (--help).
std::string Verwendung();

} // namespace host
