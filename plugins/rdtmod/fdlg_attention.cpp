#include "plugins/rdtmod/fdlg_attention.h"

#include "plugins/rdtmod/u_texte.h"
#include "plugins/rdtmod/upara_maske.h"

#include "ModernButtons.h"
#include "NewCtrls.h"

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidget>

namespace rdtmod {
namespace {

QString text(int nummer) { return QString::fromStdString(Text(nummer)); }

// Row texts of the nine attention kinds Y, I, L, W, H, P, M, F, B.
constexpr int kZeilenTexte[9] = {71, 78, 79, 80, 81, 82, 83, 84, 85};

QTableWidgetItem* zelle(QTableWidget* grid, int zeile, int spalte) {
    QTableWidgetItem* item = grid->item(zeile, spalte);
    if (!item) {
        item = new QTableWidgetItem;
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        item->setTextAlignment(Qt::AlignCenter);
        grid->setItem(zeile, spalte, item);
    }
    return item;
}

} // namespace

TFmDlgAttention::TFmDlgAttention(QWidget* parent) : QDialog(parent) {
    setObjectName("FmDlgAttention");
    setFixedSize(541, 275);
    setWindowTitle(text(70));

    Panel = new kit::TModernPanel(this);
    Panel->setObjectName("Panel");
    Panel->setGeometry(0, 0, width(), height());

    cGrid = new QTableWidget(Zeilen, Spalten, Panel);
    cGrid->setObjectName("cGrid");
    cGrid->setGeometry(8, 8, 525, 226);
    cGrid->horizontalHeader()->hide();
    cGrid->verticalHeader()->hide();
    cGrid->horizontalHeader()->setMinimumSectionSize(0);
    cGrid->verticalHeader()->setMinimumSectionSize(0);
    cGrid->horizontalHeader()->setDefaultSectionSize(StandardBreite);
    cGrid->verticalHeader()->setDefaultSectionSize(StandardBreite);
    cGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    cGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    cGrid->setShowGrid(true);
    cGrid->setColumnWidth(0, 200);
    for (int k = 1; k < Zeilen; ++k) zelle(cGrid, k, 0)->setText(text(kZeilenTexte[k - 1]));
    for (int j = 1; j < Spalten; ++j)
        zelle(cGrid, 0, j)->setText(QString::fromStdString(TMaskeParameter::Buchstabe(j - 1)));
    zelle(cGrid, 0, 0);
    for (int k = 0; k < Zeilen; ++k)
        for (int j = 0; j < Spalten; ++j) zelle(cGrid, k, j);

    cPbOk = new kit::TModernBitBtn(Panel);
    cPbOk->setObjectName("cPbOk");
    cPbOk->SetCaption(text(61));
    cPbOk->SetDefault(true);
    cPbOk->setGeometry(170, 242, 85, 25);
    cPbAbbrechen = new kit::TModernBitBtn(Panel);
    cPbAbbrechen->setObjectName("cPbAbbrechen");
    cPbAbbrechen->SetCaption(text(62));
    cPbAbbrechen->SetCancel(true);
    cPbAbbrechen->setGeometry(286, 242, 85, 25);

    connect(cGrid, &QTableWidget::cellDoubleClicked, this, [this](int z, int s) { cGridDblClick(z, s); });
    connect(cGrid->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { obenLinksGeaendert(); });
    connect(cPbOk, &QPushButton::clicked, this, [this] { cPbOkClick(); });
    connect(cPbAbbrechen, &QPushButton::clicked, this, [this] { reject(); });
}

bool TFmDlgAttention::SpalteSichtbar(int Bit) const { return !cGrid->isColumnHidden(Bit + 1); }

void TFmDlgAttention::showEvent(QShowEvent* event) {
    setFont(QApplication::font());
    if (kit::ModernImage) {
        const QColor farbe = kit::ModernImage->GetMittelfarbe();
        for (int j = 0; j < Spalten; ++j) zelle(cGrid, 0, j)->setBackground(farbe);
        for (int k = 1; k < Zeilen; ++k) zelle(cGrid, k, 0)->setBackground(farbe);
    }
    spaltenVerbergen();
    zellenFuellen();
    QDialog::showEvent(event);
}

void TFmDlgAttention::spaltenVerbergen() {
    bool alleVerborgen = true;
    for (int i = 0; i < MaskeBits; ++i) {
        const bool zeigen = Werte[0] & (1u << i);
        cGrid->setColumnHidden(i + 1, !zeigen);
        alleVerborgen = alleVerborgen && !zeigen;
    }
    const auto politik = alleVerborgen ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded;
    cGrid->setHorizontalScrollBarPolicy(politik);
    cGrid->setVerticalScrollBarPolicy(politik);
    letzteSpalteAnpassen();
}

// The column after the visible ones fills the rest of the client width, so the
// grid ends flush with its frame.
void TFmDlgAttention::letzteSpalteAnpassen() {
    int gesamt = 0;
    for (int j = 0; j < Spalten; ++j)
        if (!cGrid->isColumnHidden(j)) gesamt += cGrid->columnWidth(j) + 1;
    const int client = cGrid->viewport()->width();
    if (gesamt < client) return;
    const int links = cGrid->columnAt(cGrid->columnWidth(0) + 1);
    int sichtbar = 0;
    for (int j = std::max(links, 1); j < Spalten; ++j) {
        if (cGrid->isColumnHidden(j)) continue;
        if ((sichtbar + 1) * (StandardBreite + 1) + cGrid->columnWidth(0) > client) break;
        ++sichtbar;
    }
    int c = std::max(links, 1);
    for (int n = 0; c < Spalten; ++c) {
        if (cGrid->isColumnHidden(c)) continue;
        if (n++ == sichtbar) break;
    }
    if (c >= Spalten) return;
    const int breite = client - cGrid->columnWidth(0) - sichtbar * (StandardBreite + 1) - 1;
    if (breite > 0) cGrid->setColumnWidth(c, breite);
}

void TFmDlgAttention::zellenFuellen() {
    for (int k = 1; k < Zeilen; ++k)
        for (int j = 1; j < Spalten; ++j)
            zelle(cGrid, k, j)->setText((Werte[k] & (1u << (j - 1))) ? QStringLiteral("X") : QString());
}

void TFmDlgAttention::obenLinksGeaendert() {
    for (int j = 1; j < Spalten; ++j)
        if (!cGrid->isColumnHidden(j)) cGrid->setColumnWidth(j, StandardBreite);
    letzteSpalteAnpassen();
}

void TFmDlgAttention::cGridDblClick(int Zeile, int Spalte) {
    if (Zeile < 1 || Spalte < 1) return;
    QTableWidgetItem* item = zelle(cGrid, Zeile, Spalte);
    item->setText(item->text() == QStringLiteral("X") ? QString() : QStringLiteral("X"));
}

void TFmDlgAttention::cPbOkClick() {
    for (int k = 1; k < Zeilen; ++k) {
        // Bit 31 has no column; it stays as it was.
        std::uint32_t wert = Werte[k] & MaskeBit31;
        for (int j = 1; j < Spalten; ++j)
            if (zelle(cGrid, k, j)->text() == QStringLiteral("X")) wert |= 1u << (j - 1);
        Werte[k] = wert;
    }
    done(QDialog::Accepted);
}

} // namespace rdtmod
