/*
 * Draws the five 14 x 14 access symbols with QPainter, afresh on each call.
 */
#include "host/gui/Zugriffssymbole.h"

#include <QPainter>
#include <QPainterPath>

namespace host {

QImage Zugriffssymbol(int flag) {
    if (flag < 0 || flag > 4) return {};
    QImage b(14, 14, QImage::Format_ARGB32);
    // A new QImage has undefined pixels; without this the cases that fill no tile would show them.
    b.fill(Qt::transparent);
    QPainter p(&b);
    p.setRenderHint(QPainter::Antialiasing);
    switch (flag) {
    case 0:  // a black tile with a white sign
        p.fillRect(QRect(0, 0, 14, 14), Qt::black);
        p.setPen(QPen(Qt::white, 2));
        p.drawLine(4, 3, 4, 11);
        p.drawLine(4, 3, 10, 3);
        p.drawLine(4, 7, 9, 7);
        break;
    case 1:  // a yellow tile with a black seal
        p.fillRect(QRect(0, 0, 14, 14), QColor(255, 220, 0));
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::black);
        p.drawEllipse(QRectF(3.5, 2.5, 7, 7));
        p.drawLine(5, 9, 4, 13);
        p.drawLine(9, 9, 10, 13);
        break;
    case 2: {  // a padlock
        p.setPen(QPen(QColor(90, 90, 90), 1.6));
        p.setBrush(Qt::NoBrush);
        // Angles count in sixteenths of a degree, counterclockwise from three o'clock. So 180 * 16
        // gives the upper half of the ellipse, from (10.5, 5) over the top to (3.5, 5), where the
        // two lines carry on down to y = 7.
        p.drawArc(QRectF(3.5, 1, 7, 8), 0, 180 * 16);
        p.drawLine(QPointF(3.5, 5), QPointF(3.5, 7));
        p.drawLine(QPointF(10.5, 5), QPointF(10.5, 7));
        p.setPen(QPen(QColor(120, 80, 0), 1));
        p.setBrush(QColor(220, 170, 30));
        // Drawn after the shackle, so that the body, whose top is at y = 6.5, covers the line ends
        // at y = 7.
        p.drawRect(QRectF(1.5, 6.5, 11, 7));
        p.setBrush(Qt::black);
        p.drawEllipse(QRectF(6, 8.5, 2, 2));
        break;
    }
    case 3: {  // a plug
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 40, 40));
        p.drawRect(QRectF(3, 4, 8, 6));
        // Both pins run from y = 1 to y = 4, where the body begins.
        p.drawRect(QRectF(4, 1, 1.5, 3));
        p.drawRect(QRectF(8.5, 1, 1.5, 3));
        p.setPen(QPen(QColor(40, 40, 40), 1.5));
        p.drawLine(QPointF(7, 10), QPointF(7, 13.5));
        break;
    }
    case 4:  // a plus sign
        p.setPen(QPen(QColor(0, 110, 0), 3));
        p.drawLine(7, 2, 7, 12);
        p.drawLine(2, 7, 12, 7);
        break;
    }
    return b;
}

} // namespace host
