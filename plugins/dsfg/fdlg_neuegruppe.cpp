/*
 * Builds a fixed-size dialog that asks for one name, with an OK and a cancel button on a single
 * panel. The captions come from the edition's texts through Text. Both buttons close it through
 * their modal results, 1 and 2, and the typed name stays in the public cBezeichnung for whoever
 * opened the dialog.
 */
#include "plugins/dsfg/fdlg_neuegruppe.h"

#include "plugins/dsfg/edition.h"

#include "ModernButtons.h"
#include "NewCtrls.h"

#include <QLabel>
#include <QLineEdit>

namespace dsfg {

TFmNeueGruppe::TFmNeueGruppe(QWidget* parent) : QDialog(parent) {
    setFixedSize(479, 99);
    setWindowTitle(QString::fromStdString(Text(45)));
    Panel = new kit::TModernPanel(this);
    Panel->setGeometry(0, 0, width(), height());
    Label1 = new QLabel(QString::fromStdString(Text(46)), Panel);
    Label1->setGeometry(16, 18, 110, 21);
    cBezeichnung = new QLineEdit(Panel);
    cBezeichnung->setObjectName("cBezeichnung");
    cBezeichnung->setMaxLength(24);
    cBezeichnung->setGeometry(130, 18, 330, 21);
    cPbOk = new kit::TModernBitBtn(Panel);
    cPbOk->setObjectName("cPbOk");
    cPbOk->SetCaption(QString::fromStdString(Text(47)));
    cPbOk->SetDefault(true);
    // No click handler is connected here, so an empty name closes the dialog with OK as well.
    cPbOk->SetModalResult(1);
    cPbOk->setGeometry(140, 58, 90, 28);
    cPbAbbrechen = new kit::TModernBitBtn(Panel);
    cPbAbbrechen->setObjectName("cPbAbbrechen");
    cPbAbbrechen->SetCaption(QString::fromStdString(Text(48)));
    cPbAbbrechen->SetCancel(true);
    cPbAbbrechen->SetModalResult(2);
    cPbAbbrechen->setGeometry(250, 58, 90, 28);
}

} // namespace dsfg
