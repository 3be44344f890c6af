#pragma once
// The framework's modal messages to the user. They go through one replaceable
// responder: the plug-in sets the control kit's message box there; tests set a
// recorder. Without one the text is written to stderr and the answer is OK.

#include <functional>
#include <string>

namespace fw {

// Message results: 1 OK, 2 Cancel.
constexpr int MeldungOk = 1;
constexpr int MeldungAbbrechen = 2;

// Shows Text with OK and, when MitAbbrechen, Cancel; answers the result.
using TMeldungsAnzeige = std::function<int(const std::string& Text, bool MitAbbrechen)>;

// Replaces the responder; an empty one restores the default (stderr, OK).
void MeldungsAnzeigeSetzen(TMeldungsAnzeige anzeige);

int MeldungZeigen(const std::string& Text, bool MitAbbrechen = false);

} // namespace fw
