/*
 * Lays out the form for one characteristic curve in code and checks its input before it closes
 * with OK. The values stay as text in the public edit fields, where the code that opens the dialog
 * fills and reads them. OK ends with result 1 only after the check in cPbOkClick, Cancel ends with
 * 2 without one. The widgets are children of the dialog or its panel, so Qt deletes them with it.
 */
#include "plugins/convmod/fdlg_kennlinie.h"

#include "plugins/convmod/edition.h"

#include "framework/u_fctools.h"
#include "framework/umeldung.h"
#include "kit/ModernButtons.h"
#include "kit/NewCtrls.h"
#include "platform/decimal.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>

namespace convmod {
namespace {

QString q(int n) { return QString::fromStdString(Text(n)); }

// Without a layout a label keeps its size when its text changes, so it is fitted here; a text set
// later, as for EnhLabel, needs its own adjustSize.
QLabel* label(QWidget* parent, const QString& text, int x, int y) {
    auto* l = new QLabel(text, parent);
    l->move(x, y);
    l->adjustSize();
    return l;
}

QLineEdit* edit(QWidget* parent, const QString& name, int x, int y, int w) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setGeometry(x, y, w, 21);
    return e;
}

kit::TModernBitBtn* knopf(QWidget* parent, const char* name, int text, int top) {
    auto* b = new kit::TModernBitBtn(parent);
    b->setObjectName(name);
    b->SetCaption(q(text));
    b->setGeometry(352, top, 101, 31);
    return b;
}

} // namespace

TFmKennlinie::TFmKennlinie(QWidget* parent) : QDialog(parent) {
    setFixedSize(464, 354);
    Panel1 = new kit::TModernPanel(this);
    Panel1->setGeometry(0, 0, width(), height());
    Label1 = label(Panel1, q(31080), 8, 12);
    cPruefdruck = edit(Panel1, "cPruefdruck", 104, 8, 65);
    EnhLabel = label(Panel1, QString(), 176, 16);
    auto* bevel = new QFrame(Panel1);
    bevel->setFrameShape(QFrame::Box);
    bevel->setGeometry(240, 8, 76, 24);
    FestFlag = label(Panel1, "F", 242, 12);
    EichFlag = label(Panel1, "E", 270, 12);
    BenutzerFlag = label(Panel1, "B", 292, 12);
    // Starts with no flag shown and the panel enabled; the call needs the three flag labels to
    // exist already.
    ZugriffAnzeigen(false, false, false);
    Label4 = label(Panel1, q(31082), 104, 48);
    Label5 = label(Panel1, q(31084), 240, 48);
    // The rows are 24 pixels apart, from 64 for point 1 to 280 for point 10. Captions and object
    // names count from 1, the arrays from 0, so cQ[0] is named cQ1.
    for (int i = 0; i < 10; ++i) {
        const int top = 64 + 24 * i;
        Messpunkt[i] = label(Panel1, QString::fromStdString(fw::TextFormatiert(31081, {i + 1})), 8, top + 4);
        cQ[i] = edit(Panel1, QString("cQ%1").arg(i + 1), 104, top, 121);
        cFehler[i] = edit(Panel1, QString("cFehler%1").arg(i + 1), 240, top, 81);
    }
    cbTo2FR = new kit::TModernSpeedBtn(Panel1);
    cbTo2FR->setObjectName("cbTo2FR");
    cbTo2FR->SetTyp(kit::btCheckbox);
    cbTo2FR->SetAllowAllUp(true);
    cbTo2FR->SetGroupIndex(1);
    cbTo2FR->setEnabled(false);
    cbTo2FR->setGeometry(112, 320, 25, 22);
    lblTo2FR = label(Panel1, q(31088), 144, 322);
    cPbOk = knopf(Panel1, "cPbOk", 31085, 8);
    cPbOk->SetDefault(true);
    // OK gets no modal result, unlike Cancel, because it would then close the dialog without the
    // check.
    QObject::connect(cPbOk, &QPushButton::clicked, this, [this] { cPbOkClick(); });
    cPbAbbrechen = knopf(Panel1, "cPbAbbrechen", 31086, 48);
    cPbAbbrechen->SetCancel(true);
    cPbAbbrechen->SetModalResult(2);
    cPbLoeschen = knopf(Panel1, "cPbLoeschen", 31087, 272);
    QObject::connect(cPbLoeschen, &QPushButton::clicked, this, [this] { cPbLoeschenClick(); });
}

// A fixed curve disables the whole panel, and with it every field and button placed on it; the
// other two flags are display only.
void TFmKennlinie::ZugriffAnzeigen(bool Fest, bool Eich, bool Benutzer) {
    FestFlag->setVisible(Fest);
    EichFlag->setVisible(Eich);
    BenutzerFlag->setVisible(Benutzer);
    Panel1->setEnabled(!Fest);
}

// Closes with 1 only when every field is a number; the first that is not
// keeps the dialog open with the focus on it.
void TFmKennlinie::cPbOkClick() {
    // The order decides which bad field is reported: the test pressure, then the flows from point
    // 10 down to 1, then the deviations from 1 to 10. With cQ1 and cQ10 both wrong, the focus goes
    // to cQ10.
    std::vector<QLineEdit*> felder{cPruefdruck};
    for (int i = 9; i >= 0; --i) felder.push_back(cQ[i]);
    for (int i = 0; i < 10; ++i) felder.push_back(cFehler[i]);
    for (QLineEdit* f : felder) {
        double x = 0;
        // The number itself is discarded; parsing only tests the text, which stays in the field as
        // typed.
        if (!platform::parseReal(fw::DezimaltrennerAnpassen(f->text().toStdString()), x)) {
            if (f->isEnabled() && f->isVisible()) f->setFocus();
            fw::MeldungZeigen(Text(31089));
            return;
        }
    }
    done(1);
}

// Writes "0" instead of emptying the fields, so the cleared points still count as numbers for OK.
// The test pressure stays as it is.
void TFmKennlinie::cPbLoeschenClick() {
    for (int i = 0; i < 10; ++i) {
        cQ[i]->setText("0");
        cFehler[i]->setText("0");
    }
}

} // namespace convmod
