/*
 * Draws the kit's pictures with QPainter and keeps each one in a map under its name or number.
 * KitBitmap looks in the map first; on a miss, build() or makeMessagePicture() makes the picture.
 * Glyphs, check boxes and window buttons pass through makeSheet, which turns soft edges into hard
 * ones against a key colour, so that a plain colour comparison can later cut them out.
 * TransparentFromBottomLeft does that comparison for callers that need alpha.
 */
#include "KitResources.h"

#include <QPainter>
#include <QPainterPath>

#include <cstring>
#include <functional>
#include <map>
#include <string>

namespace kit {

namespace {

// Background of the sheets. A symbol drawn in exactly this colour would become transparent along
// with it.
const QColor kKeyOlive(128, 128, 0);
const QColor kKeySilver(192, 192, 192);
const QColor kGrey(128, 128, 128);

using CellPainter = std::function<void(QPainter&, const QRectF& cell, int index)>;

// Paints count cells of w x h side by side on a transparent sheet and lays
// the result on the key colour: a pixel is either the key or a colour of
// the drawing.
QImage makeSheet(int w, int h, int count, bool antialias, const CellPainter& paintCell,
                 const QColor& key = kKeyOlive)
{
    QImage sheet(w * count, h, QImage::Format_ARGB32);
    sheet.fill(Qt::transparent);
    {
        // The inner scope ends the painter before the pixels are read below.
        QPainter p(&sheet);
        for (int i = 0; i < count; ++i) {
            // Saving and restoring per cell keeps one cell's pen, brush and transform out of the
            // next.
            p.save();
            p.setRenderHint(QPainter::Antialiasing, antialias);
            paintCell(p, QRectF(i * w, 0, w, h), i);
            p.restore();
        }
    }
    QImage out(sheet.size(), QImage::Format_RGB32);
    for (int y = 0; y < sheet.height(); ++y)
        for (int x = 0; x < sheet.width(); ++x) {
            const QColor c = sheet.pixelColor(x, y);
            // Half coverage decides: an edge pixel with alpha 127 becomes key, one with 128
            // becomes the full drawing colour. Without this cut, antialiased edges would blend
            // with the key and leave a coloured fringe that no comparison removes.
            out.setPixelColor(x, y, c.alpha() >= 128 ? QColor(c.red(), c.green(), c.blue()) : key);
        }
    return out;
}

void strokePen(QPainter& p, const QColor& c, qreal width)
{
    // Also clears the brush, so lines and outlines stay unfilled. Code that wants a solid shape
    // afterwards must set a brush itself, usually with the pen off.
    QPen pen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
}

// Symbols of the glyphs, drawn into an 18-pixel-high cell.
void drawCheck(QPainter& p, const QRectF& c, const QColor& col, qreal dx = 0)
{
    strokePen(p, col, 2.4);
    const QPointF o = c.topLeft() + QPointF(dx, 0);
    const QPointF pts[] = {o + QPointF(3, 9), o + QPointF(7, 13), o + QPointF(15, 4)};
    p.drawPolyline(pts, 3);
}

void drawCross(QPainter& p, const QRectF& c, const QColor& col)
{
    strokePen(p, col, 2.4);
    const QPointF o = c.topLeft();
    p.drawLine(o + QPointF(4, 4), o + QPointF(13, 13));
    p.drawLine(o + QPointF(13, 4), o + QPointF(4, 13));
}

void drawQuestion(QPainter& p, const QRectF& box, const QColor& col, qreal width)
{
    strokePen(p, col, width);
    // Both directions scale with the box's width; its height is not used. A box 12 wide puts the
    // dot's centre 0.86 * 12 = 10.3 below the top, and a stroke of 2.2 gives the dot a radius of
    // about 1.4.
    const qreal s = box.width();
    QPainterPath path;
    path.moveTo(box.left() + 0.22 * s, box.top() + 0.30 * s);
    path.cubicTo(box.left() + 0.22 * s, box.top() + 0.02 * s, box.left() + 0.80 * s,
                 box.top() + 0.02 * s, box.left() + 0.78 * s, box.top() + 0.30 * s);
    path.cubicTo(box.left() + 0.76 * s, box.top() + 0.48 * s, box.left() + 0.50 * s,
                 box.top() + 0.46 * s, box.left() + 0.50 * s, box.top() + 0.64 * s);
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    p.setBrush(col);
    p.drawEllipse(QPointF(box.left() + 0.5 * s, box.top() + 0.86 * s), width * 0.62, width * 0.62);
}

void drawGlyphSymbol(const std::string& name, QPainter& p, const QRectF& c, bool disabled)
{
    // Disabled symbols use this one grey throughout, which TButtonGlyph::StateImage recognises by
    // its exact value and replaces with the desktop's shadow colour.
    auto col = [&](const QColor& normal) { return disabled ? kGrey : normal; };
    const QPointF o = c.topLeft();
    if (name == "MBOK" || name == "MBYES") {
        drawCheck(p, c, col(QColor(0, 128, 0)));
    } else if (name == "MBCANCEL") {
        drawCross(p, c, col(QColor(192, 0, 0)));
    } else if (name == "MBHELP") {
        drawQuestion(p, QRectF(o + QPointF(3, 1), QSizeF(12, 15)), col(QColor(0, 0, 160)), 2.2);
    } else if (name == "MBNO") {
        strokePen(p, col(QColor(192, 0, 0)), 2.0);
        p.drawEllipse(QRectF(o + QPointF(3, 3), QSizeF(12, 12)));
        p.drawLine(o + QPointF(5, 13), o + QPointF(13, 5));
    } else if (name == "MBCLOSE") {
        strokePen(p, col(QColor(128, 64, 0)), 1.5);
        p.drawRect(QRectF(o + QPointF(5, 2), QSizeF(8, 14)));
        p.setPen(Qt::NoPen);
        p.setBrush(col(QColor(128, 64, 0)));
        p.drawEllipse(QRectF(o + QPointF(10, 8), QSizeF(2, 2)));
    } else if (name == "MBABORT") {
        strokePen(p, col(QColor(192, 0, 0)), 1.8);
        p.drawEllipse(QRectF(o + QPointF(2, 2), QSizeF(14, 14)));
        p.drawLine(o + QPointF(6, 6), o + QPointF(12, 12));
        p.drawLine(o + QPointF(12, 6), o + QPointF(6, 12));
    } else if (name == "MBRETRY") {
        const QColor k = col(QColor(0, 96, 160));
        strokePen(p, k, 2.0);
        // Qt counts arcs in sixteenths of a degree, anticlockwise from three o'clock. This one
        // starts at twelve o'clock and runs over the left and bottom to three o'clock; the open
        // quarter at the upper right leaves room for the arrow head set on its start.
        p.drawArc(QRectF(o + QPointF(3, 3), QSizeF(12, 12)), 90 * 16, 270 * 16);
        p.setPen(Qt::NoPen);
        p.setBrush(k);
        const QPointF tip[] = {o + QPointF(9, 0), o + QPointF(13, 3), o + QPointF(9, 6)};
        p.drawPolygon(tip, 3);
    } else if (name == "MBIGNORE") {
        const QColor k = col(QColor(0, 96, 160));
        strokePen(p, k, 2.0);
        p.drawLine(o + QPointF(2, 9), o + QPointF(11, 9));
        p.drawLine(o + QPointF(15, 3), o + QPointF(15, 15));
        p.setPen(Qt::NoPen);
        p.setBrush(k);
        const QPointF tip[] = {o + QPointF(9, 5), o + QPointF(13, 9), o + QPointF(9, 13)};
        p.drawPolygon(tip, 3);
    } else if (name == "MBALL") {
        // Two overlapping ticks: one moved 2 to the left, the other 2 to the right and 3 down. The
        // second reaches y 16 before the pen's width is added, which is why makeGlyph gives this
        // symbol a cell of 19 rows.
        drawCheck(p, c, col(QColor(0, 128, 0)), -2);
        drawCheck(p, c.translated(0, 3), col(QColor(0, 128, 0)), 2);
    }
}

QImage makeGlyph(const std::string& name)
{
    const int h = name == "MBALL" ? 19 : 18;
    return makeSheet(18, h, 2, true, [&](QPainter& p, const QRectF& c, int i) {
        if (i == 1) {
            // Disabled image: white relief under grey, pixel-exact so that
            // the buttons can map both colours to the desktop's.
            p.setRenderHint(QPainter::Antialiasing, false);
            p.save();
            p.translate(1, 1);
            p.setOpacity(1.0);
            // drawGlyphSymbol chooses its own colours, so the white relief is made on a separate
            // image: the symbol is drawn there in grey and each pixel it touched is then turned
            // white. The image is laid down under the translation by 1,1, and after restore() the
            // grey symbol covers it at the unshifted place.
            QImage white(18, h, QImage::Format_ARGB32);
            white.fill(Qt::transparent);
            {
                QPainter wp(&white);
                drawGlyphSymbol(name, wp, QRectF(0, 0, 18, h), true);
            }
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < 18; ++x)
                    if (white.pixelColor(x, y).alpha() > 0)
                        white.setPixelColor(x, y, Qt::white);
            p.drawImage(QPointF(c.left(), c.top()), white);
            p.restore();
            drawGlyphSymbol(name, p, c, true);
        } else {
            drawGlyphSymbol(name, p, c, false);
        }
    });
}

QImage makeCheckboxes(bool radio)
{
    // The cell number is the button state that StateImage picks by: 0 is empty, 1 disabled, 2 and
    // 3 are both checked.
    return makeSheet(16, 16, 4, false, [&](QPainter& p, const QRectF& c, int state) {
        const bool disabled = state == 1;
        const bool checked = state >= 2;
        const QRectF box(c.left() + 2, c.top() + 2, 11, 11);
        // A disabled circle is drawn without antialiasing, so its line keeps the exact grey that
        // StateImage maps to the shadow colour. Blended pixels would miss that comparison.
        p.setRenderHint(QPainter::Antialiasing, radio && !disabled);
        p.setPen(QPen(kGrey, 1));
        p.setBrush(disabled ? Qt::NoBrush : QBrush(Qt::white));
        if (radio)
            p.drawEllipse(box);
        else
            p.drawRect(box);
        if (!checked)
            return;
        if (radio) {
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::black);
            p.drawEllipse(box.center() + QPointF(0.5, 0.5), 2.5, 2.5);
        } else {
            p.setRenderHint(QPainter::Antialiasing, true);
            strokePen(p, Qt::black, 1.8);
            const QPointF pts[] = {QPointF(c.left() + 4.5, c.top() + 7.5),
                                   QPointF(c.left() + 6.8, c.top() + 10),
                                   QPointF(c.left() + 11, c.top() + 4.5)};
            p.drawPolyline(pts, 3);
        }
    });
}

QImage makeMdiButton(const std::string& name)
{
    return makeSheet(12, 10, 1, false, [&](QPainter& p, const QRectF& c, int) {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        const qreal x = c.left();
        if (name == "MDIMINIMIZE") {
            p.drawRect(QRectF(x + 2, 7, 7, 2));
        } else if (name == "MDIRESTORE") {
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(Qt::black, 1));
            p.drawRect(QRectF(x + 4.5, 0.5, 6, 5));
            p.fillRect(QRectF(x + 4, 0, 7, 2), Qt::black);
            // Filling with the key colour punches a transparent hole into the rear window before
            // the front one is drawn. The order rear, hole, front keeps the rear frame from
            // showing through the front window.
            p.fillRect(QRectF(x + 1, 3, 7, 6), kKeyOlive);
            p.drawRect(QRectF(x + 1.5, 3.5, 6, 5));
            p.fillRect(QRectF(x + 1, 3, 7, 2), Qt::black);
        } else {
            p.setRenderHint(QPainter::Antialiasing, false);
            QPen pen(Qt::black, 2);
            p.setPen(pen);
            p.drawLine(QPointF(x + 2, 1), QPointF(x + 9, 8));
            p.drawLine(QPointF(x + 9, 1), QPointF(x + 2, 8));
        }
    });
}

// The 60 x 60 message pictures: a disc in the box's colour with a white
// sign, on silver, which counts as transparent.
QImage makeMessagePicture(int id)
{
    QColor disc;
    switch (id) {
    case 11000: disc = QColor(20, 80, 200); break;
    case 11001: disc = QColor(200, 24, 24); break;
    case 11002: disc = QColor(240, 140, 0); break;
    default: return QImage();
    }
    QImage img(60, 60, QImage::Format_RGB32);
    img.fill(kKeySilver);
    // Painted straight onto silver without the sheet's hard cut, so the blended pixels at the rim
    // of the disc keep their mixed colours and only pure silver counts as transparent.
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(disc.darker(140), 1.5));
    p.setBrush(disc);
    p.drawEllipse(QRectF(3, 3, 54, 54));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    if (id == 11000) {
        p.drawEllipse(QPointF(30, 16.5), 4.5, 4.5);
        p.drawRoundedRect(QRectF(25.5, 25, 9, 23), 2, 2);
    } else if (id == 11001) {
        const QPointF bar[] = {QPointF(25, 12), QPointF(35, 12), QPointF(32.5, 38),
                               QPointF(27.5, 38)};
        p.drawPolygon(bar, 4);
        p.drawEllipse(QPointF(30, 46), 4.5, 4.5);
    } else {
        drawQuestion(p, QRectF(16, 9, 28, 44), Qt::white, 7);
    }
    // Painting must end before the image is written to directly.
    p.end();
    // Keep the corner pixel exactly silver whatever the antialiasing did.
    img.setPixelColor(0, 59, kKeySilver);
    return img;
}

QImage build(const std::string& name)
{
    // rfind with position 0 tests for the prefix only. Other names with this prefix end here with
    // a null image, so makeMdiButton can treat whatever is neither minimize nor restore as close.
    if (name.rfind("MDI", 0) == 0)
        return (name == "MDIMINIMIZE" || name == "MDIRESTORE" || name == "MDICLOSE")
            ? makeMdiButton(name) : QImage();
    if (name == "CHECKED")
        return makeCheckboxes(false);
    if (name == "OPTION")
        return makeCheckboxes(true);
    static const char* const glyphs[] = {"MBOK", "MBCANCEL", "MBHELP", "MBYES", "MBNO",
                                         "MBCLOSE", "MBABORT", "MBRETRY", "MBIGNORE", "MBALL"};
    for (const char* g : glyphs)
        if (name == g)
            return makeGlyph(name);
    return QImage();
}

std::map<std::string, QImage>& cache()
{
    static std::map<std::string, QImage> pictures;
    return pictures;
}

// The returned reference stays valid because a std::map does not move its entries when others are
// added. Null images are stored too, so an unknown name is worked out once.
const QImage& cached(const std::string& key, const std::function<QImage()>& make)
{
    auto& c = cache();
    auto it = c.find(key);
    if (it == c.end())
        it = c.emplace(key, make()).first;
    return it->second;
}

} // namespace

QImage KitBitmap(int id)
{
    // The "#" keeps numbers apart from picture names in the shared map: 11000 is stored as
    // "#11000". The returned QImage shares its pixels with the stored one until somebody writes to
    // it, so a caller's change does not reach the cache.
    return cached("#" + std::to_string(id), [id] { return makeMessagePicture(id); });
}

QImage KitBitmap(const char* name)
{
    if (!name)
        return QImage();
    const std::string key(name);
    return cached(key, [&] { return build(key); });
}

QImage TransparentFromBottomLeft(const QImage& image)
{
    if (image.isNull())
        return image;
    // ARGB32 gives one QRgb per pixel, which the cast of the scan line below depends on.
    QImage out = image.convertToFormat(QImage::Format_ARGB32);
    // Alpha is forced to opaque on both sides of the comparison, so only red, green and blue
    // decide.
    const QRgb key = out.pixel(0, out.height() - 1) | 0xFF000000u;
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            if ((line[x] | 0xFF000000u) == key)
                line[x] = 0;
    }
    return out;
}

} // namespace kit
