/*
 * Reports key presses to OnKeyDown and then keeps Tab or passes the rest to QComboBox. Tab is
 * caught in event(), because the base class would move the focus there before keyPressEvent ran.
 */
#include "utabcombobox.h"

#include <QKeyEvent>

namespace kit {

TTabCombobox::TTabCombobox(QWidget* parent) : QComboBox(parent) {}

int TTabCombobox::DialogCode() const
{
    return DLGC_WANTARROWS | DLGC_WANTTAB | (m_listeOffen ? DLGC_WANTALLKEYS : 0);
}

void TTabCombobox::showPopup()
{
    // Set before the base call, so DialogCode() already includes all keys while the list is
    // opening.
    m_listeOffen = true;
    QComboBox::showPopup();
}

void TTabCombobox::hidePopup()
{
    QComboBox::hidePopup();
    m_listeOffen = false;
}

bool TTabCombobox::event(QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* ke = static_cast<QKeyEvent*>(event);
        if (ke->key() == Qt::Key_Tab || ke->key() == Qt::Key_Backtab) {
            keyPressEvent(ke); // no focus change
            return true;
        }
    }
    return QComboBox::event(event);
}

void TTabCombobox::keyPressEvent(QKeyEvent* event)
{
    int key = event->key();
    if (OnKeyDown)
        OnKeyDown(this, key, event->modifiers());
    // Tests the event's own key too, so Tab is kept even if the handler changed key.
    if (key == 0 || event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) {
        event->accept();
        return;
    }
    // Enter and Escape of a closed list go on to the dialog.
    QComboBox::keyPressEvent(event);
}

} // namespace kit
