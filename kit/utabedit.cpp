/*
 * Reports key presses to OnKeyDown before QLineEdit handles them. Tab is diverted in event(),
 * ahead of the focus change.
 */
#include "utabedit.h"

#include "KitTasten.h"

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
    // Must follow the base call, which ignores keys it has no use for; an ignored event would
    // travel on to the parent. The event's own key is tested because the handler may have changed
    // key.
    if (IstNavigationsTaste(event->key()) || key == 0)
        event->accept(); // never on to the dialog's default or cancel button
}

} // namespace kit
