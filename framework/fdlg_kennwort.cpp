/*
 * Builds and runs the dialog in which a numeric password is switched on and typed twice. Captions
 * and messages are string numbers from the profile, resolved through LadeString. The checkbox
 * decides whether the two fields can be used, both on a click and when the dialog is shown, and OK
 * closes the dialog only when the entry passes its checks. The dialog stores nothing elsewhere:
 * the entry stays in its widgets.
 */
#include "framework/fdlg_kennwort.h"

#include "framework/umeldung.h"
#include "framework/uprofil.h"
#include "framework/ustrings.h"

#include "ModernButtons.h"
#include "NewCtrls.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>

namespace fw {
namespace {

QString text(int nummer) { return QString::fromStdString(LadeString(nummer)); }

// "123456" passes; "012", "0" and "12a" do not. An empty text passes too, so the caller has to
// test for it separately.
bool nurZiffernOhneFuehrendeNull(const QString& s) {
    if (s.startsWith(QLatin1Char('0'))) return false;
    for (const QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    return true;
}

} // namespace

TFmKennwortDlg::TFmKennwortDlg(QWidget* parent) : QDialog(parent) {
    const auto& t = Profil().KennwortTexte;
    // Comes before the panel is made, which takes its size from width() and height().
    setFixedSize(265, 150);
    setWindowTitle(text(t.Titel));

    Panel = new kit::TModernPanel(this);
    Panel->setObjectName("Panel");
    Panel->setGeometry(0, 0, width(), height());

    coptKennwortDefiniert = new kit::TModernSpeedBtn(Panel);
    coptKennwortDefiniert->setObjectName("coptKennwortDefiniert");
    coptKennwortDefiniert->SetTyp(kit::btCheckbox);
    coptKennwortDefiniert->SetGroupIndex(1);
    coptKennwortDefiniert->SetAllowAllUp(true);
    coptKennwortDefiniert->setGeometry(12, 12, 16, 16);
    lblKennwortDefiniert = new QLabel(text(t.Definiert), Panel);
    lblKennwortDefiniert->setObjectName("lblKennwortDefiniert");
    lblKennwortDefiniert->setGeometry(34, 12, 200, 16);

    Label1 = new QLabel(text(t.Label1), Panel);
    Label1->setObjectName("Label1");
    Label1->setGeometry(12, 44, 90, 20);
    cKennwort = new QLineEdit(Panel);
    cKennwort->setObjectName("cKennwort");
    cKennwort->setGeometry(110, 44, 140, 21);
    Label2 = new QLabel(text(t.Label2), Panel);
    Label2->setObjectName("Label2");
    Label2->setGeometry(12, 72, 90, 20);
    cKontrolle = new QLineEdit(Panel);
    cKontrolle->setObjectName("cKontrolle");
    cKontrolle->setGeometry(110, 72, 140, 21);
    for (QLineEdit* e : {cKennwort, cKontrolle}) {
        // With the ban on a leading zero, six characters limit the password to 999999.
        e->setMaxLength(6);
        e->setEchoMode(QLineEdit::Password);
    }

    cpbOk = new kit::TModernBitBtn(Panel);
    cpbOk->setObjectName("cpbOk");
    cpbOk->SetCaption(text(Profil().OkString));
    cpbOk->SetDefault(true);
    cpbOk->setGeometry(40, 110, 85, 25);
    cPbAbbrechen = new kit::TModernBitBtn(Panel);
    cPbAbbrechen->setObjectName("cPbAbbrechen");
    cPbAbbrechen->SetCaption(text(Profil().AbbrechenString));
    cPbAbbrechen->SetCancel(true);
    cPbAbbrechen->setGeometry(140, 110, 85, 25);

    QObject::connect(coptKennwortDefiniert, &kit::TModernSpeedBtn::clicked, this,
                     [this] { coptKennwortDefiniertClick(); });
    QObject::connect(cpbOk, &QPushButton::clicked, this, [this] { cpbOkClick(); });
    QObject::connect(cPbAbbrechen, &QPushButton::clicked, this, [this] { reject(); });
}

void TFmKennwortDlg::showEvent(QShowEvent* event) {
    setFont(QApplication::font());
    // Centres on the primary screen, not on the parent. On a 1920 by 1080 screen at the origin the
    // centres are (959, 539) and (132, 74), so the dialog goes to (827, 465).
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    // Brings the fields in line with the checkbox as it stands at showing; if it is up, text
    // already in them is cleared.
    coptKennwortDefiniertClick();
    QDialog::showEvent(event);
}

void TFmKennwortDlg::coptKennwortDefiniertClick() {
    const bool an = coptKennwortDefiniert->Down();
    if (!an) {
        cKennwort->clear();
        cKontrolle->clear();
    }
    cKennwort->setEnabled(an);
    cKontrolle->setEnabled(an);
}

void TFmKennwortDlg::cpbOkClick() {
    const auto& t = Profil().KennwortTexte;
    // With the checkbox up no check applies, and OK accepts with both fields empty.
    if (coptKennwortDefiniert->Down()) {
        const QString kennwort = cKennwort->text();
        // Each failed check returns before done(), so the dialog stays open with the entry kept.
        // Two empty fields are equal and also pass the digit check, which is why the empty test
        // below is the one that reports them.
        if (kennwort != cKontrolle->text()) {
            MeldungZeigen(LadeString(t.Ungleich));
            return;
        }
        if (!nurZiffernOhneFuehrendeNull(kennwort)) {
            MeldungZeigen(LadeString(t.NurZiffern));
            return;
        }
        if (kennwort.isEmpty()) {
            MeldungZeigen(LadeString(t.Leer));
            return;
        }
    }
    done(QDialog::Accepted);
}

} // namespace fw
