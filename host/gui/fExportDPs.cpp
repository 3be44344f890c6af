/*
 * Lists the export data points of all modules in the open set with a tick for access flag 4, and
 * writes the ticks back on acceptance. ListeFuellen puts each data point's raw pointer into its
 * list item and done reads it out again, so the modules must keep these objects while the dialog
 * is open.
 */
#include "host/gui/fExportDPs.h"

#include "host/gui/Modal.h"
#include "host/core/Startdaten.h"
#include "host/core/TDLLModul.h"
#include "host/core/TDLLParameter.h"
#include "host/core/TDatei.h"
#include "host/gui/FensterTexte.h"

#include "ModernButtons.h"

#include <QApplication>
#include <QListWidget>

namespace host {

TFmExportDPs::TFmExportDPs(QWidget* parent) : QDialog(parent) {
    BildschirmMitte(*this);
    setObjectName(QStringLiteral("FmExportDPs"));
    setFixedSize(469, 303);
    setWindowTitle(QText(107));
    cList = new QListWidget(this);
    cList->setObjectName(QStringLiteral("cList"));
    cList->setGeometry(8, 8, 337, 289);
    cPbOk = new kit::TModernBitBtn(this);
    cPbOk->setObjectName(QStringLiteral("cPbOk"));
    cPbOk->SetCaption(QText(3));
    cPbOk->SetModalResult(1);
    cPbOk->SetDefault(true);
    cPbOk->setGeometry(360, 8, 97, 25);
    cPbAbbrechen = new kit::TModernBitBtn(this);
    cPbAbbrechen->setObjectName(QStringLiteral("cPbAbbrechen"));
    cPbAbbrechen->SetCaption(QText(29));
    cPbAbbrechen->SetModalResult(2);
    cPbAbbrechen->SetCancel(true);
    cPbAbbrechen->setGeometry(360, 40, 97, 25);
}

void TFmExportDPs::showEvent(QShowEvent* event) {
    setFont(QApplication::font());
    // Filled anew on each show, so ticks left from a cancelled round give way to the present
    // flags.
    ListeFuellen();
    QDialog::showEvent(event);
}

void TFmExportDPs::ListeFuellen() {
    cList->clear();
    // Without an open set the list stays empty and done has nothing to write.
    if (!Datei) return;
    for (const auto& m : Datei->Module)
        for (const auto& e : m->ExportDPs) {
            auto* it = new QListWidgetItem(QString::fromStdString(m->Bezeichnung + ": " + e->Bezeichnung()), cList);
            it->setData(Qt::UserRole, QVariant::fromValue(static_cast<void*>(e.get())));
            it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
            it->setCheckState(e->Zugriffsflag(4) ? Qt::Checked : Qt::Unchecked);
            it->setSizeHint(QSize(0, 13));
        }
}

void TFmExportDPs::done(int result) {
    // 1 is the OK button's result and also QDialog::Accepted; any other result leaves the flags
    // untouched.
    if (result == 1)
        for (int i = 0; i < cList->count(); ++i) {
            QListWidgetItem* it = cList->item(i);
            if (auto* e = static_cast<TDLLPExportDP*>(it->data(Qt::UserRole).value<void*>()))
                e->SetZugriffsflag(4, it->checkState() == Qt::Checked);
        }
    // Comes last, so the flags are written before exec() returns to the caller.
    QDialog::done(result);
}

} // namespace host
