#pragma once
// The start-up sequence of KIVOPARA: messages and the single-instance lock,
// the control kit, the start-up data, the main window, the message loop, and
// the stop that frees it all.

#include "host/core/Startdaten.h"

#include <QObject>

#include <functional>
#include <memory>
#include <string>

namespace host {

// Shows the core's messages with the control kit's message functions.
void MeldungenAnKitBinden();

// The kit's captions and Qt's own dialogs (file, print, preview) speak the
// host's language (HostSprache).
void OberflaechenspracheSetzen();

struct Startablauf {
    StartOptionen Optionen;
    std::string LockVerzeichnis;       // empty: the user's runtime folder
    std::function<int()> Nachrichtenschleife;  // the application's message loop
};

// Runs the program; a second instance creates its windows, never shows them
// and ends. Gives the exit code.
int KivoparaLauf(const Startablauf& ablauf);

// The running instance listens for a second start, which asks it to come
// to the front (the instance message with 1); gives the listener.
std::unique_ptr<QObject> InstanzDienstStarten(const std::string& lockVerzeichnis);
// A second start: asks the running instance to come to the front; false
// when none answers.
bool LaufendeInstanzWecken(const std::string& lockVerzeichnis);

// main() of KIVOPARA.
int KivoparaMain(int argc, char** argv);

} // namespace host
