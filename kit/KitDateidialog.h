#pragma once

// Qt's own file dialog in the program's language. The desktop's native dialog
// speaks the desktop's language, and Qt's file model writes sizes and dates in
// the system's locale; set up this way the dialog takes its texts from Qt's
// translation and its sizes, dates and file types from the default locale.

class QFileDialog;

namespace kit {

void DateidialogEinrichten(QFileDialog& dialog);

} // namespace kit
