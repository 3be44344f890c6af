#pragma once

// The kit's pictures. They are drawn by code on first use (no resource
// files, so each copy of the kit carries its own) and kept for the life of
// the copy. Like bitmap resources they are opaque; the colour of the
// bottom-left pixel counts as transparent.

#include <QImage>

namespace kit {

// Message pictures 11000 (information), 11001 (message) and 11002
// (question), 60 x 60. Null for other numbers.
QImage KitBitmap(int id);

// Named pictures: the button glyphs "MBOK", "MBCANCEL", "MBHELP", "MBYES",
// "MBNO", "MBCLOSE", "MBABORT", "MBRETRY", "MBIGNORE" (36 x 18, enabled and
// disabled image) and "MBALL" (36 x 19); "CHECKED" and "OPTION" (64 x 16,
// one image per button state); "MDIMINIMIZE", "MDIRESTORE", "MDICLOSE"
// (12 x 10). Null for other names.
QImage KitBitmap(const char* name);

// A copy with alpha in which every pixel of the bottom-left pixel's colour
// is transparent.
QImage TransparentFromBottomLeft(const QImage& image);

} // namespace kit
