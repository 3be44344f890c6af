#pragma once
// The host's pictures of the five access flags (pictures 10 to 14, 14 x 14),
// shown in column 2 of the module window's grid.

#include <QImage>

namespace host {

// Flag 0 "Fest", 1 "unter Eichschalter", 2 "unter Kennwortschutz",
// 3 "online änderbar", 4 "erweitert"; a null picture for any other number.
QImage Zugriffssymbol(int flag);

} // namespace host
