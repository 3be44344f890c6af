/*
 * Builds and runs the dialog that enters one register range as a first and a last number. The
 * caller picks FuerNeu or FuerBearbeiten, and both end in BB_Change, which also runs from the
 * input fields and decides whether OK is enabled. OnPruefen supplies the conflict check, so it has
 * to be set before those calls for the first result to include it.
 */
#include "plugins/linkmod/fdlg_basisbreite.h"

#include "plugins/linkmod/fdlg_teile.h"

#include "framework/u_hilfe.h"
#include "framework/ustrings.h"

#include "ModernButtons.h"
#include "NewCtrls.h"

#include <QLabel>
#include <QLineEdit>

namespace linkmod {
namespace {

// A register number the records take: 0 to 65535.
bool nummer(const QLineEdit* Feld, int& Wert) {
    bool ok = false;
    // An empty or non-numeric text gives false and 0. The range is not checked here but in
    // BB_Change.
    Wert = Feld->text().trimmed().toInt(&ok);
    return ok;
}

} // namespace

TFmNeueBasisbreite::TFmNeueBasisbreite(QWidget* parent) : QDialog(parent) {
    Panel = PanelAnlegen(*this, 481, 265);
    const auto label = [&](int y, const QString& Text) { return BeschriftungAnlegen(Panel, y, Text); };
    const auto feld = [&](int y, const char* Name) {
        QLineEdit* e = FeldAnlegen(Panel, y, 120, Name, "0", [this] { BB_Change(); });
        e->setMaxLength(5);
        return e;
    };
    cTyp = new kit::TModernGroupBox(Panel);
    cTyp->setTitle(T(216));
    cTyp->setGeometry(16, 12, 448, 70);
    optTyp0 = WahlknopfAnlegen(cTyp, "optTyp0", 218, QRect(16, 24, 120, 36));
    optTyp1 = WahlknopfAnlegen(cTyp, "optTyp1", 219, QRect(150, 24, 120, 36));
    optTyp0->SetDown(true);
    Label2 = label(96, T(203));
    cDB_Slave = feld(96, "cDB_Slave");
    Label3 = label(128, T(160));
    cRegNummer = feld(128, "cRegNummer");
    Label4 = label(160, T(230) + " " + T(160));
    cRegBis = feld(160, "cRegBis");
    UeberLabel = WarnungAnlegen(Panel, QRect(16, 190, 448, 24));
    KnoepfeAnlegen(Panel, 222, cPbOk, cPbAbbrechen, cPbDelete);
    fw::HilfeTasteEinrichten(*this);
}

int TFmNeueBasisbreite::GetBreite() const { return optTyp1->Down() ? 2 : 1; }

// Both ends count: 100 to 149 gives 50. An unreadable field or a reversed range gives 0.
int TFmNeueBasisbreite::GetAnzahl() const {
    int von = 0, bis = 0;
    if (!nummer(cRegNummer, von) || !nummer(cRegBis, bis)) return 0;
    return std::max(0, bis - von + 1);
}

void TFmNeueBasisbreite::FuerNeu(bool MitDB) {
    setWindowTitle(T(228));
    Label2->setVisible(MitDB);
    cDB_Slave->setVisible(MitDB);
    cPbDelete->hide();
    BB_Change();
}

void TFmNeueBasisbreite::FuerBearbeiten(bool MitDB, const std::string& Breite, const std::string& Anzahl,
                                        const std::string& DW, const std::string& DB) {
    setWindowTitle(T(229));
    Label2->setVisible(MitDB);
    cDB_Slave->setVisible(MitDB);
    optTyp0->SetDown(Breite == "1");
    optTyp1->SetDown(Breite != "1");
    {
        // Without the blockers each setText could run BB_Change on a half-filled set of fields;
        // the call at the end checks them once.
        const QSignalBlocker s1(cDB_Slave), s2(cRegNummer), s3(cRegBis);
        cDB_Slave->setText(QString::fromStdString(DB));
        cRegNummer->setText(QString::fromStdString(DW));
        bool ok = false;
        const int anzahl = QString::fromStdString(Anzahl).toInt(&ok);
        const int dw = QString::fromStdString(DW).toInt();
        // Inverse of GetAnzahl: start 100 and count 50 give 149. An unreadable or non-positive
        // count shows the start as the end.
        cRegBis->setText(QString::number(ok && anzahl > 0 ? dw + anzahl - 1 : dw));
    }
    cPbDelete->show();
    BB_Change();
}

void TFmNeueBasisbreite::Sperren() {
    cPbOk->setEnabled(false);
    cPbDelete->setEnabled(false);
    cTyp->setEnabled(false);
    BB_Change();
}

void TFmNeueBasisbreite::felderAn(bool An) {
    for (QLineEdit* f : {cDB_Slave, cRegNummer, cRegBis}) f->setEnabled(An);
}

void TFmNeueBasisbreite::BB_Change() {
    // Start from the refused state, so that each early return below leaves OK disabled and the
    // general warning visible.
    cPbOk->setEnabled(false);
    UeberLabel->setText(T(233));
    UeberLabel->show();
    int db = 0, von = 0, bis = 0;
    // The DB field is parsed even when hidden, so it needs a number there too.
    if (!nummer(cDB_Slave, db) || !nummer(cRegNummer, von) || !nummer(cRegBis, bis)) return;
    // The records take no number beyond 65535: refuse it here.
    for (int n : {db, von, bis})
        if (n < 0 || n > 65535) return;
    if (bis < von) return;
    if (!OnPruefen) {
        cPbOk->setEnabled(true);
        UeberLabel->hide();
        return;
    }
    const TKonflikt k = OnPruefen(db, von, bis);
    UeberLabel->setVisible(k.Art != TKonflikt::Keiner);
    cPbOk->setEnabled(k.Art == TKonflikt::Keiner);
    const auto ueberlappung = [&](int Art) {
        UeberLabel->setText(QString::fromStdString(fw::TextFormatiert(232, {fw::LadeString(Art), k.Bezeichnung})));
        felderAn(true);
    };
    switch (k.Art) {
    case TKonflikt::Basisbreite: ueberlappung(216); break;
    case TKonflikt::Importwert:
    case TKonflikt::Exportwert:
        // A new range has the delete button hidden, an editable one has it enabled; only after
        // Sperren is it shown but disabled. isHidden also answers correctly before the dialog is
        // shown, which isVisible would not.
        if (cPbDelete->isHidden() || cPbDelete->isEnabled()) {
            ueberlappung(k.Art == TKonflikt::Importwert ? 234 : 235);
        } else {
            UeberLabel->setText(T(237));
            // The fields stay locked until a later check reports an overlap through the lambda
            // above.
            felderAn(false);
        }
        break;
    default: break;
    }
}

} // namespace linkmod
