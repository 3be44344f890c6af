/*
 * Builds a fixed-size name dialog entirely in its constructor: a panel without bevel fills the
 * window, the field lies on the left and the two buttons on the right, each button carrying its
 * own modal result.
 */
#include "framework/fdlg_neu.h"

#include "ModernButtons.h"
#include "NewCtrls.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

namespace fw {

TfrmDlgNeu::TfrmDlgNeu(QWidget* parent, int Hoehe) : QDialog(parent) {
    setFont(QApplication::font());
    setWindowTitle(QStringLiteral("Neu"));
    setFixedSize(459, Hoehe);

    ModernPanel1 = new kit::TModernPanel(this);
    ModernPanel1->setObjectName("ModernPanel1");
    ModernPanel1->SetBevelOuter(kit::bvNone);
    ModernPanel1->setGeometry(0, 0, 459, Hoehe);

    Label1 = new QLabel(QStringLiteral("Bezeichnung"), ModernPanel1);
    Label1->setObjectName("Label1");
    Label1->setAttribute(Qt::WA_TranslucentBackground);
    Label1->move(16, 16);

    txtBezeichnung = new QLineEdit(ModernPanel1);
    txtBezeichnung->setObjectName("txtBezeichnung");
    // The height comes from the field's size hint, which depends on the font, so the application
    // font is set before.
    txtBezeichnung->setGeometry(16, 40, 321, txtBezeichnung->sizeHint().height());

    cPbOk = new kit::TModernBitBtn(ModernPanel1);
    cPbOk->setObjectName("cPbOk");
    cPbOk->SetCaption(QStringLiteral("&Ok"));
    cPbOk->SetDefault(true);
    cPbOk->SetModalResult(1);
    cPbOk->setGeometry(352, 8, 101, 31);

    cPbAbbrechen = new kit::TModernBitBtn(ModernPanel1);
    cPbAbbrechen->setObjectName("cPbAbbrechen");
    cPbAbbrechen->SetCaption(QStringLiteral("&abbrechen"));
    cPbAbbrechen->SetCancel(true);
    // OK carries 1, the value of QDialog::Accepted; this 2 is not QDialog::Rejected, which is 0.
    cPbAbbrechen->SetModalResult(2);
    cPbAbbrechen->setGeometry(352, 48, 101, 31);
}

} // namespace fw
