#pragma once
// The registered window messages between the plug-ins and the host, the
// application window that answers them, and the single-instance lock.

#include "platform/winmsg.h"

#include <cstdint>
#include <string>

namespace host {

inline constexpr const char* InstanzNachricht = "TRIVALUX.FmKivoParaMain";
inline constexpr const char* HauptfensterKlasse = "TFmKivoParaMain";

struct NachrichtenIds {
    std::uint16_t RessourceRam = 0, RessourceFlash = 0, RessourceFlash2 = 0, ChangeEinheit = 0,
                  DllOwner = 0, DllHelp = 0, Instanz = 0, ChangeExportDPId = 0,
                  ChangeExportDPIdFest = 0, IECObjektAdr = 0, IECStationAdr = 0,
                  SpeicherFehler = 0;
};

const NachrichtenIds& Nachrichten();

// Registers the messages, creates the application window and, with
// einzelInstanz, takes the single-instance lock (in lockVerzeichnis, default
// the user's runtime folder). Gives false when another instance holds it: the
// caller then shows nothing and ends.
bool NachrichtenRegistrieren(bool einzelInstanz = true, const std::string& lockVerzeichnis = {});
// Destroys the windows and releases the lock.
void NachrichtenFreigeben();

KivoWnd Anwendungsfenster();
// The window of class "TFmKivoParaMain", owned by the application window, by
// which plug-ins find the host. The GUI's main window registers it when it is
// created; the console entry and tests register a bare one.
KivoWnd HauptfensterAnmelden();
void HauptfensterAbmelden();
KivoWnd Hauptfenster();

// How many plug-ins reported since the last call that their Speichern could
// not write the file; the count starts again at 0.
int SpeicherFehlerAbholen();

// The application window's procedure (exposed for tests).
std::intptr_t AnwendungsfensterProc(void* context, KivoWnd wnd, std::uint32_t msg,
                                    std::uintptr_t wParam, std::intptr_t lParam) noexcept;

} // namespace host
