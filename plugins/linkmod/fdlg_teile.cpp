#include "plugins/linkmod/fdlg_teile.h"

#include "framework/ustrings.h"

#include "ModernButtons.h"
#include "NewCtrls.h"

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
    Ok = knopf("cPbOk", 102, 1, 40);
    Ok->SetDefault(true);
    Abbrechen = knopf("cPbAbbrechen", 103, 2, 190);
    Abbrechen->SetCancel(true);
    Loeschen = knopf("cPbDelete", 225, 3, 340);
}

} // namespace linkmod
