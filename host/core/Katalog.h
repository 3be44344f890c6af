#pragma once
// Read-only queries on the device catalogue "kaldor.ini" and "standardpara.ini",
// and the folder queries of standard parametrizations and country variants.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace host {

// One print kind of a device.
struct TDruckHelp {
    std::string Programm;   // the word processor
    std::string Argumente;
    int Art = 0;            // 1 standard print, 2 I/O allocation, 0 any other command
};

// Reads the catalogue into Katalog at start; one that cannot be read counts as empty.
// Why it cannot serve (missing, unreadable, empty, damaged) is kept for KatalogBrauchbar.
void KatalogLesen(const std::string& pfad);
// False, with a message naming the catalogue and the cause, when the catalogue read at
// start is missing, unreadable, empty or damaged; no device can be loaded from it then.
bool KatalogBrauchbar();

void ModulListeLesen(std::string_view geraet, std::string_view version,
                     std::vector<std::string>* liste);
void GeraeteLesen(std::vector<std::string>& liste);
// Throws KonvertierungsFehler for a from-version or range that is no decimal number.
void VersionenLesen(std::string_view geraet, std::string_view vonVersion,
                    std::vector<std::string>& liste);
// The versions a set of this version is saved in: those VersionenLesen lists
// from it, and the set's own version, which the listing may have ended before.
void SpeicherVersionenLesen(std::string_view geraet, std::string_view version,
                            std::vector<std::string>& liste);
std::int32_t ModulSpeicherLesen(std::string_view geraet, std::string_view versionBereinigt,
                                std::string_view modul);
void DruckartenLesen(std::string_view geraet, std::string_view version,
                     std::vector<std::pair<std::string, TDruckHelp>>& liste);
// The word processor's command: environment KIVO_TEXTVERARBEITUNG, else the key
// "Textverarbeitung" of the user settings; empty when unknown.
std::string TextverarbeitungSuchen();
bool KonvertierungMoeglich(std::string_view geraet);
// Whether LandSpec names a folder level of the standards: not empty and one
// plain name, so that a name from a file never leads out of their folder.
// Another is no level: the version folder's standards are used.
bool LandSpecOrdner();
void LandSpecsLesen(std::string_view geraet, std::string_view version,
                    std::vector<std::string>& liste);
void StandardsLesen(std::string_view geraet, std::string_view version,
                    std::vector<std::string>& liste);
int StandardVorwahl(const std::vector<std::string>& liste, std::string_view geraet,
                    std::string_view version);
// Stores the preselection under the cleaned version and flushes the file.
void StandardVorwahlSchreiben(std::string_view geraet, std::string_view version,
                              std::string_view name);
std::string StandardPfad(std::string_view geraet, std::string_view version, std::string_view name);

// The folder of a device version's standards: <program>/<Sprache>/<Geraet>/<Vcut>.
std::string StandardVerzeichnis(std::string_view geraet, std::string_view version);

// Check marker of a device version (key <Geraet>_<Version>_INFO): CRC-16 with
// the reflected polynomial 0xA001, start value 0xFFFF and no final inversion
// (the "MODBUS" variant), bit by bit over the Windows-1252 bytes of the key's
// name, written as at least three upper-case hexadecimal digits ("%03X").
std::string InfoPruefwert(std::string_view schluessel);

// A file of the folder whose name equals name without regard to case, the exact
// name preferred; the joined path when none exists.
std::string DateiOhneCase(const std::string& verzeichnis, const std::string& name);

} // namespace host
