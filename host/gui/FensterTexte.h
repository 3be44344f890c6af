#pragma once
// The host's texts as Qt strings for the windows.

#include "host/core/HostTexte.h"

#include <QString>

#include <initializer_list>

namespace host {

inline QString QText(int nummer) { return QString::fromStdString(Text(nummer)); }
inline QString QTextFormat(int nummer, std::initializer_list<platform::FormatArg> args) {
    return QString::fromStdString(TextFormat(nummer, args));
}

} // namespace host
