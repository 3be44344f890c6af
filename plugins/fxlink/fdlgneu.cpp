/*
 * Builds the fixed-size name dialog in its constructor: one panel without a bevel fills the form
 * and is the parent of the label, the edit field and both buttons, so Qt frees them with the
 * dialog.
 */
#include "plugins/fxlink/fdlgneu.h"

#include "ModernButtons.h"
#include "NewCtrls.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

namespace fxlink {

TfrmDlgNeu::TfrmDlgNeu(QWidget* parent) : QDialog(parent) {
    setFont(QApplication::font());
    setFixedSize(459, 88);
    setWindowTitle("Neu");

    ModernPanel1 = new kit::TModernPanel(this);
    ModernPanel1->setObjectName("ModernPanel1");
    ModernPanel1->SetBevelOuter(kit::bvNone);
    ModernPanel1->setGeometry(0, 0, 459, 88);

    Label1 = new QLabel("Bezeichnung", ModernPanel1);
    // The tests find the label by this object name.
    Label1->setObjectName("Label1");
    Label1->setAttribute(Qt::WA_TranslucentBackground);
    Label1->move(16, 16);

    txtBezeichnung = new QLineEdit(ModernPanel1);
    txtBezeichnung->setObjectName("txtBezeichnung");
    txtBezeichnung->setGeometry(16, 40, 321, 24);

    cPbOk = new kit::TModernBitBtn(ModernPanel1);
    cPbOk->setObjectName("cPbOk");
    cPbOk->SetCaption("&Ok");
    cPbOk->SetDefault(true);
    cPbOk->SetModalResult(1);
    cPbOk->setGeometry(352, 8, 101, 31);

    cPbAbbrechen = new kit::TModernBitBtn(ModernPanel1);
    cPbAbbrechen->setObjectName("cPbAbbrechen");
    cPbAbbrechen->SetCaption("&abbrechen");
    cPbAbbrechen->SetCancel(true);
    // 2 is neither QDialog::Accepted (1) nor Rejected (0), so testing the result for non-zero
    // would take a cancel for an OK.
    cPbAbbrechen->SetModalResult(2);
    cPbAbbrechen->setGeometry(352, 48, 101, 31);
}

} // namespace fxlink
