#include "utabbitbtn.h"

#include <QKeyEvent>

namespace kit {

TTabBitBtn::TTabBitBtn(QWidget* parent) : QPushButton(parent) {}

bool TTabBitBtn::event(QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* ke = static_cast<QKeyEvent*>(event);
        switch (ke->key()) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape: {
            int key = ke->key();
            if (OnKeyDown)
                OnKeyDown(this, key, ke->modifiers());
            ke->accept();
            return true;
        }
        default:
            break;
        }
    }
    return QPushButton::event(event);
}

} // namespace kit
