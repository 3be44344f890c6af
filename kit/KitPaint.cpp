/*
 * Maps the classic colour names to roles of the application palette and draws button edges, frames
 * and relief text with them. Colours are read at each call, so a palette change shows at the next
 * paint. The edge and frame functions go through outline(), which draws a ring one pixel wide and
 * shrinks the rectangle, so that repeated calls nest inwards.
 */
#include "KitPaint.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>

namespace kit {

namespace {
QColor role(QPalette::ColorRole r)
{
    // The Active group is fixed, so the colours stay the same in an inactive window.
    return QGuiApplication::palette().color(QPalette::Active, r);
}
} // namespace

QColor clBtnFace() { return role(QPalette::Button); }
QColor clBtnHighlight() { return role(QPalette::Light); }
QColor clBtnShadow() { return role(QPalette::Dark); }
QColor cl3DLight() { return role(QPalette::Midlight); }
QColor cl3DDkShadow() { return role(QPalette::Shadow); }
QColor clWindow() { return role(QPalette::Base); }
QColor clWindowFrame() { return role(QPalette::WindowText); }
QColor clMenu() { return role(QPalette::Window); }
QColor clMenuText() { return role(QPalette::WindowText); }
QColor clHighlight() { return role(QPalette::Highlight); }

namespace Internal {

namespace {
// One outline on the chosen sides; r shrinks on those sides.
void outline(QPainter& p, QRect& r, const QColor& tl, const QColor& br, int flags)
{
    if (r.width() <= 0 || r.height() <= 0)
        return;
    // Top and left stop one pixel short while bottom and right run full length, so the two shared
    // corners take br. On a 10 x 10 rectangle at 0,0 the top line covers x 0 to 8 and the right
    // line x 9; with all four sides r becomes 8 x 8 at 1,1.
    if (flags & BF_TOP)
        p.fillRect(QRect(r.left(), r.top(), r.width() - 1, 1), tl);
    if (flags & BF_LEFT)
        p.fillRect(QRect(r.left(), r.top(), 1, r.height() - 1), tl);
    if (flags & BF_BOTTOM)
        p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), br);
    if (flags & BF_RIGHT)
        p.fillRect(QRect(r.right(), r.top(), 1, r.height()), br);
    r.adjust((flags & BF_LEFT) ? 1 : 0, (flags & BF_TOP) ? 1 : 0,
             (flags & BF_RIGHT) ? -1 : 0, (flags & BF_BOTTOM) ? -1 : 0);
}
} // namespace

void DrawEdge(QPainter& p, QRect& r, int edge, int flags)
{
    QRect work = r;
    if (edge & BDR_RAISEDOUTER)
        outline(p, work, cl3DLight(), cl3DDkShadow(), flags);
    else if (edge & BDR_SUNKENOUTER)
        outline(p, work, clBtnShadow(), clBtnHighlight(), flags);
    if (edge & BDR_RAISEDINNER)
        outline(p, work, clBtnHighlight(), clBtnShadow(), flags);
    else if (edge & BDR_SUNKENINNER)
        outline(p, work, cl3DDkShadow(), cl3DLight(), flags);
    // A 4 x 4 rectangle is used up by two full outlines, and the fill is then skipped.
    if ((flags & BF_MIDDLE) && work.isValid())
        p.fillRect(work, clBtnFace());
    if (flags & BF_ADJUST)
        r = work;
}

void Frame3D(QPainter& p, QRect& r, const QColor& topLeft, const QColor& bottomRight, int width)
{
    for (int i = 0; i < width; ++i)
        outline(p, r, topLeft, bottomRight, BF_RECT);
}

void FrameRect(QPainter& p, QRect& r, const QColor& pen, const QColor* fill)
{
    if (fill && r.isValid())
        p.fillRect(r, *fill);
    outline(p, r, pen, pen, BF_RECT);
}

void FillDither(QPainter& p, const QRect& r, const QColor& a, const QColor& b)
{
    p.fillRect(r, a);
    // The pattern's gaps stay unpainted, so a shows through them.
    p.fillRect(r, QBrush(b, Qt::Dense4Pattern));
}

void DrawPushFrame(QPainter& p, const QRect& r, bool pushed, bool inactive)
{
    Q_UNUSED(inactive);
    QRect work = r;
    DrawEdge(p, work, pushed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT | BF_MIDDLE | BF_ADJUST);
}

void DrawEmbossedText(QPainter& p, const QRect& r, int flags, const QString& text)
{
    p.save();
    p.setPen(clBtnHighlight());
    p.drawText(r.translated(1, 1), flags, text);
    p.setPen(clBtnShadow());
    p.drawText(r, flags, text);
    p.restore();
}

} // namespace Internal
} // namespace kit
