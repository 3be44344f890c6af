/*
 * Builds a fixed-size dialog with a name field and a choice of target versions. The constructor
 * does nearly all the work: it reads the versions for the device of the current Datei and
 * preselects the file's own one, so Datei must be set beforehand for the choice to hold anything.
 * Version() returns the choice, while the name is read straight from cBezeichnung.
 */
#include "host/gui/fSpeichernStandard.h"

#include "host/gui/Modal.h"
#include "host/core/Katalog.h"
#include "host/core/Meldungen.h"
#include "host/core/Startdaten.h"
#include "host/core/TDatei.h"
#include "host/gui/FensterTexte.h"

#include "ModernButtons.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <vector>

namespace host {

TFmSpeichernStandard::TFmSpeichernStandard(QWidget* parent) : QDialog(parent) {
    BildschirmMitte(*this);
    setObjectName(QStringLiteral("FmSpeichernStandard"));
    setFixedSize(421, 128);
    setWindowTitle(QText(35));
    setFont(QApplication::font());
    Label1 = new QLabel(QText(36), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(8, 12, 257, 18);
    cBezeichnung = new QLineEdit(this);
    cBezeichnung->setObjectName(QStringLiteral("cBezeichnung"));
    cBezeichnung->setGeometry(8, 32, 257, 24);
    cBezeichnung->setMaxLength(25);
    Label2 = new QLabel(QText(103), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(8, 68, 257, 18);
    cLVersion = new QComboBox(this);
    cLVersion->setObjectName(QStringLiteral("cLVersion"));
    cLVersion->setGeometry(8, 88, 257, 24);
    cPbOk = new kit::TModernBitBtn(this);
    cPbOk->setObjectName(QStringLiteral("cPbOk"));
    cPbOk->SetCaption(QText(3));
    cPbOk->SetModalResult(1);
    cPbOk->SetDefault(true);
    cPbOk->setGeometry(312, 32, 97, 25);
    cPbAbbrechen = new kit::TModernBitBtn(this);
    cPbAbbrechen->setObjectName(QStringLiteral("cPbAbbrechen"));
    cPbAbbrechen->SetCaption(QText(29));
    cPbAbbrechen->SetModalResult(2);
    cPbAbbrechen->SetCancel(true);
    cPbAbbrechen->setGeometry(312, 64, 97, 25);

    std::vector<std::string> versionen;
    if (Datei) {
        // A failed read is reported but does not stop the dialog; whatever versionen holds by then
        // is still offered.
        try {
            VersionenLesen(Datei->Geraet, Datei->Version, versionen);
        } catch (const std::exception& x) {
            MeldungZeigen(x.what());
        }
    }
    // The index is taken before the item is added, so count() is the position the item will get:
    // with 1.0, 1.1, 1.2 and a file at 1.1, wahl becomes 1.
    int wahl = -1;
    for (const std::string& v : versionen) {
        if (Datei && v == Datei->Version) wahl = cLVersion->count();
        cLVersion->addItem(QString::fromStdString(v));
    }
    // A combo box selects its first item by itself when filled. Setting -1 undoes that, so an
    // unknown file version leaves no selection and Version() returns an empty string.
    cLVersion->setCurrentIndex(wahl);
}

void TFmSpeichernStandard::showEvent(QShowEvent* event) {
    setFont(QApplication::font());
    QDialog::showEvent(event);
}

std::string TFmSpeichernStandard::Version() const {
    return cLVersion->currentIndex() < 0 ? std::string() : cLVersion->currentText().toStdString();
}

} // namespace host
