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

QRect AufBildschirm(QRect r, const QList<QRect>& flaechen) {
    if (flaechen.isEmpty() || r.isEmpty()) return r;
    // The top strip of the client area stands for the title bar above it: it must lie
    // on some screen, wide enough to be taken with the mouse.
    const QRect kopf(r.left(), r.top(), r.width(), 1);
    for (const QRect& f : flaechen)
        if (f.intersected(kopf).width() >= std::min(r.width(), 48)) return r;
    const QRect* beste = &flaechen.front();
    long long naechste = LLONG_MAX;
    for (const QRect& f : flaechen) {
        const long long a = Abstand(r.center(), f);
        if (a < naechste) naechste = a, beste = &f;
    }
    const QRect& f = *beste;
    r.setSize(r.size().boundedTo(f.size()));
    r.moveLeft(std::clamp(r.left(), f.left(), f.right() + 1 - r.width()));
    r.moveTop(std::clamp(r.top(), f.top(), f.bottom() + 1 - r.height()));
    return r;
}

} // namespace host
