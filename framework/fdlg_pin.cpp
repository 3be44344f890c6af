/*
 * Asks for the same secret in two hidden fields and closes with OK only when both agree and, if
 * digits are demanded, hold nothing else. Texts and the longest length come from the profile when
 * the dialog is made.
 */
#include "framework/fdlg_pin.h"

#include "framework/umeldung.h"
#include "framework/uprofil.h"
#include "framework/ustrings.h"

#include "ModernButtons.h"
#include "NewCtrls.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

namespace fw {
namespace {

QString text(int nummer) { return QString::fromStdString(LadeString(nummer)); }

} // namespace

TFmPINDlg::TFmPINDlg(QWidget* parent) : QDialog(parent) {
    const auto& t = Profil().PinTexte;
    setFixedSize(300, 125);
    setWindowTitle(text(t.Titel));

    Panel = new kit::TModernPanel(this);
    Panel->setObjectName("Panel");
    // width() and height() already give 300 and 125, because the fixed size was set above.
    Panel->setGeometry(0, 0, width(), height());

    Label1 = new QLabel(text(t.Label1), Panel);
    Label1->setObjectName("Label1");
    Label1->setGeometry(12, 14, 100, 20);
    cPIN = new QLineEdit(Panel);
    cPIN->setObjectName("cPIN");
    cPIN->setGeometry(120, 14, 165, 21);
    Label2 = new QLabel(text(t.Label2), Panel);
    Label2->setObjectName("Label2");
    Label2->setGeometry(12, 44, 100, 20);
    cKontrolle = new QLineEdit(Panel);
    cKontrolle->setObjectName("cKontrolle");
    cKontrolle->setGeometry(120, 44, 165, 21);
    for (QLineEdit* e : {cPIN, cKontrolle}) {
        e->setMaxLength(Profil().PinMaxLaenge);
        e->setEchoMode(QLineEdit::Password);
    }

    cPbOk = new kit::TModernBitBtn(Panel);
    cPbOk->setObjectName("cPbOk");
    cPbOk->SetCaption(text(Profil().OkString));
    cPbOk->SetDefault(true);
    cPbOk->setGeometry(55, 85, 85, 25);
    cPbAbbrechen = new kit::TModernBitBtn(Panel);
    cPbAbbrechen->setObjectName("cPbAbbrechen");
    cPbAbbrechen->SetCaption(text(Profil().AbbrechenString));
    cPbAbbrechen->SetCancel(true);
    cPbAbbrechen->setGeometry(160, 85, 85, 25);

    QObject::connect(cPbOk, &QPushButton::clicked, this, [this] { cPbOkClick(); });
    QObject::connect(cPbAbbrechen, &QPushButton::clicked, this, [this] { reject(); });
}

void TFmPINDlg::cPbOkClick() {
    const auto& t = Profil().PinTexte;
    const QString pin = cPIN->text();
    // A mismatch keeps the dialog open with both entries in place. Two empty fields are equal and
    // pass the digit loop too.
    if (pin != cKontrolle->text()) {
        MeldungZeigen(LadeString(t.Ungleich));
        return;
    }
    // The range test admits ASCII digits alone, where QChar::isDigit would also take those of
    // other scripts. For "12a4" the loop stops at the "a", so one message appears however many
    // wrong characters follow.
    if (NurZiffern)
        for (const QChar c : pin)
            if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
                MeldungZeigen(LadeString(t.NurZiffern));
                return;
            }
    done(QDialog::Accepted);
}

} // namespace fw
