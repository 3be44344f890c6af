/*
 * Builds a fixed-size about box with a picture, program name and version on the left, and a
 * description with a rights notice on the right. The constructor places the widgets and sets the
 * constant texts; the caller then supplies name, version and years through the setters before
 * showing it. The widgets are children of the panel, and Qt deletes them with the dialog.
 */
#include "host/gui/Finfo.h"

#include "host/gui/Modal.h"
#include "host/gui/FensterTexte.h"

#include "ModernButtons.h"
#include "NewCtrls.h"

#include <QFrame>
#include <QLabel>

namespace host {
namespace {

// The frame belongs to its parent, so callers may drop the returned pointer.
QFrame* Rahmen(QWidget* eltern, const QRect& r) {
    auto* f = new QFrame(eltern);
    f->setFrameShape(QFrame::Box);
    f->setFrameShadow(QFrame::Sunken);
    f->setGeometry(r);
    return f;
}

// A size in pixels rather than points keeps the text in step with the fixed pixel geometry of the
// labels.
QFont Arial(int pixel, bool fett) {
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(pixel);
    f.setBold(fett);
    return f;
}

} // namespace

TFmInfo::TFmInfo(QWidget* parent) : QDialog(parent) {
    BildschirmMitte(*this);
    setObjectName(QStringLiteral("FmInfo"));
    // CustomizeWindowHint turns off the default title bar buttons, leaving the bar with the title
    // alone.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(457, 253);
    Panel1 = new kit::TModernPanel(this);
    Panel1->SetBevelOuter(kit::bvLowered);
    Panel1->setGeometry(0, 0, 457, 253);
    Rahmen(Panel1, QRect(8, 8, 189, 193));
    Rahmen(Panel1, QRect(192, 8, 257, 193));
    Image1 = new QLabel(Panel1);
    // The picture is scaled to exactly this size further down, without keeping its proportions. It
    // is read once, so a picture changed later does not reach an existing box.
    Image1->setGeometry(21, 20, 163, 87);
    Image1->setAlignment(Qt::AlignCenter);
    ProgNameLabel = new QLabel(Panel1);
    ProgNameLabel->setObjectName(QStringLiteral("ProgNameLabel"));
    ProgNameLabel->setGeometry(10, 115, 185, 36);
    VersNameLabel = new QLabel(Panel1);
    VersNameLabel->setObjectName(QStringLiteral("VersNameLabel"));
    VersNameLabel->setGeometry(10, 155, 185, 36);
    for (QLabel* l : {ProgNameLabel, VersNameLabel}) {
        l->setAlignment(Qt::AlignCenter);
        l->setFont(Arial(21, true));
    }
    // Inside this class the name Text means this label and hides the free function Text of the
    // namespace.
    Text = new QLabel(Panel1);
    Text->setObjectName(QStringLiteral("Text"));
    Text->setGeometry(193, 12, 256, 141);
    Hinweis = new QLabel(Panel1);
    Hinweis->setObjectName(QStringLiteral("Hinweis"));
    Hinweis->setGeometry(193, 155, 256, 40);
    for (QLabel* l : {Text, Hinweis}) {
        l->setFont(Arial(13, false));
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignCenter);
    }
    InfoOK = new kit::TModernBitBtn(Panel1);
    InfoOK->setObjectName(QStringLiteral("InfoOK"));
    InfoOK->setGeometry(176, 212, 105, 33);
    // The one button serves as both default and cancel button, so either way of closing gives
    // result 1.
    InfoOK->SetDefault(true);
    InfoOK->SetCancel(true);
    InfoOK->SetModalResult(1);
    setWindowTitle(QText(12202));
    InfoOK->SetCaption(QText(12203));
    Text->setText(QText(12204));
    // The program's picture: the theme picture when there is one.
    if (kit::ModernImage && !kit::ModernImage->OhneBild())
        Image1->setPixmap(QPixmap::fromImage(kit::ModernImage->Bild()).scaled(163, 87));
}

void TFmInfo::ProgrammnameSetzen(const QString& text) { ProgNameLabel->setText(text); }
void TFmInfo::VersionSetzen(const QString& text) { VersNameLabel->setText(text); }
void TFmInfo::HinweisSetzen(const QString& jahre) {
    Hinweis->setText(QString::fromStdString(TextFormat(12201, {jahre.toStdString()})));
}

void TFmInfo::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Starts from the button's current font and changes the weight alone, so family and size stay
    // as they are. Repeated showing gives the same result.
    QFont f = InfoOK->font();
    f.setBold(true);
    InfoOK->setFont(f);
}

} // namespace host
