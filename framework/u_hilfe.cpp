/*
 * Turns F1 in a window into a help request to the host. An event filter on the window looks for a
 * context number from the focused control upwards, and HilfeSenden passes it to the host window.
 */
#include "framework/u_hilfe.h"

#include "framework/data.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QVariant>
#include <QWidget>

namespace fw {
namespace {

int kontextVon(const QWidget* w) {
    for (; w; w = w->parentWidget()) {
        const int k = w->property("HelpContext").toInt();
        if (k != 0) return k;
        // The search ends at the window itself, so a parent window's context is not used.
        if (w->isWindow()) break;
    }
    return 0;
}

class THilfeTaste : public QObject {
public:
    explicit THilfeTaste(QWidget& Fenster) : QObject(&Fenster), fenster_(Fenster) {
        setObjectName(QStringLiteral("fw_hilfe_taste"));
        Fenster.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* Ziel, QEvent* Ereignis) override {
        if (Ziel != &fenster_ || Ereignis->type() != QEvent::KeyPress) return false;
        auto* taste = static_cast<QKeyEvent*>(Ereignis);
        // Only the keypad flag is tolerated; Shift+F1 and other combinations pass through
        // unhandled.
        if (taste->key() != Qt::Key_F1 || (taste->modifiers() & ~Qt::KeypadModifier)) return false;
        QWidget* fokus = fenster_.focusWidget();
        const int k = kontextVon(fokus && fenster_.isAncestorOf(fokus) ? fokus : &fenster_);
        if (k == 0) return false;
        taste->accept();
        HilfeSenden(k);
        return true;
    }

private:
    QWidget& fenster_;
};

} // namespace

void HilfeSenden(int Kontext) {
    NachrichtSenden(HostFensterSuchen(), TNachricht::DllHelp, static_cast<std::uintptr_t>(Kontext), 0);
}

void HilfeTasteEinrichten(QWidget& Fenster) {
    // The object name marks a window already set up, so a repeated call adds no second filter.
    if (Fenster.findChild<QObject*>(QStringLiteral("fw_hilfe_taste"), Qt::FindDirectChildrenOnly)) return;
    // The window is the QObject parent and deletes the filter.
    new THilfeTaste(Fenster);
}

} // namespace fw
