/*
 * Lets the user sort the counters and choose how many appear in large print. The caller adds the
 * entries with Hinzufuegen, the arrow buttons move the selected one, and Codes reads the result
 * from the list, which is the only place the order is kept. Cancel does not undo the moves, so the
 * order should be taken over only after result 1.
 */
#include "plugins/convmod/fdlg_reihenfolge.h"

#include "plugins/convmod/edition.h"

#include "kit/ModernButtons.h"
#include "kit/NewCtrls.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QSpinBox>

namespace convmod {
namespace {

QString q(int n) { return QString::fromStdString(Text(n)); }

QLabel* bild(QWidget* parent, const char* name, const QString& text, int x, int y) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->move(x, y);
    l->adjustSize();
    return l;
}

kit::TModernSpeedBtn* pfeil(QWidget* parent, const char* name, const QString& text, int y) {
    auto* b = new kit::TModernSpeedBtn(parent);
    b->setObjectName(name);
    b->SetCaption(text);
    b->setGeometry(256, y, 23, 22);
    return b;
}

kit::TModernBitBtn* knopf(QWidget* parent, const char* name, int x) {
    auto* b = new kit::TModernBitBtn(parent);
    b->setObjectName(name);
    b->setGeometry(x, 184, 101, 31);
    return b;
}

} // namespace

TFmReihenfolge::TFmReihenfolge(QWidget* parent) : QDialog(parent) {
    setObjectName("FmReihenfolge");
    setFixedSize(329, 224);
    setFont(QApplication::font());
    Panel1 = new kit::TModernPanel(this);
    Panel1->setGeometry(0, 0, width(), height());
    Zaehlerliste = new QListWidget(Panel1);
    Zaehlerliste->setObjectName("Zaehlerliste");
    Zaehlerliste->setGeometry(9, 9, 240, 128);
    UpBtn = pfeil(Panel1, "UpBtn", QString::fromUtf8("\u25B2"), 56);
    DownBtn = pfeil(Panel1, "DownBtn", QString::fromUtf8("\u25BC"), 80);
    QObject::connect(UpBtn, &kit::TModernSpeedBtn::clicked, this, [this] { UpBtnClick(); });
    QObject::connect(DownBtn, &kit::TModernSpeedBtn::clicked, this, [this] { DownBtnClick(); });
    bigEdit = new QSpinBox(Panel1);
    bigEdit->setObjectName("bigEdit");
    bigEdit->setGeometry(9, 144, 40, 26);
    // The spin box keeps its value within these limits: its initial 0 becomes 1 here, and a later
    // setValue(5) would give 3.
    bigEdit->setRange(1, 3);
    Label1 = bild(Panel1, "Label1", QString(), 57, 150);
    auto* bevel = new QFrame(Panel1);
    bevel->setFrameShape(QFrame::Box);
    bevel->setGeometry(250, 9, 71, 32);
    FestFlag = bild(Panel1, "FestFlag", "F", 251, 16);
    EichFlag = bild(Panel1, "EichFlag", "E", 273, 16);
    BenutzerFlag = bild(Panel1, "BenutzerFlag", "B", 290, 16);
    FlagsAnzeigen(false, false, false);
    Panel1->setEnabled(true);
    // The buttons lie outside the panel, so a fixed order can still be confirmed.
    cPbOk = knopf(this, "cPbOk", 24);
    // Unlike a form with typed numbers, an order needs no check, so OK can carry its result
    // directly.
    cPbOk->SetDefault(true);
    cPbOk->SetModalResult(1);
    cPbAbbrechen = knopf(this, "cPbAbbrechen", 136);
    cPbAbbrechen->SetCancel(true);
    cPbAbbrechen->SetModalResult(2);
    // Comes last because it writes to the label and both buttons, which must exist by then.
    TexteSetzen();
}

void TFmReihenfolge::TexteSetzen() {
    setWindowTitle(q(264));
    Label1->setText(q(263));
    // The label was created empty and sized for that, so it has to be fitted to its new text.
    Label1->adjustSize();
    cPbOk->SetCaption(q(212));
    cPbAbbrechen->SetCaption(q(213));
}

void TFmReihenfolge::FlagsAnzeigen(bool Fest, bool Eich, bool Benutzer) {
    FestFlag->setVisible(Fest);
    EichFlag->setVisible(Eich);
    BenutzerFlag->setVisible(Benutzer);
    Panel1->setEnabled(!Fest);
}

// Creating the item with the list as parent appends it and makes the list its owner. The code
// travels with the item when it is moved, so order and codes cannot drift apart.
void TFmReihenfolge::Hinzufuegen(const QString& Text, int Code) {
    auto* e = new QListWidgetItem(Text, Zaehlerliste);
    e->setData(Qt::UserRole, Code);
}

// With codes 4, 7, 9 and the last entry moved up once, this gives 4, 9, 7; an empty list gives an
// empty vector.
std::vector<int> TFmReihenfolge::Codes() const {
    std::vector<int> l;
    for (int i = 0; i < Zaehlerliste->count(); ++i) l.push_back(Zaehlerliste->item(i)->data(Qt::UserRole).toInt());
    return l;
}

void TFmReihenfolge::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Entries are added after construction, so the first can be selected only now; without a
    // selection the arrows do nothing. A row chosen earlier is kept when the dialog is shown
    // again.
    if (Zaehlerliste->count() > 0 && Zaehlerliste->currentRow() < 0) Zaehlerliste->setCurrentRow(0);
}

// Both rows must be valid. takeItem hands the entry over and insertItem gives it back to the list,
// with Nach counted after the removal: in A, B, C a move from 1 to 2 leaves A, C, and inserting at
// 2 gives A, C, B. Selecting the new row lets repeated clicks carry the same entry on.
void TFmReihenfolge::verschieben(int Von, int Nach) {
    QListWidgetItem* e = Zaehlerliste->takeItem(Von);
    Zaehlerliste->insertItem(Nach, e);
    Zaehlerliste->setCurrentRow(Nach);
}

void TFmReihenfolge::UpBtnClick() {
    const int i = Zaehlerliste->currentRow();
    // Excludes the top entry and also -1, the row when nothing is selected.
    if (i > 0) verschieben(i, i - 1);
}

void TFmReihenfolge::DownBtnClick() {
    const int i = Zaehlerliste->currentRow();
    // The test for i >= 0 is needed here: with no selection i + 1 is 0, which would pass the
    // second test in any filled list.
    if (i >= 0 && i + 1 < Zaehlerliste->count()) verschieben(i, i + 1);
}

} // namespace convmod
