#pragma once

// A window that shows each control of the kit, and pictures of it and of
// each message box for the test run.

#include <QImage>
#include <QWidget>

namespace kit::demo {

// A theme picture made by code: light at the top left, dark at the bottom
// right.
QImage ThemenBild();

class TKitDemo : public QWidget
{
    Q_OBJECT
public:
    explicit TKitDemo(QWidget* parent = nullptr);
};

// The demo window and the four message boxes side by side, as the
// offscreen platform draws them.
QImage Bildschirmfoto();

} // namespace kit::demo
