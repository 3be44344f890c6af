#pragma once
// Where a stored window goes: the client area as stored, moved onto the
// nearest screen when no part of its title row would be visible.

#include <QList>
#include <QRect>

namespace host {

// `r` is the stored client area, `flaechen` the screens' available areas.
QRect AufBildschirm(QRect r, const QList<QRect>& flaechen);

} // namespace host
