/*
 * Runs modal dialogs through one runner kept in a function-local static, falling back to exec()
 * while that runner is empty, and centres dialogs with an event filter that each dialog owns as
 * its child.
 */
#include "host/gui/Modal.h"

#include <QEvent>
#include <QScreen>

namespace host {
namespace {

ModalRunner& Aktuell() {
    static ModalRunner r;
    return r;
}

// Centres its dialog each time it is shown.
class Zentrierer : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show)
            if (auto* d = qobject_cast<QDialog*>(o); d && d->isWindow())
                if (QScreen* s = d->screen()) {
                    const QRect flaeche = s->availableGeometry();
                    const QRect rahmen = d->frameGeometry();
                    // Half the frame's size is taken off the centre: a 400 x 300 frame on an area
                    // centred at (960, 540) goes to (760, 390).
                    d->move(flaeche.center() - QPoint(rahmen.width() / 2, rahmen.height() / 2));
                }
        return QObject::eventFilter(o, e);
    }
};

} // namespace

void BildschirmMitte(QDialog& dialog) { dialog.installEventFilter(new Zentrierer(&dialog)); }

ModalRunner SetModalRunner(ModalRunner runner) {
    ModalRunner alt = std::move(Aktuell());
    Aktuell() = std::move(runner);
    return alt;
}

int ModalAusfuehren(QDialog& dialog) {
    if (Aktuell()) return Aktuell()(dialog);
    return dialog.exec();
}

} // namespace host
