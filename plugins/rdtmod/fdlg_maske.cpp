/*
 * Shows one check box per participant bit so that the user can choose the participants of a mask.
 * The dialog holds no mask of its own: the caller sets the ticks with SetAngehakt and reads them
 * back with Angehakt. Cancelling does not restore the ticks, so the caller must take them over
 * only when the result is Accepted.
 */
#include "plugins/rdtmod/fdlg_maske.h"

#include "plugins/rdtmod/edition.h"
#include "plugins/rdtmod/u_texte.h"
#include "plugins/rdtmod/upara_maske.h"

#include "ModernButtons.h"
#include "NewCtrls.h"

#include <QApplication>
#include <QListWidget>

namespace rdtmod {
namespace {

QString text(int nummer) { return QString::fromStdString(Text(nummer)); }

kit::TModernBitBtn* knopf(QWidget* parent, const char* name, int textNummer, int x, int y) {
    auto* b = new kit::TModernBitBtn(parent);
    b->setObjectName(name);
    b->SetCaption(text(textNummer));
    b->setGeometry(x, y, 85, 25);
    return b;
}

} // namespace

// Nummern is read only during construction, for the captions of the two buttons whose string
// numbers differ by edition: 124 and 125 by default, 104 and 105 with kNummern400.
TFmDlgMaske::TFmDlgMaske(const TTextNummern& Nummern, QWidget* parent) : QDialog(parent) {
    setObjectName("FmDlgMaske");
    setFixedSize(405, 228);
    setWindowTitle(text(66));

    Panel = new kit::TModernPanel(this);
    Panel->setObjectName("Panel");
    Panel->setGeometry(0, 0, width(), height());

    GroupBox1 = new kit::TModernGroupBox(text(90), Panel);
    GroupBox1->setObjectName("GroupBox1");
    GroupBox1->setGeometry(8, 2, 389, 188);
    cOptEadrs = new QListWidget(GroupBox1);
    cOptEadrs->setObjectName("cOptEadrs");
    // Six rows of 28 pixels plus 4 spare. With a column width of 373 / 6 = 62, six columns take
    // 372, giving 36 places; further entries would be out of reach, as both scroll bars are off.
    cOptEadrs->setGeometry(8, 14, 373, 6 * 28 + 4);
    cOptEadrs->setSpacing(0);
    cOptEadrs->setFrameShape(QFrame::NoFrame);
    // Six columns filled top to bottom, as a check list with columns lays them out.
    cOptEadrs->setFlow(QListView::TopToBottom);
    // Starts a new column when one is full, so entry 6 heads the second column.
    cOptEadrs->setWrapping(true);
    cOptEadrs->setResizeMode(QListView::Adjust);
    cOptEadrs->setGridSize(QSize(373 / 6, 28));
    cOptEadrs->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    cOptEadrs->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int i = 0; i < MaskeBits; ++i) {
        // The constructor appends the item to the list, which owns it. Adding in bit order makes
        // the row equal to the bit number, on which Angehakt and SetAngehakt rely.
        auto* item = new QListWidgetItem(QString::fromStdString(TMaskeParameter::Buchstabe(i)), cOptEadrs);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
        item->setSizeHint(QSize(373 / 6, 28));
    }

    cPbOk = knopf(Panel, "cPbOk", 61, 8, 197);
    cPbOk->SetDefault(true);
    cPbAbbrechen = knopf(Panel, "cPbAbbrechen", 62, 101, 197);
    cPbAbbrechen->SetCancel(true);
    cPbAlleAn = knopf(Panel, "cPbAlleAn", Nummern.AlleAn, 219, 197);
    cPbAlleAus = knopf(Panel, "cPbAlleAus", Nummern.AlleAus, 312, 197);

    connect(cPbOk, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
    connect(cPbAbbrechen, &QPushButton::clicked, this, [this] { reject(); });
    connect(cPbAlleAn, &QPushButton::clicked, this, [this] { cPbAlleAnClick(); });
    connect(cPbAlleAus, &QPushButton::clicked, this, [this] { cPbAlleAusClick(); });
}

// Bit must be from 0 to MaskeBits - 1, since the list has no item for other rows.
bool TFmDlgMaske::Angehakt(int Bit) const { return cOptEadrs->item(Bit)->checkState() == Qt::Checked; }

void TFmDlgMaske::SetAngehakt(int Bit, bool Wert) {
    cOptEadrs->item(Bit)->setCheckState(Wert ? Qt::Checked : Qt::Unchecked);
}

void TFmDlgMaske::cPbAlleAnClick() {
    for (int i = 0; i < MaskeBits; ++i) SetAngehakt(i, true);
}

void TFmDlgMaske::cPbAlleAusClick() {
    for (int i = 0; i < MaskeBits; ++i) SetAngehakt(i, false);
}

void TFmDlgMaske::showEvent(QShowEvent* event) {
    setFont(QApplication::font());
    // Without a ModernImage the list keeps its normal background.
    if (kit::ModernImage) {
        QPalette p = cOptEadrs->palette();
        p.setColor(QPalette::Base, kit::ModernImage->GetMittelfarbe());
        cOptEadrs->setPalette(p);
    }
    QDialog::showEvent(event);
}

} // namespace rdtmod
