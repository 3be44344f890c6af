#pragma once
// Puts the module window, the overview, the object window, the export dialog
// and the conversion and standard-saving dialogs into the main window's hooks.

namespace host {

void FensterEinsetzen();

} // namespace host
