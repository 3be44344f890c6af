#pragma once
// Where a stored window goes: the client area as stored, its frame moved onto
// the nearest screen when its title bar could not be taken with the mouse.

#include <QList>
#include <QMargins>
#include <QRect>

namespace host {

// `r` is the stored client area, `rand` the frame around it (none while the
// window manager has not framed the window: the client's top row then stands
// for the title bar), `flaechen` the screens' available areas. Gives the
// client area.
QRect AufBildschirm(QRect r, const QMargins& rand, const QList<QRect>& flaechen);

} // namespace host
