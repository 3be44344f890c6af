#include "utabedit.h"

#include <QKeyEvent>

namespace kit {

TTabEdit::TTabEdit(QWidget* parent) : QLineEdit(parent) {}

bool TTabEdit::event(QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* ke = static_cast<QKeyEvent*>(event);
        if (ke->key() == Qt::Key_Tab || ke->key() == Qt::Key_Backtab) {
            keyPressEvent(ke); // no focus change
            return true;
        }
    }
    return QLineEdit::event(event);
}

void TTabEdit::keyPressEvent(QKeyEvent* event)
{
    int key = event->key();
    if (OnKeyDown)
        OnKeyDown(this, key, event->modifiers());
    if (key != 0 && key != Qt::Key_Tab && key != Qt::Key_Backtab)
        QLineEdit::keyPressEvent(event);
    switch (event->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        event->accept(); // never on to the dialog's default or cancel button
        break;
    default:
        if (key == 0)
            event->accept();
        break;
    }
}

} // namespace kit
