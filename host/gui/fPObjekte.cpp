/*
 * Shows the objects of one module as a list with check boxes and writes each tick back to access
 * flag 0 of its object. ModulSetzen and a change notice with code 1 both end in ObjekteAnzeigen,
 * which rebuilds every row from the module. The rows borrow pointers to the module's objects, so
 * the list has to be rebuilt whenever those objects change.
 */
#include "host/gui/fPObjekte.h"

#include "host/core/Satzbefehle.h"
#include "host/core/TDLLModul.h"
#include "host/core/TDLLParameter.h"
#include "host/core/Startdaten.h"
#include "host/gui/FensterTexte.h"

#include "NewCtrls.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>

namespace host {

TFmPObjekte::TFmPObjekte(QWidget* parent) : THostKindfenster(KindArt::Objekt, parent) {
    setObjectName(QStringLiteral("FmPObjekte"));
    QFont f = font();
    f.setPixelSize(14);
    setFont(f);
    Panel = new kit::TModernPanel(this);
    Panel->setObjectName(QStringLiteral("Panel"));
    Label1 = new QLabel(QText(91), Panel);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(10, 12, 260, 20);
    cLPObjekte = new QListWidget(Panel);
    cLPObjekte->setObjectName(QStringLiteral("cLPObjekte"));
    cLPObjekte->move(10, 38);
    // itemChanged also fires for changes made by code. Without the fuellen_ check, filling the
    // list would write flags back and report a change.
    connect(cLPObjekte, &QListWidget::itemChanged, this, [this](QListWidgetItem*) {
        if (!fuellen_) cLPObjekteClickCheck();
    });
    setWindowTitle(QTextFormat(41, {""}));
    resize(280, 180);
}

void TFmPObjekte::showEvent(QShowEvent* event) {
    THostKindfenster::showEvent(event);
    setFont(QApplication::font());
}

void TFmPObjekte::resizeEvent(QResizeEvent* event) {
    THostKindfenster::resizeEvent(event);
    Panel->setGeometry(rect());
    // The list's left offset serves as right and bottom margin too: at 280 x 180 the list gets 260
    // x 132. The clamp avoids negative sizes in a tiny window.
    const int l = cLPObjekte->x();
    cLPObjekte->resize(std::max(0, width() - 2 * l), std::max(0, height() - cLPObjekte->y() - l));
}

void TFmPObjekte::ModulSetzen(TDLLModul* modul) {
    Modul = modul;
    THostKindfenster::ModulSetzen(modul);
    if (Modul) ObjekteAnzeigen();
}

void TFmPObjekte::ObjekteAktualisieren(int code, TDLLModul* modul) {
    // A null modul stands for any module; notices about another module are ignored.
    if (code == 1 && (!modul || modul == Modul) && Modul) ObjekteAnzeigen();
}

void TFmPObjekte::ObjekteAnzeigen() {
    if (!Modul) return;
    setWindowTitle(QTextFormat(41, {Modul->Bezeichnung}));
    fuellen_ = true;
    cLPObjekte->clear();
    for (const auto& o : Modul->Objekte) {
        auto* it = new QListWidgetItem(QString::fromStdString(o->Bezeichnung()), cLPObjekte);
        it->setData(Qt::UserRole, QVariant::fromValue(static_cast<void*>(o.get())));
        it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        it->setCheckState(o->Zugriffsflag(0) ? Qt::Checked : Qt::Unchecked);
        it->setSizeHint(QSize(0, 16));
    }
    fuellen_ = false;
}

void TFmPObjekte::cLPObjekteClickCheck() {
    QListWidgetItem* it = cLPObjekte->currentItem();
    if (!it) return;
    auto* o = static_cast<TDLLPObjekt*>(it->data(Qt::UserRole).value<void*>());
    if (!o) return;
    // The flag is set before SatzGeaendert, so whatever that call triggers already sees the new
    // state.
    o->SetZugriffsflag(0, it->checkState() == Qt::Checked);
    SatzGeaendert();
}

} // namespace host
