/*
 * Puts a themed menu bar in the place of a main window's own menu bar and checks its heights,
 * buttons, child window buttons and mirrored window menu. A fixture builds a frame with two child
 * windows, and the tests attach the themed bar to it through SetMenu. Whether the bar takes over
 * depends on the global theme picture, so a test that wants it shown sets the picture first. The
 * last test opens a themed popup menu on its own.
 */
#include "KitTestApp.h"
#include "ModernMenu.h"
#include "NewCtrls.h"

#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

using namespace kit;

namespace {

// The picture must exist before SetMenu is called and outlive the widgets that paint with it, so
// tests declare it ahead of the frame.
struct MitBild {
    MitBild()
    {
        QImage img(45, 45, QImage::Format_RGB32);
        img.fill(QColor(200, 210, 230));
        ModernImage = new TModernImage(img);
    }
    ~MitBild()
    {
        delete ModernImage;
        ModernImage = nullptr;
    }
};

// A frame window with a file menu, a window menu (two fixed entries), a
// hidden mirror entry of group 255 and two child windows.
struct Rahmen {
    // The one member held by value. The raw pointers below belong to it through Qt's parent chain
    // and go when it is destroyed.
    QMainWindow main;
    QMdiArea* area = new QMdiArea;
    QMenu* datei;
    QMenu* fenster;
    QAction* nebeneinander;
    QAction* spiegel;
    QMdiSubWindow* kind1;
    QMdiSubWindow* kind2;
    TModernMenu* bar;

    Rahmen()
    {
        main.resize(600, 400);
        main.setCentralWidget(area);
        datei = main.menuBar()->addMenu(QStringLiteral("&Datei"));
        datei->addAction(QStringLiteral("&Speichern"));
        fenster = main.menuBar()->addMenu(QStringLiteral("&Fenster"));
        fenster->addAction(QStringLiteral("&Standard"));
        nebeneinander = fenster->addAction(QStringLiteral("&Nebeneinander"));
        spiegel = main.menuBar()->addAction(QStringLiteral("&Fenster"));
        // The property marks this entry as the mirror. It starts without a menu and hidden; its
        // menu is read only after the bar is attached.
        spiegel->setProperty("GroupIndex", SpiegelGruppe);
        spiegel->setVisible(false);
        kind1 = area->addSubWindow(new QWidget);
        kind1->setWindowTitle(QStringLiteral("Modul 1"));
        kind2 = area->addSubWindow(new QWidget);
        kind2->setWindowTitle(QStringLiteral("Modul 2"));
        bar = new TModernMenu(&main);
        bar->resize(600, 20);
        main.show();
        kind1->show();
        kind2->show();
        // Makes the second child the active one, which decides the checked entry in the mirror.
        area->setActiveSubWindow(kind2);
    }
};

} // namespace

TEST(ModernMenu, HeightsFromTheMenuFont)
{
    struct Case {
        int text, bar, button;
    };
    // From 11 up these rows give text + 6 for the bar and text + 2 for the button, as in 14 to 20
    // and 16. A text height of 10 gives the same as 11.
    for (const Case& c : {Case{10, 17, 13}, Case{11, 17, 13}, Case{12, 18, 14}, Case{14, 20, 16}}) {
        const TModernMenu::Masse m = TModernMenu::SchriftMasse(c.text);
        EXPECT_EQ(m.Balken, c.bar) << c.text;
        EXPECT_EQ(m.Knopf, c.button) << c.text;
    }
}

TEST(ModernMenu, UnattachedOrWithoutPictureNothingHappens)
{
    Rahmen r;
    r.bar->ButtonsAufbauen(nullptr);
    EXPECT_TRUE(r.bar->ToolButtons().isEmpty());
    // No theme picture is set here, so attaching leaves the themed bar hidden and the ordinary one
    // in use.
    r.bar->SetMenu(r.main.menuBar(), r.fenster);
    EXPECT_TRUE(r.bar->isHidden());
    EXPECT_TRUE(r.bar->ToolButtons().isEmpty());
    EXPECT_FALSE(r.main.menuBar()->isHidden());
}

TEST(ModernMenu, ButtonsWindowButtonsAndMirror)
{
    MitBild bild;
    Rahmen r;
    r.bar->SetMenu(r.main.menuBar(), r.fenster);
    EXPECT_FALSE(r.bar->isHidden());
    EXPECT_TRUE(r.main.menuBar()->isHidden());

    const auto buttons = r.bar->ToolButtons();
    // Two buttons from three top level entries: the mirror stands in for the window menu and is
    // not added to it.
    ASSERT_EQ(buttons.size(), 2);
    EXPECT_EQ(buttons[0]->text(), "&Datei");
    EXPECT_EQ(buttons[1]->menu(), r.spiegel->menu()); // the window menu's place

    // Normal child: no window buttons; maximized: at the right end.
    r.bar->ButtonsAufbauen(r.kind2);
    EXPECT_TRUE(r.bar->MinimierenBtn->isHidden());
    r.kind2->showMaximized();
    // The buttons are built again after the change of state, this time for a maximized child.
    r.bar->ButtonsAufbauen(r.kind2);
    ASSERT_FALSE(r.bar->MinimierenBtn->isHidden());
    // Mapped into the bar's coordinates, so the comparison holds whatever parent the buttons have.
    const QPoint minimieren = r.bar->MinimierenBtn->mapTo(r.bar, QPoint());
    const QPoint wieder = r.bar->WiederherstellenBtn->mapTo(r.bar, QPoint());
    const QPoint schliessen = r.bar->SchliessenBtn->mapTo(r.bar, QPoint());
    EXPECT_LT(minimieren.x(), wieder.x());
    EXPECT_LT(wieder.x(), schliessen.x());
    EXPECT_EQ(schliessen.x() + r.bar->SchliessenBtn->width(), r.bar->width());
    EXPECT_EQ(r.bar->SchliessenBtn->width(), r.bar->SchliessenBtn->height());
    r.bar->WiederherstellenBtn->click();
    EXPECT_FALSE(r.kind2->isMaximized());

    // The mirror: fixed entries, separator, one entry per child window.
    const auto eintraege = r.spiegel->menu()->actions();
    ASSERT_EQ(eintraege.size(), 5);
    EXPECT_EQ(eintraege[0]->text(), "&Standard");
    EXPECT_EQ(eintraege[1]->text(), "&Nebeneinander");
    EXPECT_TRUE(eintraege[2]->isSeparator());
    EXPECT_EQ(eintraege[3]->text(), "&1 Modul 1");
    EXPECT_EQ(eintraege[4]->text(), "&2 Modul 2");
    EXPECT_TRUE(eintraege[4]->isChecked());
    // The data is not the number in the caption: the active child is labelled 2 but carries 0.
    EXPECT_EQ(eintraege[4]->data().toInt(), 0);

    int fest = 0;
    QObject::connect(r.nebeneinander, &QAction::triggered, [&] { ++fest; });
    // A fixed entry of the mirror passes its trigger on to the original action.
    eintraege[1]->trigger();
    EXPECT_EQ(fest, 1);
    eintraege[4]->trigger(); // the active one: nothing
    EXPECT_EQ(r.area->activeSubWindow(), r.kind2);
    eintraege[3]->trigger();
    EXPECT_EQ(r.area->activeSubWindow(), r.kind1);

    // Detaching undoes the swap: the themed bar hides and the window's own menu bar returns.
    r.bar->SetMenu(nullptr);
    EXPECT_TRUE(r.bar->isHidden());
    EXPECT_FALSE(r.main.menuBar()->isHidden());
}

TEST(ModernPopupMenu, SeparatorIsFourPixelsHigh)
{
    MitBild bild;
    TModernPopupMenu menu;
    QAction* a = menu.addAction(QStringLiteral("&Normal"));
    QAction* sep = menu.addSeparator();
    menu.addAction(QStringLiteral("&Erweitert"))->setEnabled(false);
    // Popup returns while the menu is still open, so the geometry can be read here and the menu
    // has to be closed at the end.
    menu.Popup(10, 10);
    EXPECT_EQ(menu.actionGeometry(sep).height(), 4);
    EXPECT_GT(menu.actionGeometry(a).height(), 4);
    EXPECT_FALSE(menu.grab().isNull());
    menu.close();
}
