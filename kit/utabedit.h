#pragma once

// Single-line edit that keeps Tab, the arrow keys, Enter and Escape for
// itself, so that an editor floating over a grid can act on them.

#include "ModernButtons.h"

#include <QLineEdit>

namespace kit {

class TTabEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit TTabEdit(QWidget* parent = nullptr);

    static constexpr int DialogCode() { return DLGC_WANTARROWS | DLGC_WANTTAB | DLGC_WANTALLKEYS; }

    // Every key press, before the edit handles it; set key to 0 to consume.
    TKeyEvent OnKeyDown;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace kit
