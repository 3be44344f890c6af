#include "host/gui/Fensterlage.h"

#include <algorithm>
#include <climits>

namespace host {

namespace {

// Square of the distance from `p` to the nearest point of `f`.
long long Abstand(const QPoint& p, const QRect& f) {
    const long long dx = p.x() < f.left() ? f.left() - p.x() : p.x() > f.right() ? p.x() - f.right() : 0;
    const long long dy = p.y() < f.top() ? f.top() - p.y() : p.y() > f.bottom() ? p.y() - f.bottom() : 0;
    return dx * dx + dy * dy;
}

} // namespace

QRect AufBildschirm(QRect r, const QMargins& rand, const QList<QRect>& flaechen) {
    if (flaechen.isEmpty() || r.isEmpty()) return r;
    QRect rahmen = r.marginsAdded(rand);
    // The title bar lies whole on some screen, wide enough to be taken with the mouse.
    const int kopfHoehe = std::max(rand.top(), 1);
    const QRect kopf(rahmen.left(), rahmen.top(), rahmen.width(), kopfHoehe);
    for (const QRect& f : flaechen) {
        const QRect sichtbar = f.intersected(kopf);
        if (sichtbar.height() == kopfHoehe && sichtbar.width() >= std::min(rahmen.width(), 48)) return r;
    }
    const QRect* beste = &flaechen.front();
    long long naechste = LLONG_MAX;
    for (const QRect& f : flaechen) {
        const long long a = Abstand(rahmen.center(), f);
        if (a < naechste) naechste = a, beste = &f;
    }
    const QRect& f = *beste;
    rahmen.setSize(rahmen.size().boundedTo(f.size()));
    rahmen.moveLeft(std::clamp(rahmen.left(), f.left(), f.right() + 1 - rahmen.width()));
    rahmen.moveTop(std::clamp(rahmen.top(), f.top(), f.bottom() + 1 - rahmen.height()));
    return rahmen.marginsRemoved(rand);
}

} // namespace host
