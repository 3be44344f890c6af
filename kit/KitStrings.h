#pragma once

// The kit's own string table (numbers 11000-11609) and the caption of its
// message boxes. Every copy of the kit (the host's, each plug-in's) keeps
// its own language and title.

#include "platform/sprache.h"

#include <QString>

namespace kit {

using Language = platform::Sprache;

void SetLanguage(Language language);
Language CurrentLanguage();

// Text of a kit string number in the current language; empty for an
// unknown number.
QString KitString(int id);

// The application title that message boxes carry: the one set with
// SetApplicationTitle, else the file name, without its extension, of the
// program or library this copy of the kit is linked into.
QString ApplicationTitle();
void SetApplicationTitle(const QString& title);

} // namespace kit
