#pragma once

// Plain bitmap button that keeps Tab, the arrow keys, Enter and Escape for
// itself.

#include "ModernButtons.h"

#include <QPushButton>

namespace kit {

class TTabBitBtn : public QPushButton
{
    Q_OBJECT
public:
    explicit TTabBitBtn(QWidget* parent = nullptr);

    static constexpr int DialogCode() { return DLGC_WANTARROWS | DLGC_WANTTAB | DLGC_WANTALLKEYS; }

    // The kept keys; set key to 0 to mark it handled.
    TKeyEvent OnKeyDown;

protected:
    bool event(QEvent* event) override;
};

} // namespace kit
