/*
 * Offers the names read for the open file's device and version and hands the chosen one back as
 * text. ArtSetzen picks the kind and Version may be preset, both before the dialog is shown,
 * because showing it fills the list.
 */
#include "host/gui/fKonvertieren.h"

#include "host/gui/Modal.h"
#include "host/core/Katalog.h"
#include "host/core/Meldungen.h"
#include "host/core/Startdaten.h"
#include "host/core/TDatei.h"
#include "host/gui/FensterTexte.h"

#include "ModernButtons.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>

#include <vector>

namespace host {

TFmKonvertieren::TFmKonvertieren(QWidget* parent) : QDialog(parent) {
    BildschirmMitte(*this);
    setObjectName(QStringLiteral("FmKonvertieren"));
    setFixedSize(563, 195);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(8, 8, 441, 18);
    cL = new QListWidget(this);
    cL->setObjectName(QStringLiteral("cL"));
    cL->setGeometry(8, 28, 441, 161);
    cPbOk = new kit::TModernBitBtn(this);
    cPbOk->setObjectName(QStringLiteral("cPbOk"));
    cPbOk->SetDefault(true);
    cPbOk->setGeometry(460, 28, 93, 25);
    // OK gets no modal result of its own, so the handler can keep the dialog open.
    connect(cPbOk, &QPushButton::clicked, this, [this] { cPbOkClick(); });
    cPbAbbrechen = new kit::TModernBitBtn(this);
    cPbAbbrechen->setObjectName(QStringLiteral("cPbAbbrechen"));
    cPbAbbrechen->SetModalResult(2);
    cPbAbbrechen->SetCancel(true);
    cPbAbbrechen->setGeometry(460, 60, 93, 25);
    ArtSetzen(1);
}

// A kind other than 1 and 4 keeps the texts already set; after the constructor these are those of
// kind 1.
void TFmKonvertieren::ArtSetzen(int art) {
    Art = art;
    if (art == 1) {
        setWindowTitle(QText(156));
        Label1->setText(QText(157));
    } else if (art == 4) {
        setWindowTitle(QText(173));
        Label1->setText(QText(157));
    }
    cPbOk->SetCaption(QText(3));
    cPbAbbrechen->SetCaption(QText(29));
}

void TFmKonvertieren::showEvent(QShowEvent* event) {
    setFont(QApplication::font());
    ListeFuellen();
    QDialog::showEvent(event);
}

void TFmKonvertieren::ListeFuellen() {
    cL->clear();
    if (!Datei) return;
    // An empty Version takes the file's and then keeps it, so a later fill does not follow a
    // changed file version.
    if (Version.empty()) Version = Datei->Version;
    std::vector<std::string> liste;
    if (Art == 4) LandSpecsLesen(Datei->Geraet, Version, liste);
    else StandardsLesen(Datei->Geraet, Version, liste);
    for (const std::string& s : liste) cL->addItem(QString::fromStdString(s));
    if (cL->count() > 0) cL->setCurrentRow(0);
}

std::string TFmKonvertieren::Auswahl() const {
    const QListWidgetItem* it = cL->currentItem();
    // The current line need not be selected, so both are checked.
    return it && it->isSelected() ? it->text().toStdString() : std::string();
}

void TFmKonvertieren::cPbOkClick() {
    if (Auswahl().empty()) {
        MeldungZeigen(Text(161), 161);
        return;  // stays open
    }
    done(1);
}

} // namespace host
