#pragma once
// Help of the plug-in's windows: the host opens its help on a context number.
// Help buttons of the control kit and the F1 key of a window set up here both
// ask the host through KIVO_DLL_HELP.

class QWidget;

namespace fw {

// Asks the host window to show help on that context (wParam the context,
// lParam 0); nothing without a host window.
void HilfeSenden(int Kontext);

// F1 in the window asks for the help context of the focused control, or of the
// nearest parent with a non-zero "HelpContext" property; nothing without one.
void HilfeTasteEinrichten(QWidget& Fenster);

} // namespace fw
