/*
 * Builds a dialog with eight radio buttons, of which only the first, for the parameter list, is
 * visible until Fuellen reveals one for each print kind offered. Button, label and arten_ entry
 * share an index, and slot 0 is the parameter list, so print kind i sits in slot i + 1. After the
 * dialog closes, Gewaehlt and GewaehlteDruckart turn the pressed button back into that index or a
 * pointer.
 */
#include "host/gui/fdruckart.h"

#include "host/gui/Modal.h"
#include "host/gui/FensterTexte.h"

#include "ModernButtons.h"
#include "NewCtrls.h"

#include <QLabel>

namespace host {

TFmDruckart::TFmDruckart(QWidget* parent) : QDialog(parent) {
    BildschirmMitte(*this);
    setObjectName(QStringLiteral("FmDruckart"));
    setFixedSize(390, 243);
    Panel = new kit::TModernPanel(this);
    Panel->setObjectName(QStringLiteral("Panel"));
    Panel->setGeometry(0, 0, 390, 243);
    cDruckart = new kit::TModernGroupBox(Panel);
    cDruckart->setObjectName(QStringLiteral("cDruckart"));
    cDruckart->setGeometry(8, 8, 270, 227);
    for (int i = 0; i < 8; ++i) {
        auto* b = new kit::TModernSpeedBtn(cDruckart);
        b->setObjectName(QStringLiteral("optDruck%1").arg(i + 1));
        b->SetTyp(kit::btRadiobutton);
        // All eight share one group, so pressing one is meant to release the others; Gewaehlt
        // relies on this.
        b->SetGroupIndex(1);
        b->setGeometry(16, 24 + 24 * i, 16, 16);
        auto* l = new QLabel(cDruckart);
        l->setObjectName(QStringLiteral("lblDruck%1").arg(i + 1));
        l->setGeometry(48, 24 + 24 * i, 214, 16);
        b->setVisible(i == 0);
        l->setVisible(i == 0);
        optDruck[static_cast<std::size_t>(i)] = b;
        lblDruck[static_cast<std::size_t>(i)] = l;
    }
    optDruck[0]->SetDown(true);
    cPbOk = new kit::TModernBitBtn(Panel);
    cPbOk->setObjectName(QStringLiteral("cPbOk"));
    cPbOk->setGeometry(292, 16, 88, 28);
    cPbOk->SetDefault(true);
    cPbOk->SetModalResult(1);
    cPbAbbrechen = new kit::TModernBitBtn(Panel);
    cPbAbbrechen->setObjectName(QStringLiteral("cPbAbbrechen"));
    cPbAbbrechen->setGeometry(292, 52, 88, 28);
    cPbAbbrechen->SetCancel(true);
    cPbAbbrechen->SetModalResult(2);

    setWindowTitle(QText(110));
    cDruckart->setTitle(QText(111));
    lblDruck[0]->setText(QText(112));
    cPbOk->SetCaption(QText(3));
    cPbAbbrechen->SetCaption(QText(29));
}

TFmDruckart::~TFmDruckart() = default;

void TFmDruckart::Fuellen(const std::vector<std::pair<std::string, TDruckHelp>>& druckarten) {
    const std::size_t n = std::min<std::size_t>(druckarten.size(), MaxDruckarten);
    for (std::size_t i = 0; i < n; ++i) {
        lblDruck[i + 1]->setText(QString::fromStdString(druckarten[i].first));
        // Stores a pointer into the caller's vector, not a copy. The vector must stay alive and
        // unchanged for as long as GewaehlteDruckart is used.
        arten_[i + 1] = &druckarten[i].second;
        optDruck[i + 1]->setVisible(true);
        lblDruck[i + 1]->setVisible(true);
    }
    optDruck[1]->SetDown(true);
}

int TFmDruckart::Gewaehlt() const {
    // Only the first seven buttons are tested; if none is down, the eighth is taken as chosen.
    // With optDruck[3] down the result is 2, and GewaehlteDruckart then reads arten_[3].
    int i = 7;
    for (int k = 0; k < 7; ++k)
        if (optDruck[static_cast<std::size_t>(k)]->Down()) {
            i = k;
            break;
        }
    return i == 0 ? -1 : i - 1;
}

const TDruckHelp* TFmDruckart::GewaehlteDruckart() const {
    const int i = Gewaehlt();
    return i < 0 ? nullptr : arten_[static_cast<std::size_t>(i) + 1];
}

} // namespace host
