#pragma once
// Help: the help file opens in the desktop's viewer when it exists; otherwise
// the user is told which file is missing.

#include <string>

namespace host {

// The help file of the application (set by the windows that offer help).
extern std::string AnwendungsHilfeDatei;

// Shows the help file; the context is kept for the viewer's sake but a plain
// file viewer opens the file at its beginning.
void HilfeZeigen(const std::string& datei, int kontext);

} // namespace host
