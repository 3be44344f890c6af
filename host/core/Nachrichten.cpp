/*
 * Receives the plug-ins' and other instances' messages at a hidden application window and turns
 * them into calls on the set Datei or the window hooks. NachrichtenRegistrieren must run first: it
 * fills the ids that Bearbeiten compares against and creates the window that later becomes the
 * main window's parent. AnwendungsfensterProc wraps Bearbeiten so that each message gets an answer
 * even when its handling throws.
 */
#include "host/core/Nachrichten.h"

#include "host/core/HostTexte.h"
#include "host/core/Meldungen.h"
#include "host/core/Startdaten.h"
#include "host/core/TDatei.h"
#include "platform/boundary.h"
#include "platform/instancelock.h"

#include <memory>
#include <utility>

namespace host {
namespace {

NachrichtenIds gIds;
KivoWnd gAnwendung = 0;
KivoWnd gHaupt = 0;
std::unique_ptr<platform::InstanceLock> gSperre;
int gSpeicherFehler = 0;

// Answers 0 to everything; the messages handled here go to the application window instead.
std::intptr_t HauptfensterProc(void*, KivoWnd, std::uint32_t, std::uintptr_t, std::intptr_t) {
    return 0;
}

} // namespace

const NachrichtenIds& Nachrichten() { return gIds; }

bool NachrichtenRegistrieren(bool einzelInstanz, const std::string& lockVerzeichnis) {
    gIds.RessourceRam = KivoRegisterMessage("KIVO_GETRESSOURCE_RAM");
    gIds.RessourceFlash = KivoRegisterMessage("KIVO_GETRESSOURCE_FLASH");
    gIds.RessourceFlash2 = KivoRegisterMessage("KIVO_GETRESSOURCE_FLASH_2");
    gIds.ChangeEinheit = KivoRegisterMessage("KIVO_CHANGE_EINHEIT");
    gIds.DllOwner = KivoRegisterMessage("KIVO_DLL_OWNER");
    gIds.DllHelp = KivoRegisterMessage("KIVO_DLL_HELP");
    gIds.Instanz = KivoRegisterMessage(InstanzNachricht);
    gIds.ChangeExportDPId = KivoRegisterMessage("KIVO_CHANGE_EXPORTDPID");
    gIds.ChangeExportDPIdFest = KivoRegisterMessage("KIVO_CHANGE_EXPORTDPID_FESTE_IMPORTS");
    gIds.IECObjektAdr = KivoRegisterMessage("KIVO_GETIECINFO_OBJEKTADR");
    gIds.IECStationAdr = KivoRegisterMessage("KIVO_GETIECINFO_STATIONADR");
    gIds.SpeicherFehler = KivoRegisterMessage(boundary::SpeicherFehlerNachricht);
    if (!gAnwendung) gAnwendung = KivoCreateWindow("TApplication", 0, AnwendungsfensterProc, nullptr);
    if (einzelInstanz) {
        gSperre = std::make_unique<platform::InstanceLock>(InstanzNachricht, lockVerzeichnis);
        // On false the ids and the application window already exist, so the caller can still
        // exchange messages with the instance that holds the lock.
        if (!gSperre->owns()) return false;
    }
    return true;
}

void NachrichtenFreigeben() {
    // The main window goes first, as it was created with the application window as its parent.
    HauptfensterAbmelden();
    if (gAnwendung) KivoDestroyWindow(gAnwendung);
    gAnwendung = 0;
    gSperre.reset();
}

KivoWnd Anwendungsfenster() { return gAnwendung; }

// Reading resets the count, so each reported error is handed out once.
int SpeicherFehlerAbholen() { return std::exchange(gSpeicherFehler, 0); }

KivoWnd HauptfensterAnmelden() {
    if (!gHaupt) gHaupt = KivoCreateWindow(HauptfensterKlasse, gAnwendung, HauptfensterProc, nullptr);
    return gHaupt;
}

void HauptfensterAbmelden() {
    if (gHaupt) KivoDestroyWindow(gHaupt);
    gHaupt = 0;
}

KivoWnd Hauptfenster() { return gHaupt; }

namespace {

std::intptr_t Bearbeiten(std::uint16_t m, std::uint16_t w, std::intptr_t lParam) {
    const auto& id = gIds;
    // An id still holding 0 would match message 0, so that is dropped before any comparison.
    if (m == 0) return 0;
    if (m == id.Instanz) {
        if (w == 1) {
            if (UI().Wiederherstellen) UI().Wiederherstellen();
            // Handshake between two instances: one sends 1 with its window in lParam, the receiver
            // restores itself and replies with 2 and its main window, and that reply makes the
            // first one end.
            if (lParam) KivoSendMessage(static_cast<KivoWnd>(lParam), id.Instanz, 2, static_cast<std::intptr_t>(gHaupt));
        } else if (w == 2) {
            if (UI().Beenden) UI().Beenden();
        }
        return 0;
    }
    if (m == id.SpeicherFehler) {
        ++gSpeicherFehler;
        return 0;
    }
    if (m == id.DllHelp) {
        if (UI().Hilfe) UI().Hilfe(w);
        return 0;
    }
    TDatei* datei = Datei.get();
    if (m == id.RessourceRam || m == id.RessourceFlash || m == id.RessourceFlash2) {
        // Without a set a booking is refused explicitly, while the change messages below are
        // simply ignored with 0.
        if (!datei) return BuchungAbgelehnt;
        const int art = m == id.RessourceRam ? 1 : m == id.RessourceFlash ? 2 : 3;
        // The record size is the sender's 16-bit Word: unsigned.
        return datei->Ressourcen->Buchen(art, w, static_cast<std::int32_t>(lParam));
    }
    if (m == id.ChangeEinheit) {
        if (datei) datei->EinheitAendern(static_cast<std::int32_t>(w), static_cast<std::int32_t>(lParam));
        return 0;
    }
    if (m == id.ChangeExportDPId) {
        if (datei) datei->ExportDPIdAendern(w, static_cast<std::uint32_t>(lParam));
        return 0;
    }
    if (m == id.ChangeExportDPIdFest) {
        if (datei) datei->ExportDPIdFestAendern(w, static_cast<std::uint32_t>(lParam));
        return 0;
    }
    // lParam is passed on at full width here, unlike the other messages, which cut it to 32 bits.
    if (m == id.DllOwner) return datei ? datei->DLLBesitzer(lParam) : BuchungAbgelehnt;
    if (m == id.IECStationAdr) return datei ? datei->IECAdresse(2, w, static_cast<std::int32_t>(lParam)) : 0;
    if (m == id.IECObjektAdr) return datei ? datei->IECAdresse(1, w, static_cast<std::int32_t>(lParam)) : 0;
    return 0;
}

} // namespace

std::intptr_t AnwendungsfensterProc(void*, KivoWnd, std::uint32_t msg, std::uintptr_t wParam,
                                    std::intptr_t lParam) noexcept {
    // Message number and wParam count with their low 16 bits.
    const std::uint16_t m = static_cast<std::uint16_t>(msg);
    // For example, a wParam of 70000 arrives as 4464.
    const std::uint16_t w = static_cast<std::uint16_t>(wParam & 0xFFFF);
    // Nothing may run back into the plug-in that sent the message.
    std::string fehler;
    try {
        return Bearbeiten(m, w, lParam);
    } catch (const std::exception& e) {
        fehler = e.what();
    } catch (...) {
        fehler = "?";
    }
    // Building or writing the log line can itself throw; that is swallowed so the answer below is
    // still given.
    try {
        ProtokollZeile(Formatieren(Text(TxtNachrichtFehler), {std::to_string(m), fehler}));
    } catch (...) {
    }
    // After an error, bookings and the owner query must answer BuchungAbgelehnt, the same refusal
    // they give without a set; the other messages answer 0.
    const auto& id = gIds;
    const bool buchung = m == id.RessourceRam || m == id.RessourceFlash || m == id.RessourceFlash2 ||
                         m == id.DllOwner;
    return buchung ? BuchungAbgelehnt : 0;
}

} // namespace host
