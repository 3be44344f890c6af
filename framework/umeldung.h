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

// Question results: 6 Yes, 7 No.
constexpr int FrageJa = 6;
constexpr int FrageNein = 7;

// Asks Text with Yes and No; answers the result. Without a responder the text
// is written to stderr and the answer is No.
using TFrageAnzeige = std::function<int(const std::string& Text)>;
void FrageAnzeigeSetzen(TFrageAnzeige anzeige);
int FrageZeigen(const std::string& Text);

} // namespace fw
