/*
 * Shows a table whose row 0 is a heading that the window rewrites at each show, while the other
 * rows are filled through Zelle and read back with ZellText.
 */
#include "fMldObjAnzeige.h"

#include "NewCtrls.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

#include <string>

namespace supvmod {

TFmMldObjAnzeige::TFmMldObjAnzeige(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint) {
    Grid = new QTableWidget(65, 4, this);
    Grid->setObjectName("Grid");
    Grid->horizontalHeader()->hide();
    Grid->verticalHeader()->hide();
    const int breiten[] = {64, 42, 173, 46};
    for (int s = 0; s < 4; ++s) Grid->setColumnWidth(s, breiten[s]);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(Grid);
    resize(64 + 42 + 173 + 46 + 24, 400);
}

void TFmMldObjAnzeige::Zelle(int Zeile, int Spalte, const std::string& Text) {
    // A new table has no items, so the first write to a cell creates one, which the grid then
    // owns.
    auto* z = Grid->item(Zeile, Spalte);
    if (!z) {
        z = new QTableWidgetItem;
        Grid->setItem(Zeile, Spalte, z);
    }
    z->setText(QString::fromStdString(Text));
}

std::string TFmMldObjAnzeige::ZellText(int Zeile, int Spalte) const {
    const auto* z = Grid->item(Zeile, Spalte);
    return z ? z->text().toStdString() : std::string();
}

void TFmMldObjAnzeige::showEvent(QShowEvent* Ereignis) {
    QWidget::showEvent(Ereignis);
    const char* kopf[] = {"Prio", "Typ", "Name", "belegt"};
    for (int s = 0; s < 4; ++s) {
        Zelle(0, s, kopf[s]);
        // Must follow Zelle, which makes the item on the first show; before that item(0, s) would
        // be null.
        if (kit::ModernImage) Grid->item(0, s)->setBackground(kit::ModernImage->GetMittelfarbe());
    }
}

void TFmMldObjAnzeige::closeEvent(QCloseEvent* Ereignis) {
    // While the application shuts down the base class handles the close; otherwise hiding keeps
    // the cell texts for the next show.
    if (QCoreApplication::closingDown()) return QWidget::closeEvent(Ereignis);
    Ereignis->ignore();
    hide();
}

} // namespace supvmod
