/*
 * Builds a window that shows the kit's controls in typical and disabled states, and composes a
 * picture of it together with four message boxes. TKitDemo places everything at fixed coordinates
 * in its constructor; the theme picture must be in ModernImage before that, because the grid takes
 * its colours from it there. Bildschirmfoto creates its own demo window, grabs it, has dialogBild
 * build and grab one dialog after the other, and then draws the results into one image. Both need
 * a running QApplication.
 */
#include "KitDemo.h"

#include "FmModernDlg.h"
#include "ModernButtons.h"
#include "ModernMenu.h"
#include "NewCtrls.h"
#include "uKivoStringgrid.h"
#include "utabcombobox.h"
#include "utabedit.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>

#include <memory>

namespace kit::demo {

QImage ThemenBild()
{
    // The size equals TModernImage::Groesse, so the holder takes the gradient over without
    // changing its scale.
    QImage img(45, 45, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient g(0, 0, 45, 45);
    g.setColorAt(0, QColor(236, 240, 248));
    g.setColorAt(1, QColor(150, 166, 196));
    p.fillRect(img.rect(), g);
    return img;
}

namespace {

QLabel* label(const QString& text, QWidget* parent, int x, int y)
{
    auto* l = new QLabel(text, parent);
    // Only the position is set. Qt gives a child widget without an explicit size its size hint
    // when it is first shown.
    l->move(x, y);
    return l;
}

// Differs from its base only in the context menu, which shows a checked, a plain and a disabled
// entry with a separator.
class DemoPanel : public TModernPanel
{
public:
    using TModernPanel::TModernPanel;

protected:
    void contextMenuEvent(QContextMenuEvent* event) override
    {
        auto* menu = new TModernPopupMenu(this);
        // Each right click creates a new menu. Without this attribute the closed menus would pile
        // up as children of the panel until the window goes.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->addAction(QStringLiteral("&Normal"))->setCheckable(true);
        // Refers to the entry just added, so it has to stay ahead of the next addAction.
        menu->actions().constLast()->setChecked(true);
        menu->addAction(QStringLiteral("&Erweitert"));
        menu->addSeparator();
        menu->addAction(QStringLiteral("&Trivalux"))->setEnabled(false);
        menu->Popup(event->globalPos().x(), event->globalPos().y());
    }
};

} // namespace

TKitDemo::TKitDemo(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Kit-Demo"));
    // All children have absolute positions and the panel takes the window's rectangle just once,
    // so the window must not be resized.
    setFixedSize(760, 470);

    auto* panel = new DemoPanel(this);
    panel->setGeometry(rect());
    panel->SetBevelOuter(bvNone);

    // Speed buttons as radio buttons, check boxes and tool buttons.
    auto* gruppe = new TModernGroupBox(QStringLiteral("Druckart"), panel);
    // Leaves the box unfilled, so the theme picture of the panel below shows through.
    gruppe->SetTransparent(true);
    gruppe->setGeometry(8, 8, 230, 150);
    // The three share group 1 and the first starts pressed. Rows are 24 apart, at y 24, 48 and 72,
    // with each label 3 lower than its button.
    for (int i = 0; i < 3; ++i) {
        auto* opt = new TModernSpeedBtn(gruppe);
        opt->SetTyp(btRadiobutton);
        opt->SetGroupIndex(1);
        opt->SetFlat(true);
        opt->setGeometry(16, 24 + i * 24, 20, 20);
        if (i == 0)
            opt->SetDown(true);
        label(QStringLiteral("Option %1").arg(i + 1), gruppe, 40, 27 + i * 24);
    }
    for (int i = 0; i < 2; ++i) {
        auto* chk = new TModernSpeedBtn(gruppe);
        chk->SetTyp(btCheckbox);
        // Each check box has a group of its own, 10 and 11, while the radio buttons above share
        // one. The first is down and enabled, the second up and disabled.
        chk->SetGroupIndex(10 + i);
        chk->SetAllowAllUp(true);
        chk->SetFlat(true);
        chk->setGeometry(130, 24 + i * 24, 20, 20);
        chk->SetDown(i == 0);
        if (i == 1)
            chk->setEnabled(false);
        label(i == 0 ? QStringLiteral("Fest") : QStringLiteral("Gesperrt"), gruppe, 154, 27 + i * 24);
    }
    const char* tools[] = {"-", "o", "+"};
    for (int i = 0; i < 3; ++i) {
        auto* b = new TModernSpeedBtn(gruppe);
        b->SetCaption(QString::fromLatin1(tools[i]));
        b->SetGroupIndex(2);
        // Width 23 at a step of 25 leaves gaps of 2: the buttons stand at x 16, 41 and 66.
        b->setGeometry(16 + i * 25, 110, 23, 22);
        if (i == 1)
            b->SetDown(true);
    }

    // Bitmap buttons of every kind.
    const TBitBtnKind kinds[] = {bkOK, bkCancel, bkHelp, bkYes, bkNo, bkClose, bkAbort, bkRetry, bkIgnore, bkAll};
    // The bound must match the length of kinds. Four buttons go in a row: i = 5 is column 1, row
    // 1, at x 376 and y 50. The third row ends at y 119, above the panel that starts at 130.
    for (int i = 0; i < 10; ++i) {
        auto* b = new TModernBitBtn(panel);
        b->SetKind(kinds[i]);
        b->setGeometry(250 + (i % 4) * 126, 12 + (i / 4) * 38, 118, 31);
        if (kinds[i] == bkIgnore)
            b->setEnabled(false);
    }

    // Panel with a themed border, page control with owner-drawn tabs.
    auto* rahmen = new TModernPanel(panel);
    rahmen->setGeometry(250, 130, 240, 44);
    // A border wider than 0 makes the panel draw the picture in its border too; the lowered inner
    // bevel then gives the face the turned picture, so the two stand apart.
    rahmen->SetBorderWidth(4);
    rahmen->SetBevelInner(bvLowered);
    rahmen->SetCaption(QStringLiteral("Panel mit Rand"));

    auto* seiten = new TModernPageControl(panel);
    // Neither images nor OnDrawTab are set, so the kit's DrawTab writes the tab texts itself.
    seiten->SetOwnerDraw(true);
    seiten->setGeometry(500, 130, 250, 130);
    seiten->addTab(new QWidget, QStringLiteral("&Anzeige"));
    auto* seite2 = new QWidget;
    seiten->addTab(seite2, QStringLiteral("&Pfade"));
    // widget(0) exists only once the first page has been added, so the fields must come after
    // addTab.
    auto* feld = new TTabEdit(seiten->widget(0));
    feld->setGeometry(10, 12, 160, 24);
    feld->setText(QStringLiteral("TTabEdit"));
    auto* auswahl = new TTabCombobox(seiten->widget(0));
    auswahl->setGeometry(10, 44, 160, 24);
    auswahl->addItems({QStringLiteral("TTabCombobox"), QStringLiteral("Zweiter Wert")});

    // The grid of the parameter editor.
    auto* grid = new TKivoStringgrid(12, 3, panel);
    grid->setGeometry(8, 180, 482, 180);
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    // The table takes ownership of the items. Row r = 3 reads "Parameter 4" and "30"; the third
    // column stays without items.
    for (int r = 0; r < 12; ++r) {
        grid->setItem(r, 0, new QTableWidgetItem(QStringLiteral("Parameter %1").arg(r + 1)));
        grid->setItem(r, 1, new QTableWidgetItem(QString::number(r * 10)));
    }
    // The colours are copied into the palette once, so unlike the kit's painted controls the grid
    // does not follow a later change of the picture. Without a holder it keeps its normal palette.
    if (ModernImage) {
        QPalette pal = grid->palette();
        pal.setColor(QPalette::Base, ModernImage->GetGrundfarbe());
        pal.setColor(QPalette::AlternateBase, ModernImage->GetMittelfarbe());
        grid->setPalette(pal);
        grid->setAlternatingRowColors(true);
    }

    // One button per message kind.
    struct Zeigen {
        const char* text;
        std::function<void()> act;
    };
    const Zeigen zeigen[] = {
        {"InfoZeigen", [] { InfoZeigen(QStringLiteral("Die Parametrierung wurde gespeichert.")); }},
        {"MeldungZeigen", [] { MeldungZeigen(QStringLiteral("Datei nicht gefunden."), 0, true); }},
        {"FrageZeigen", [] { FrageZeigen(QStringLiteral("Änderungen speichern?"), 0, true, true); }},
        {"WiederholenZeigen", [] { WiederholenZeigen(QStringLiteral("Keine Verbindung.")); }},
        {"nicht modal", [] { MeldungZeigenNichtModal(QStringLiteral("Nicht modale Meldung")); }},
    };
    // Five buttons at a step of 34 start at y 280, 314, 348, 382 and 416; the last ends at 444,
    // inside the height of 470.
    int y = 280;
    for (const Zeigen& z : zeigen) {
        auto* b = new TModernBitBtn(panel);
        b->SetCaption(QString::fromLatin1(z.text));
        b->setGeometry(500, y, 160, 28);
        // connect keeps its own copy of the function, so the button still works after the local
        // array is gone.
        connect(b, &QPushButton::clicked, this, z.act);
        y += 34;
    }
}

namespace {
// The builder hands the new dialog back through its reference parameter. If it answers false, the
// result is a null image, which adds no height of its own to the composed picture.
QImage dialogBild(const std::function<bool(TModernMsgDlg*&)>& builder, int bild)
{
    TModernMsgDlg* raw = nullptr;
    if (!builder(raw))
        return QImage();
    // Takes ownership at once, so the dialog is deleted when the function returns.
    std::unique_ptr<TModernMsgDlg> dlg(raw);
    dlg->BildLaden(bild);
    dlg->show();
    // Lets pending events, such as those from showing the dialog, be handled before it is grabbed.
    QCoreApplication::processEvents();
    QImage img = dlg->grab().toImage();
    dlg->hide();
    return img;
}
} // namespace

QImage Bildschirmfoto()
{
    TKitDemo demo;
    demo.show();
    QCoreApplication::processEvents();
    const QImage fenster = demo.grab().toImage();

    // The entries are evaluated in order, and each dialog is deleted before the next one is built.
    const QImage boxen[] = {
        dialogBild([](TModernMsgDlg*& d) {
            return MeldungsDialogVorbereiten(QStringLiteral("Information: InfoZeigen"), 0, d, false);
        }, 11000),
        dialogBild([](TModernMsgDlg*& d) {
            return MeldungsDialogVorbereiten(QStringLiteral("Meldung mit Abbrechen"), 0, d, true);
        }, 11001),
        dialogBild([](TModernMsgDlg*& d) {
            return FrageDialogVorbereiten(
                QStringLiteral("Frage mit allen vier Schaltflächen. Ein längerer Text bricht um und "
                               "lässt den Dialog nach unten wachsen, die Schaltflächen bleiben am "
                               "unteren Rand des Dialogs stehen."),
                0, true, true, d);
        }, 11002),
        dialogBild([](TModernMsgDlg*& d) {
            return WiederholenDialogVorbereiten(QStringLiteral("Wiederholen oder abbrechen?"), 0, d);
        }, 11001),
    };

    // Adds a gap of 8 after each box, the last included. Boxes of 100, 100, 150 and 100 need 482,
    // which exceeds the window's 470 and so sets the height of the picture.
    int boxenHoehe = 0;
    for (const QImage& b : boxen)
        boxenHoehe += b.height() + 8;
    const int breite = fenster.width() + 8 + TModernMsgDlg::DesignWidth;
    QImage foto(breite, qMax(fenster.height(), boxenHoehe), QImage::Format_RGB32);
    // A new QImage has undefined pixels; the fill gives a plain ground to the gaps and to the
    // space beneath the shorter column.
    foto.fill(QColor(64, 64, 64));
    QPainter p(&foto);
    p.drawImage(0, 0, fenster);
    int y = 0;
    for (const QImage& b : boxen) {
        p.drawImage(fenster.width() + 8, y, b);
        // Must advance exactly as in the height loop above, or the last box would be cut off.
        y += b.height() + 8;
    }
    return foto;
}

} // namespace kit::demo
