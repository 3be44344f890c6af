/*
 * Lets the user edit a parameter's five access flags as ticks in a modal list. Bearbeiten drives
 * it: it copies the flags into the list rows, runs the dialog and copies the ticks back only if
 * the result is 1. The row number is the flag number throughout, so the texts from 70 on must stay
 * in flag order.
 */
#include "host/gui/fFlags.h"

#include "host/core/TDLLParameter.h"
#include "host/gui/FensterTexte.h"
#include "host/gui/Modal.h"

#include "ModernButtons.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>

namespace host {

TFmFlags::TFmFlags(QWidget* parent) : QDialog(parent) {
    BildschirmMitte(*this);
    setObjectName(QStringLiteral("FmFlags"));
    setFixedSize(358, 137);
    setWindowTitle(QText(68));
    Label1 = new QLabel(QText(69), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(8, 8, 225, 20);
    cLFlags = new QListWidget(this);
    cLFlags->setObjectName(QStringLiteral("cLFlags"));
    cLFlags->setGeometry(8, 32, 225, 97);
    // Rows 0 to 4 take the texts 70 to 74.
    for (int i = 0; i < 5; ++i) {
        auto* it = new QListWidgetItem(QText(70 + i), cLFlags);
        it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        it->setCheckState(Qt::Unchecked);
        it->setSizeHint(QSize(0, 16));
    }
    cPbOk = new kit::TModernBitBtn(this);
    cPbOk->setObjectName(QStringLiteral("cPbOk"));
    cPbOk->SetCaption(QText(3));
    cPbOk->SetModalResult(1);
    cPbOk->SetDefault(true);
    cPbOk->setGeometry(256, 32, 89, 25);
    cPbAbbrechen = new kit::TModernBitBtn(this);
    cPbAbbrechen->setObjectName(QStringLiteral("cPbAbbrechen"));
    cPbAbbrechen->SetCaption(QText(29));
    cPbAbbrechen->SetModalResult(2);
    cPbAbbrechen->SetCancel(true);
    cPbAbbrechen->setGeometry(256, 64, 89, 25);
}

void TFmFlags::showEvent(QShowEvent* event) {
    setFont(QApplication::font());
    QDialog::showEvent(event);
}

bool TFmFlags::Angekreuzt(int flag) const {
    // item() gives null for a row outside the list, so such a flag reads as not ticked.
    const QListWidgetItem* it = cLFlags->item(flag);
    return it && it->checkState() == Qt::Checked;
}

void TFmFlags::Ankreuzen(int flag, bool an) {
    if (QListWidgetItem* it = cLFlags->item(flag)) it->setCheckState(an ? Qt::Checked : Qt::Unchecked);
}

bool TFmFlags::Bearbeiten(TDLLParameter& parameter, QWidget* parent) {
    TFmFlags dlg(parent);
    for (int i = 0; i < 5; ++i) dlg.Ankreuzen(i, parameter.Zugriffsflag(i));
    // Cancel gives 2; anything but 1 leaves the parameter as it was.
    if (ModalAusfuehren(dlg) != 1) return false;
    for (int i = 0; i < 5; ++i) parameter.SetZugriffsflag(i, dlg.Angekreuzt(i));
    return true;
}

} // namespace host
