#include "plugins/iec870/fdlgneu.h"

#include "ModernButtons.h"
#include "NewCtrls.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace iec870 {

TfrmDlgNeu::TfrmDlgNeu(QWidget* parent) : QDialog(parent) {
    setFont(QApplication::font());
    setWindowTitle(QStringLiteral("Neu"));
    setFixedSize(459, 200);

    ModernPanel1 = new kit::TModernPanel(this);
    ModernPanel1->setObjectName("ModernPanel1");
    ModernPanel1->SetBevelOuter(kit::bvNone);
    ModernPanel1->setGeometry(0, 0, 459, 200);

    Label1 = new QLabel(QStringLiteral("Bezeichnung"), ModernPanel1);
    Label1->setObjectName("Label1");
    Label1->setAttribute(Qt::WA_TranslucentBackground);
    Label1->move(16, 16);

    txtBezeichnung = new QLineEdit(ModernPanel1);
    txtBezeichnung->setObjectName("txtBezeichnung");
    txtBezeichnung->setMaxLength(15);
    txtBezeichnung->setGeometry(16, 40, 321, txtBezeichnung->sizeHint().height());

    cTyp = new QGroupBox(QStringLiteral("Datentyp"), ModernPanel1);
    cTyp->setObjectName("cTyp");
    cTyp->setGeometry(16, 72, 321, 116);
    const char* texte[4] = {"Meldung", "DWord / Integer", "Messwert", "Zählerstand"};
    for (int i = 0; i < 4; ++i) {
        optTyp[i] = new kit::TModernSpeedBtn(cTyp);
        optTyp[i]->setObjectName(QStringLiteral("optTyp%1").arg(i));
        optTyp[i]->SetTyp(kit::btRadiobutton);
        optTyp[i]->SetGroupIndex(1);
        optTyp[i]->setGeometry(12, 20 + 23 * i, 17, 17);
        lblTyp[i] = new QLabel(QString::fromUtf8(texte[i]), cTyp);
        lblTyp[i]->setObjectName(QStringLiteral("lblTyp%1").arg(i));
        lblTyp[i]->move(36, 20 + 23 * i);
    }
    optTyp[0]->SetDown(true);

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
    cPbAbbrechen->SetModalResult(2);
    cPbAbbrechen->setGeometry(352, 48, 101, 31);
}

} // namespace iec870
