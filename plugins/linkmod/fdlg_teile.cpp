/*
 * Builds the widgets that the dialogs share and holds the logic common to them. The free functions
 * create parts as children of the panel or group box, so Qt deletes them with the dialog.
 * TFmNameArt is a complete dialog made of these parts. TFmRegisterDialog creates nothing itself: a
 * derived class must fill its pointers before zeilen, GetRegisterTyp or adresse is called, and
 * zeilen sets the register limit that adresse applies.
 */
#include "plugins/linkmod/fdlg_teile.h"

#include "framework/ustrings.h"

#include "ModernButtons.h"
#include "NewCtrls.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>

namespace linkmod {

QString T(int n) { return QString::fromStdString(fw::LadeString(n)); }

kit::TModernPanel* PanelAnlegen(QDialog& Dialog, int Breite, int Hoehe) {
    Dialog.setFixedSize(Breite, Hoehe);
    auto* p = new kit::TModernPanel(&Dialog);
    p->setGeometry(0, 0, Breite, Hoehe);
    return p;
}

QLabel* BeschriftungAnlegen(QWidget* Panel, int y, const QString& Text) {
    auto* l = new QLabel(Text, Panel);
    l->setGeometry(16, y, 140, 21);
    return l;
}

QLineEdit* FeldAnlegen(QWidget* Panel, int y, int Breite, const char* Name, const QString& Text,
                       const std::function<void()>& Aenderung) {
    auto* e = new QLineEdit(Text, Panel);
    e->setObjectName(Name);
    e->setGeometry(160, y, Breite, 21);
    // Connected after the initial text is set, so that text does not run Aenderung. Later setText
    // calls from code do, hence the signal blockers in the dialogs. Aenderung must not be empty,
    // since calling an empty std::function throws; a field without a reaction passes a lambda that
    // does nothing.
    QObject::connect(e, &QLineEdit::textChanged, e, [Aenderung] { Aenderung(); });
    return e;
}

QLabel* WarnungAnlegen(QWidget* Panel, const QRect& Ort) {
    auto* l = new QLabel(Panel);
    l->setObjectName("UeberLabel");
    l->setStyleSheet("color: red; font-weight: bold;");
    l->setGeometry(Ort);
    l->hide();
    return l;
}

kit::TModernSpeedBtn* WahlknopfAnlegen(QWidget* Eltern, const QString& Name, int Text, const QRect& Ort) {
    auto* b = new kit::TModernSpeedBtn(Eltern);
    b->setObjectName(Name);
    b->SetTyp(kit::btRadiobutton);
    b->SetGroupIndex(1);
    b->SetCaption(T(Text));
    b->setGeometry(Ort);
    return b;
}

void KnoepfeAnlegen(QWidget* Panel, int y, kit::TModernBitBtn*& Ok, kit::TModernBitBtn*& Abbrechen,
                    kit::TModernBitBtn*& Loeschen) {
    const auto knopf = [&](const char* Name, int Text, int Ergebnis, int x) {
        auto* b = new kit::TModernBitBtn(Panel);
        b->setObjectName(Name);
        b->SetCaption(T(Text));
        b->SetModalResult(Ergebnis);
        b->setGeometry(x, y, 100, 30);
        return b;
    };
    // Cancel and delete give nonzero results too, so a caller has to compare the exact number
    // instead of testing for nonzero.
    Ok = knopf("cPbOk", 102, 1, 40);
    Ok->SetDefault(true);
    Abbrechen = knopf("cPbAbbrechen", 103, 2, 190);
    Abbrechen->SetCancel(true);
    Loeschen = knopf("cPbDelete", 225, 3, 340);
}

TFmNameArt::TFmNameArt(int Breite, int Hoehe, int Titel, int Beschriftung, int Box, std::initializer_list<int> Arten,
                       QWidget* parent)
    : QDialog(parent) {
    Panel = PanelAnlegen(*this, Breite, Hoehe);
    setWindowTitle(T(Titel));
    Label1 = BeschriftungAnlegen(Panel, 16, T(Beschriftung));
    cBezeichnung = FeldAnlegen(Panel, 16, 300, "cBezeichnung", "", [] {});
    cBezeichnung->setMaxLength(24);
    cTyp = new kit::TModernGroupBox(Panel);
    cTyp->setObjectName("cTyp");
    cTyp->setTitle(T(Box));
    cTyp->setGeometry(16, 48, 444, 90);
    // Shares 420 pixels among the kinds and avoids dividing by zero. Three kinds give a step of
    // 140: buttons 135 wide at x 16, 156 and 296, the last ending at 431 inside the 444 wide box.
    const int schritt = Arten.size() > 0 ? 420 / static_cast<int>(Arten.size()) : 420;
    for (int text : Arten) {
        const int i = static_cast<int>(optTyp.size());
        optTyp.push_back(WahlknopfAnlegen(cTyp, QString("optTyp%1").arg(i), text, QRect(16 + schritt * i, 30, schritt - 5, 40)));
    }
    if (!optTyp.empty()) optTyp.front()->SetDown(true);
    KnoepfeAnlegen(Panel, Hoehe - 52, cPbOk, cPbAbbrechen, cPbDelete);
    cPbDelete->hide();
}

int TFmNameArt::Art() const {
    // Written as i + 1 < size because size() - 1 would wrap around to a huge number for an empty
    // list.
    for (std::size_t i = 0; i + 1 < optTyp.size(); ++i)
        if (optTyp[i]->Down()) return static_cast<int>(i);
    return optTyp.empty() ? 0 : static_cast<int>(optTyp.size()) - 1;
}

// A protocol code outside 0 to 4 leaves the visibility and the captions of the DB and register
// rows as they were.
void TFmRegisterDialog::zeilen(int Protokoll, bool Master) {
    Label4->setText(T(53));
    if (Protokoll == 0) {
        Label2->hide();
        cDB_Slave->hide();
        Label3->setText(T(69));
    } else if (Protokoll == 1) {
        Label2->show();
        cDB_Slave->show();
        Label2->setText(T(68));
        Label3->setText(T(69));
    } else if (Protokoll >= 2 && Protokoll <= 4) {
        Label2->setVisible(Master);
        cDB_Slave->setVisible(Master);
        Label2->setText(T(203));
        Label3->setText(T(160));
    }
    // Read by adresse, so zeilen has to run before the first check. Under protocol 1 register 256
    // is refused, under protocol 2 it is accepted.
    maxRegister_ = Protokoll >= 2 ? 65535 : 255;
}

int TFmRegisterDialog::GetRegisterTyp() const {
    // 0 is not the code of any type the dialogs offer, so it cannot be mistaken for a choice.
    return cRegTyp->currentIndex() < 0 ? 0 : cRegTyp->currentData().toInt();
}

bool TFmRegisterDialog::adresse(int& DB, int& Nr) const {
    bool ok1 = false, ok2 = false;
    // toInt reports failure for text such as "1a" and for numbers too large for int. DB and Nr are
    // written even when the result is false, so callers may use them only after true.
    DB = cDB_Slave->text().trimmed().toInt(&ok1);
    Nr = cRegNummer->text().trimmed().toInt(&ok2);
    // The record takes no number beyond these limits: refuse them here.
    return ok1 && ok2 && DB >= 0 && DB <= 255 && Nr >= 0 && Nr <= maxRegister_;
}

} // namespace linkmod
