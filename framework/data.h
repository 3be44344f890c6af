#pragma once
// Globals of the framework, one copy per plug-in (each plug-in links its own
// framework with hidden symbols), and the registered messages to the host.

#include "platform/winmsg.h"

#include <bitset>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fw {

using Word = std::uint16_t;

// The ten messages to the host, in the order they are registered.
enum class TNachricht : int {
    GetRessourceRam,
    GetRessourceFlash,
    GetRessourceFlash2,
    ChangeEinheit,
    ChangeExportDPId,
    ChangeExportDPIdFesteImports,
    DllOwner,
    DllHelp,
    GetIECInfoObjektAdr,
    GetIECInfoStationAdr,
};
constexpr int NachrichtenAnzahl = 10;

// The registered name of a message.
const char* NachrichtName(TNachricht n);

// The host's answer to a granted booking and to a known plug-in.
constexpr std::intptr_t HostAntwortOk = 111;

// A queued export-id change (old id of the module, id read from the file).
struct TExpDPIdAenderung {
    Word AlteId = 0;
    Word NeueId = 0;
};

struct TDaten {
    TDaten();  // the state at load: messages registered, program path taken

    // Message numbers obtained by registration (0xC000 to 0xFFFF).
    Word Nachrichten[NachrichtenAnzahl] = {};

    // Announced by the host.
    std::string Geraet;
    std::string Version;
    std::string LandSpec;
    bool EichschalterAlsKennwort = false;

    // Module-wide unit state.
    int HoechsteAngeboteneEinheit = 36;
    int AktuelleDichteEinheit = 5;
    int AktuelleBrennwertEinheit = 6;
    int AktuelleEnergieEinheit = 7;
    int AktuelleLeistungsEinheit = 14;

    // Data-point id maps: a set bit is an id in use (the maps start all free).
    std::bitset<65536> ImportIdBelegt;
    std::bitset<65536> ExportIdBelegt;
    Word HoechsteImportId = 0;
    Word HoechsteExportId = 0;
    // Where the search for the lowest free id of each map begins: every id
    // below it is in use.
    std::int32_t ImportIdSuche = 1;
    std::int32_t ExportIdSuche = 1;
    // Open actions that give or move ids, and the kinds whose limit they have
    // already reported.
    int IdAktionen = 0;
    bool ImportLimitGemeldet = false;
    bool ExportLimitGemeldet = false;
    // Grows with every change of an item's data-point id and of the export
    // data points (made, freed, bound): tables of ids stay valid while it stays.
    std::uint64_t DPIdStand = 0;
    // Grows with every entry of the parameter tree made, freed, taken out of
    // the registry or bound again: tables of the tree stay valid while it stays.
    std::uint64_t BaumStand = 0;
    std::int32_t HoechsteObjektRefNr = 0;
    std::int32_t HoechsteItemRefNr = 0;
    std::vector<TExpDPIdAenderung> ExpDPIdAenderungen;

    // Host program and defaults file.
    std::string ProgrammPfad;
    std::string VariabelDatei;
};

// The plug-in's globals.
TDaten& Daten();

// The value that identifies this library (answered by GetInstanzHandle and sent
// with the owner question).
std::intptr_t InstanzHandle();

// --- Host messages ---------------------------------------------------------

// The host's application window: the owner of the top-level window of class
// "TFmKivoParaMain"; 0 when either is missing. Looked up anew on every call.
KivoWnd HostFensterSuchen();

// Sends a message synchronously to the host window; answers 0 without one.
std::intptr_t NachrichtSenden(KivoWnd host, TNachricht n, std::uintptr_t wParam,
                              std::intptr_t lParam);

// The ownership question: true when the host answers 111 (it keeps memory
// budgets for this plug-in). False without a host window.
bool DllBesitzerFragen(KivoWnd host);

// Books (Anzahl > 0) or releases (Anzahl < 0) Anzahl records of Groesse bytes:
// RAM when Flash is false, flash when Flash is true, the second flash when Flash
// and Flash2 are true. True when the host answers 111, and without a host window
// (nothing is sent then).
bool RessourceAnfordern(KivoWnd host, bool Flash, Word Groesse, std::int32_t Anzahl,
                        bool Flash2);

// Announces a unit change to the host, which relays it to every module's
// ChangeEinheit; nothing without a host window.
void EinheitAenderungMelden(int AlteEinheit, int NeueEinheit);

// The lParam of an export-id change: old id in the high word, new id in the low
// word, as an unsigned 32-bit value.
std::intptr_t IdAenderungLParam(Word AlteId, Word NeueId);

// --- Announced device data -------------------------------------------------

// The leading run of digits and dots of a version text.
std::string VersionBereinigen(std::string_view Version);

void GeraetUndVersionBekanntgeben(std::string_view Geraet, std::string_view Version,
                                  bool Umsetzen);
// Stores the country variant, then looks for the defaults file when none is known.
void LandSpecBekanntgeben(std::string_view LandSpec);
const std::string& GetLandSpec();

} // namespace fw
