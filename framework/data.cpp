/*
 * Keeps the plug-in's one set of globals and carries its messages to the host window. Creating the
 * globals registers the message names; NachrichtSenden later picks the number by enum value, and
 * the booking, ownership and unit functions all send through it. The announcing functions store
 * the device data in the same globals.
 */
#include "framework/data.h"

#include "framework/uvariabeldatei.h"
#include "platform/ansi.h"

// Supplied by the C runtime start-up code of each shared library, so its address differs between
// loaded plug-ins and can identify this one.
extern "C" void* __dso_handle;

namespace fw {
namespace {

// Indexed by the value of TNachricht: an entry moved here without the enum would send the wrong
// message.
constexpr const char* kNachrichtNamen[NachrichtenAnzahl] = {
    "KIVO_GETRESSOURCE_RAM",
    "KIVO_GETRESSOURCE_FLASH",
    "KIVO_GETRESSOURCE_FLASH_2",
    "KIVO_CHANGE_EINHEIT",
    "KIVO_CHANGE_EXPORTDPID",
    "KIVO_CHANGE_EXPORTDPID_FESTE_IMPORTS",
    "KIVO_DLL_OWNER",
    "KIVO_DLL_HELP",
    "KIVO_GETIECINFO_OBJEKTADR",
    "KIVO_GETIECINFO_STATIONADR",
};

std::string shortString(std::string_view text) {
    return platform::ansiTruncate(text, platform::ShortStringMax);
}

// The globals exist from the library's load on.
[[maybe_unused]] const bool kBeimLadenAngelegt = (Daten(), true);

} // namespace

const char* NachrichtName(TNachricht n) { return kNachrichtNamen[static_cast<int>(n)]; }

TDaten::TDaten() {
    for (int i = 0; i < NachrichtenAnzahl; ++i)
        Nachrichten[i] = KivoRegisterMessage(kNachrichtNamen[i]);
    // Takes the object as an argument because Daten() is still initialising its static here and
    // must not be entered again.
    ProgrammPfadMerken(*this);
}

TDaten& Daten() {
    static TDaten daten;
    return daten;
}

std::intptr_t InstanzHandle() { return reinterpret_cast<std::intptr_t>(&__dso_handle); }

KivoWnd HostFensterSuchen() {
    const KivoWnd main = KivoFindWindow("TFmKivoParaMain");
    return main ? KivoGetOwner(main) : 0;
}

std::intptr_t NachrichtSenden(KivoWnd host, TNachricht n, std::uintptr_t wParam,
                              std::intptr_t lParam) {
    if (!host) return 0;
    return KivoSendMessage(host, Daten().Nachrichten[static_cast<int>(n)], wParam, lParam);
}

bool DllBesitzerFragen(KivoWnd host) {
    return host && NachrichtSenden(host, TNachricht::DllOwner, 0, InstanzHandle()) == HostAntwortOk;
}

bool RessourceAnfordern(KivoWnd host, bool Flash, Word Groesse, std::int32_t Anzahl,
                        bool Flash2) {
    if (!host) return true;
    // Flash is tested first, so Flash2 without Flash still books RAM.
    const TNachricht n = !Flash ? TNachricht::GetRessourceRam
                         : Flash2 ? TNachricht::GetRessourceFlash2
                                  : TNachricht::GetRessourceFlash;
    return NachrichtSenden(host, n, Groesse, Anzahl) == HostAntwortOk;
}

void EinheitAenderungMelden(int AlteEinheit, int NeueEinheit) {
    if (const KivoWnd host = HostFensterSuchen())
        NachrichtSenden(host, TNachricht::ChangeEinheit, static_cast<std::uintptr_t>(AlteEinheit),
                        NeueEinheit);
}

// Shifted as unsigned so that a high old id is not sign-extended in a 64-bit result: 0x8001 and 2
// give 0x80010002, a positive value.
std::intptr_t IdAenderungLParam(Word AlteId, Word NeueId) {
    return static_cast<std::intptr_t>((static_cast<std::uint32_t>(AlteId) << 16) | NeueId);
}

// "4.12b3" becomes "4.12"; a text starting with a letter becomes empty.
std::string VersionBereinigen(std::string_view Version) {
    std::size_t n = 0;
    while (n < Version.size() && ((Version[n] >= '0' && Version[n] <= '9') || Version[n] == '.')) ++n;
    return std::string(Version.substr(0, n));
}

void GeraetUndVersionBekanntgeben(std::string_view Geraet, std::string_view Version,
                                  bool Umsetzen) {
    TDaten& d = Daten();
    d.Geraet = shortString(Geraet);
    d.Version = VersionBereinigen(shortString(Version));
    d.EichschalterAlsKennwort = Umsetzen;
}

void LandSpecBekanntgeben(std::string_view LandSpec) {
    Daten().LandSpec = shortString(LandSpec);
    VariabelDateiBestimmen();
}

const std::string& GetLandSpec() { return Daten().LandSpec; }

} // namespace fw
