#pragma once
// The keys the tab-aware controls keep for themselves: Tab, the arrows, Enter and
// Escape never reach the dialog's focus chain or its default and cancel buttons.

#include <Qt>

namespace kit {

inline bool IstNavigationsTaste(int key)
{
    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        return true;
    default:
        return false;
    }
}

} // namespace kit
