#pragma once
// Texts of the module window, the overview, the developer windows and the
// conversion dialogs that the other window tables do not hold.

#include "platform/textformat.h"

#include <QString>

#include <initializer_list>
#include <string>
#include <string_view>

namespace host {

// The text of a number: this table first, then the other window texts.
const std::string& F2Text(int nummer);
QString F2QText(int nummer);
QString F2QTextFormat(int nummer, std::initializer_list<platform::FormatArg> args);

} // namespace host
