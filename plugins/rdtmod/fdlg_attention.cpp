/*
 * Lets the user edit the nine attention masks as a grid of X marks. The caller fills Werte before
 * showing the dialog; showEvent then hides the columns of participants missing from Werte[0] and
 * writes the marks. Double clicks change only the cell texts, which serve as the working copy. OK
 * turns the texts back into Werte[1] to Werte[9], while cancelling leaves Werte as it was.
 */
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

// Creates the cell on first use, so callers need no null check; the grid owns the item. The flags
// omit editing, so a mark changes only through cGridDblClick.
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
    for (QHeaderView* kopf : {cGrid->horizontalHeader(), cGrid->verticalHeader()}) {
        // Lets letzteSpalteAnpassen make a column as narrow as the space left over; the style's
        // minimum width would otherwise be a lower limit.
        kopf->setMinimumSectionSize(0);
        kopf->setDefaultSectionSize(StandardBreite);
        kopf->setSectionResizeMode(QHeaderView::Fixed);
        kopf->setSectionsClickable(false);
    }
    cGrid->verticalHeader()->setFixedWidth(200);
    cGrid->horizontalHeader()->setFixedHeight(StandardBreite);
    cGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    cGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    cGrid->setShowGrid(true);
    QStringList zeilen, spalten;
    for (int k = 0; k < Zeilen; ++k) zeilen << text(kZeilenTexte[k]);
    for (int j = 0; j < Spalten; ++j) spalten << QString::fromStdString(TMaskeParameter::Buchstabe(j));
    cGrid->setVerticalHeaderLabels(zeilen);
    cGrid->setHorizontalHeaderLabels(spalten);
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
    // Scrolling sideways changes which column is cut off at the right edge, so the widths have to
    // be worked out again.
    connect(cGrid->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { obenLinksGeaendert(); });
    connect(cPbOk, &QPushButton::clicked, this, [this] { cPbOkClick(); });
    connect(cPbAbbrechen, &QPushButton::clicked, this, [this] { reject(); });
}

// Reads the grid, not Werte[0], so it reflects the mask only once showEvent has run; before that
// no column is hidden.
bool TFmDlgAttention::SpalteSichtbar(int Bit) const { return !cGrid->isColumnHidden(Bit); }

// Each show event rebuilds the cells from Werte, so values set while the dialog is open do not
// appear by themselves.
void TFmDlgAttention::showEvent(QShowEvent* event) {
    setFont(QApplication::font());
    if (kit::ModernImage) {
        const QString farbe = kit::ModernImage->GetMittelfarbe().name();
        cGrid->setStyleSheet("QHeaderView::section { background-color: " + farbe + "; }");
    }
    spaltenVerbergen();
    zellenFuellen();
    QDialog::showEvent(event);
}

void TFmDlgAttention::spaltenVerbergen() {
    bool alleVerborgen = true;
    for (int i = 0; i < MaskeBits; ++i) {
        // With Werte[0] = 5, bits 0 and 2 are set and only columns 0 and 2 remain visible.
        const bool zeigen = Werte[0] & (1u << i);
        cGrid->setColumnHidden(i, !zeigen);
        alleVerborgen = alleVerborgen && !zeigen;
    }
    const auto politik = alleVerborgen ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded;
    cGrid->setHorizontalScrollBarPolicy(politik);
    cGrid->setVerticalScrollBarPolicy(politik);
    letzteSpalteAnpassen();
}

// When the columns do not fit, the first column that is not wholly shown takes
// the rest of the width, so the grid ends flush with its frame at every
// scroll position.
void TFmDlgAttention::letzteSpalteAnpassen() {
    const int client = cGrid->viewport()->width();
    // The header's length counts visible columns only. If they leave room, there is nothing to
    // cut.
    if (cGrid->horizontalHeader()->length() < client) return;
    const int links = cGrid->columnAt(0);
    if (links < 0) return;
    int belegt = 0;
    int c = links;
    for (; c < Spalten; ++c) {
        if (cGrid->isColumnHidden(c)) continue;
        // Counts with the standard width. For a client width of 323 and 20 visible columns seen
        // from the first, 14 columns take 308; a fifteenth would need 330, so it gets the
        // remaining 15.
        if (belegt + StandardBreite > client) break;
        belegt += StandardBreite;
    }
    // From the left column on, everything fits, as when scrolled to the end.
    if (c >= Spalten) return;
    cGrid->setColumnWidth(c, client - belegt);
}

// Hidden columns are filled too. cPbOkClick reads all columns, so attention bits of participants
// outside the mask survive OK.
void TFmDlgAttention::zellenFuellen() {
    for (int k = 0; k < Zeilen; ++k)
        for (int j = 0; j < Spalten; ++j)
            zelle(cGrid, k, j)->setText((Werte[k + 1] & (1u << j)) ? QStringLiteral("X") : QString());
}

void TFmDlgAttention::obenLinksGeaendert() {
    // Resets the width of a column narrowed at an earlier scroll position; otherwise it would stay
    // narrow after moving into full view.
    for (int j = 0; j < Spalten; ++j)
        if (!cGrid->isColumnHidden(j)) cGrid->setColumnWidth(j, StandardBreite);
    letzteSpalteAnpassen();
}

void TFmDlgAttention::cGridDblClick(int Zeile, int Spalte) {
    if (Zeile < 0 || Spalte < 0) return;
    QTableWidgetItem* item = zelle(cGrid, Zeile, Spalte);
    item->setText(item->text() == QStringLiteral("X") ? QString() : QStringLiteral("X"));
}

void TFmDlgAttention::cPbOkClick() {
    // Rebuilds each mask from its row. An old value of 0x80000005 with an X only in column 1
    // becomes 0x80000002.
    for (int k = 0; k < Zeilen; ++k) {
        // Bit 31 has no column; it stays as it was.
        std::uint32_t wert = Werte[k + 1] & MaskeBit31;
        for (int j = 0; j < Spalten; ++j)
            if (zelle(cGrid, k, j)->text() == QStringLiteral("X")) wert |= 1u << j;
        Werte[k + 1] = wert;
    }
    done(QDialog::Accepted);
}

} // namespace rdtmod
