/*
 * Extends the framework's name dialog with a group of four radio buttons and separate labels,
 * placed by fixed coordinates.
 */
#include "plugins/iec870/fdlgneu.h"

#include "ModernButtons.h"
#include "NewCtrls.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace iec870 {

TfrmDlgNeu::TfrmDlgNeu(QWidget* parent) : fw::TfrmDlgNeu(parent, 200) {
    txtBezeichnung->setMaxLength(15);
    cTyp = new QGroupBox(QStringLiteral("Datentyp"), ModernPanel1);
    cTyp->setObjectName("cTyp");
    cTyp->setGeometry(16, 72, 321, 116);
    const char* texte[4] = {"Meldung", "DWord / Integer", "Messwert", "Zählerstand"};
    // Rows are 23 pixels apart: the last button starts at 89 and ends at 106, inside the group's
    // height of 116.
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
    // Preselects "Meldung", so a type is chosen from the start.
    optTyp[0]->SetDown(true);
}

} // namespace iec870
