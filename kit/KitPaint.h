#pragma once

// Colours of the desktop and the frame drawing of the classic button look,
// shared by the kit's controls.

#include <QColor>
#include <QRect>

class QPainter;

namespace kit {

// System colours, taken from the application palette.
QColor clBtnFace();
QColor clBtnHighlight();
QColor clBtnShadow();
QColor cl3DLight();
QColor cl3DDkShadow();
QColor clWindow();
QColor clWindowFrame();
QColor clMenu();
QColor clMenuText();
QColor clHighlight();

namespace Internal {

// Edge styles and border flags of the classic edge drawing.
enum EdgeStyle {
    BDR_RAISEDOUTER = 0x1,
    BDR_SUNKENOUTER = 0x2,
    BDR_RAISEDINNER = 0x4,
    BDR_SUNKENINNER = 0x8,
    EDGE_RAISED = BDR_RAISEDOUTER | BDR_RAISEDINNER,
    EDGE_ETCHED = BDR_SUNKENOUTER | BDR_RAISEDINNER,
    EDGE_SUNKEN = BDR_SUNKENOUTER | BDR_SUNKENINNER,
};
enum BorderFlag {
    BF_LEFT = 0x1,
    BF_TOP = 0x2,
    BF_RIGHT = 0x4,
    BF_BOTTOM = 0x8,
    BF_RECT = 0xF,
    BF_MIDDLE = 0x800,
    BF_ADJUST = 0x2000,
};

// Draws the edge on the given sides of r; with BF_ADJUST r shrinks by the
// edge's width on those sides, with BF_MIDDLE the inside is filled with
// button face.
void DrawEdge(QPainter& p, QRect& r, int edge, int flags);

// Width nested outlines: top and left in topLeft, bottom and right in
// bottomRight. r shrinks by width on every side.
void Frame3D(QPainter& p, QRect& r, const QColor& topLeft, const QColor& bottomRight, int width);

// One-pixel outline in the pen colour, optionally filled; r shrinks by 1.
void FrameRect(QPainter& p, QRect& r, const QColor& pen, const QColor* fill = nullptr);

// Checkerboard of two colours, the pressed look of a held-down button.
void FillDither(QPainter& p, const QRect& r, const QColor& a, const QColor& b);

// Push-button frame with face, as the system draws a plain button.
void DrawPushFrame(QPainter& p, const QRect& r, bool pushed, bool inactive);

// Text drawn twice, highlight one pixel down-right and shadow on top: the
// look of a disabled caption.
void DrawEmbossedText(QPainter& p, const QRect& r, int flags, const QString& text);

} // namespace Internal
} // namespace kit
