#pragma once
// The texts of the host's windows: the string numbers of the main window, the
// wizard, the settings, about and log windows. Numbers the windows do not hold
// come from the core's table, so one call serves every host text.

#include "host/core/HostTexte.h"

#include <QString>

#include <initializer_list>
#include <string>
#include <string_view>

namespace host {

// Texts of the windows without a number of their own (9500 on).
enum FensterText : int {
    TxtHilfeFehlt = 9500,          // help file missing
    TxtHilfeNichtGeoeffnet = 9501, // no viewer could open it
    TxtDruckFehlt = 9502,          // print-and-close mode without printing
    TxtKonvertierungZurueck = 9503, // conversion failed, previous set reopened
    TxtDruckverbindung = 9504,     // the print conversation cannot be served
    TxtGespeichertAls = 9505       // a set without a file was saved to this one
};

// The text of a number (UTF-8); empty when neither table holds it.
const std::string& FText(int nummer);
std::string FTextFormat(int nummer, std::initializer_list<platform::FormatArg> args);
// The same as QString.
QString QText(int nummer);

} // namespace host
