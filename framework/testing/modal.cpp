/*
 * Answers modal windows from the event loop, while the test's own code waits inside the call that
 * opened the window. Each armed answer is a polling timer in one shared list; it leaves the list
 * when it finds a window, runs out of time or is reset. The ready-made answers only pass a
 * function to ModalBeantworten, so they return before it runs.
 */
#include "framework/testing/modal.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace fwtest {
namespace {

std::vector<QTimer*>& offen() {
    static std::vector<QTimer*> v;
    return v;
}

// Uses deleteLater because this also runs inside the timer's own timeout slot, whose captures are
// still needed afterwards.
void entfernen(QTimer* t) {
    auto& v = offen();
    v.erase(std::remove(v.begin(), v.end(), t), v.end());
    t->stop();
    t->deleteLater();
}

} // namespace

void ModalBeantworten(std::function<void(QWidget*)> Antwort, int FristMs) {
    auto* timer = new QTimer;
    timer->setInterval(10);
    auto uhr = std::make_shared<QElapsedTimer>();
    uhr->start();
    offen().push_back(timer);
    QObject::connect(timer, &QTimer::timeout, [timer, Antwort, uhr, FristMs] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            // Disarmed before the answer runs: the answer may enter another event loop, where a
            // timer still ticking would answer again.
            entfernen(timer);
            Antwort(w);
        } else if (uhr->elapsed() > FristMs) {
            entfernen(timer);
            ADD_FAILURE() << "no modal window opened within " << FristMs << " ms";
        }
    });
    timer->start();
}

// Liste and OkAktiv are written only when the window is answered, so their targets must live until
// then; Liste is appended to, not cleared.
void AuswahlTreffen(const std::string& Text, std::vector<std::string>* Liste, bool* OkAktiv, bool Abbrechen) {
    ModalBeantworten([=](QWidget* w) {
        auto* liste = w->findChild<QListWidget*>();
        auto* ok = w->findChild<QPushButton*>("cpbOk");
        auto* abbruch = w->findChild<QPushButton*>("cPbAbbrechen");
        if (Liste && liste)
            for (int i = 0; i < liste->count(); ++i) Liste->push_back(liste->item(i)->text().toStdString());
        // Read before a line is chosen, so it tells the state before the selection.
        if (OkAktiv && ok) *OkAktiv = ok->isEnabled();
        if (liste)
            for (int i = 0; i < liste->count(); ++i)
                if (liste->item(i)->text().toStdString() == Text) liste->setCurrentRow(i);
        if (Abbrechen || !ok || !ok->isEnabled()) {
            if (abbruch) abbruch->click();
            else if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
            else w->close();
        } else {
            ok->click();
        }
    });
}

void MeldungBestaetigen(std::string* Text) {
    ModalBeantworten([=](QWidget* w) {
        if (Text)
            for (auto* l : w->findChildren<QLabel*>()) *Text += l->text().toStdString();
        if (auto* d = qobject_cast<QDialog*>(w)) d->done(1);
        else w->close();
    });
}

int OffeneAntworten() { return static_cast<int>(offen().size()); }

int AntwortenZuruecksetzen() {
    const int n = OffeneAntworten();
    while (!offen().empty()) entfernen(offen().back());
    return n;
}

} // namespace fwtest
