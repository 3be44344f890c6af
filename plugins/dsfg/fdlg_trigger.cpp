/*
 * Lets the user choose between a cycle in seconds and a mask of nine attention letters, and leaves
 * with result 1 only when the chosen side holds a usable entry. Two radio buttons decide which of
 * two panels is visible. The state is preset through Option, SetMaske and cSekunden; showEvent
 * then brings the panels in line with it, and Maske and cSekunden hold the outcome after OK.
 */
#include "plugins/dsfg/fdlg_trigger.h"

#include "plugins/dsfg/edition.h"
#include "plugins/dsfg/u_pb_gruppe.h"

#include "framework/umeldung.h"

#include "ModernButtons.h"
#include "NewCtrls.h"

#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>

namespace dsfg {
namespace {

QString q(int nummer) { return QString::fromStdString(Text(nummer)); }

} // namespace

TFmTrigger::TFmTrigger(bool AttentionMehrfach, QWidget* parent) : QDialog(parent) {
    setFixedSize(403, 185);
    setWindowTitle(q(50));
    Panel = new kit::TModernPanel(this);
    Panel->setGeometry(0, 0, width(), height());

    cOptZyklus = new kit::TModernSpeedBtn(Panel);
    cOptZyklus->setObjectName("cOptZyklus");
    cOptAttention = new kit::TModernSpeedBtn(Panel);
    cOptAttention->setObjectName("cOptAttention");
    int y = 12;
    for (auto [b, s] : {std::pair{cOptZyklus, 128}, std::pair{cOptAttention, 129}}) {
        b->SetTyp(kit::btRadiobutton);
        // The shared group index makes the two options exclude each other.
        b->SetGroupIndex(1);
        b->SetCaption(q(s));
        b->setGeometry(12, y, 180, 22);
        QObject::connect(b, &kit::TModernSpeedBtn::clicked, this, [this] { OptionenClick(); });
        y += 28;
    }
    cOptZyklus->SetDown(true);

    PanelZyklus = new kit::TModernPanel(Panel);
    PanelZyklus->setObjectName("PanelZyklus");
    PanelZyklus->setGeometry(200, 8, 190, 120);
    LabelAlle = new QLabel(q(130), PanelZyklus);
    LabelAlle->setGeometry(8, 8, 40, 21);
    cSekunden = new QLineEdit(PanelZyklus);
    cSekunden->setObjectName("cSekunden");
    cSekunden->setGeometry(50, 8, 80, 21);
    LabelSek = new QLabel(q(131), PanelZyklus);
    LabelSek->setGeometry(136, 8, 40, 21);

    PanelAttention = new kit::TModernPanel(Panel);
    PanelAttention->setObjectName("PanelAttention");
    PanelAttention->setGeometry(200, 8, 190, 120);
    for (int i = 0; i < 9; ++i) {
        auto* b = new kit::TModernSpeedBtn(PanelAttention);
        b->setObjectName(QString("optAttention") + kAttentionBuchstaben[i]);
        b->SetTyp(kit::btCheckbox);
        // With AttentionMehrfach each letter has its own group, 10 to 18, and toggles alone;
        // otherwise all nine share group 10 and pressing one releases the other. As all may be up,
        // a mask of 0 is possible in both modes.
        b->SetGroupIndex(AttentionMehrfach ? 10 + i : 10);
        b->SetAllowAllUp(true);
        b->SetCaption(QString(kAttentionBuchstaben[i]));
        // The letters fill columns from top to bottom: i = 5 is column 1, row 2, so x = 68 and y =
        // 64.
        b->setGeometry(8 + (i / 3) * 60, 8 + (i % 3) * 28, 50, 22);
        optAttention[static_cast<std::size_t>(i)] = b;
    }

    cPbOk = new kit::TModernBitBtn(Panel);
    cPbOk->setObjectName("cPbOk");
    cPbOk->SetCaption(q(47));
    cPbOk->SetDefault(true);
    cPbOk->setGeometry(110, 145, 90, 28);
    // OK gets no modal result, unlike the cancel button, because cPbOkClick has to check the entry
    // before the dialog may close.
    QObject::connect(cPbOk, &QPushButton::clicked, this, [this] { cPbOkClick(); });
    cPbAbbrechen = new kit::TModernBitBtn(Panel);
    cPbAbbrechen->setObjectName("cPbAbbrechen");
    cPbAbbrechen->SetCaption(q(48));
    cPbAbbrechen->SetCancel(true);
    cPbAbbrechen->SetModalResult(2);
    cPbAbbrechen->setGeometry(210, 145, 90, 28);
}

void TFmTrigger::Option(bool Attention) {
    (Attention ? cOptAttention : cOptZyklus)->SetDown(true);
    (Attention ? cOptZyklus : cOptAttention)->SetDown(false);
}

// Bit i belongs to optAttention[i]: 265 = 1 + 8 + 256 presses the letters 0, 3 and 8, which are Y,
// W and B. Bits above the ninth are ignored.
void TFmTrigger::SetMaske(int Maske_) {
    for (int i = 0; i < 9; ++i) optAttention[static_cast<std::size_t>(i)]->SetDown((Maske_ & (1 << i)) != 0);
}

int TFmTrigger::Maske() const {
    int m = 0;
    for (int i = 0; i < 9; ++i)
        if (optAttention[static_cast<std::size_t>(i)]->Down()) m |= 1 << i;
    return m;
}

// Both panels cover the same rectangle, so one is hidden and the other raised.
void TFmTrigger::OptionenClick() {
    const bool zyklus = cOptZyklus->Down();
    PanelZyklus->setVisible(zyklus);
    PanelAttention->setVisible(!zyklus);
    (zyklus ? PanelZyklus : PanelAttention)->raise();
}

void TFmTrigger::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    OptionenClick();
}

void TFmTrigger::cPbOkClick() {
    if (cOptZyklus->Down()) {
        bool zahl = false;
        // Parsing in 64 bits lets 65536 reach the upper limit check with its own message. Empty
        // text, letters or a number too long even for 64 bits leave zahl false.
        const qlonglong s = cSekunden->text().trimmed().toLongLong(&zahl);
        if (!zahl || s <= 0) {
            fw::MeldungZeigen(Text(54));
            return;
        }
        // The cycle is a 16-bit item: a larger one would be refused after
        // the mask was already cleared.
        if (s > 65535) {
            fw::MeldungZeigen(Text(S_ZyklusZuGross));
            return;
        }
    } else if (Maske() == 0) {
        fw::MeldungZeigen(Text(55));
        return;
    }
    done(1);
}

} // namespace dsfg
