/*
 * Takes the keys chosen by IstNavigationsTaste in event(), before the base button could click or
 * move the focus, and consumes them whether or not a handler is set.
 */
#include "utabbitbtn.h"

#include "KitTasten.h"

#include <QKeyEvent>

namespace kit {

TTabBitBtn::TTabBitBtn(QWidget* parent) : QPushButton(parent) {}

bool TTabBitBtn::event(QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* ke = static_cast<QKeyEvent*>(event);
        if (IstNavigationsTaste(ke->key())) {
            int key = ke->key();
            if (OnKeyDown)
                OnKeyDown(this, key, ke->modifiers());
            ke->accept();
            return true;
        }
    }
    return QPushButton::event(event);
}

} // namespace kit
