/*
 * Sends synthetic key and mouse events to the tab controls and the string grid and checks what
 * their callbacks recorded. The key tests place the control in a dialog whose two buttons count
 * clicks, so a key that leaks past the control shows up as a click or a lost focus. Showing,
 * activating and focusing must come before the first key. The grid test drags the scroll bar's
 * thumb by pixel positions and looks at the order and the flag of the reported steps.
 */
#include "KitTestApp.h"
#include "ModernButtons.h"
#include "uKivoStringgrid.h"
#include "utabbitbtn.h"
#include "utabcombobox.h"
#include "utabedit.h"

#include <QAbstractItemView>
#include <QDialog>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTest>

#include <gtest/gtest.h>

using namespace kit;

namespace {

// A dialog with a default OK and a cancel button, and a control under test.
struct Dialog {
    // Declared before the buttons because their initialisers take its address; as their parent it
    // also deletes them.
    QDialog dlg;
    TModernBitBtn* ok = new TModernBitBtn(&dlg);
    TModernBitBtn* cancel = new TModernBitBtn(&dlg);
    int okClicks = 0;
    int cancelClicks = 0;

    Dialog()
    {
        ok->SetKind(bkOK);
        ok->SetModalResult(0); // count instead of closing
        cancel->SetKind(bkCancel);
        cancel->SetModalResult(0);
        ok->move(0, 100);
        cancel->move(100, 100);
        // The lambdas hold this, so a Dialog has to stay at the address where it was built.
        QObject::connect(ok, &QPushButton::clicked, [this] { ++okClicks; });
        QObject::connect(cancel, &QPushButton::clicked, [this] { ++cancelClicks; });
    }
    // The order matters: a widget has the keyboard focus only while its window is active, so
    // hasFocus() would stay false if the dialog were not activated.
    void zeigen(QWidget* fokus)
    {
        dlg.show();
        QApplication::setActiveWindow(&dlg);
        fokus->setFocus();
    }
};

} // namespace

TEST(TabEdit, KeepsTabEnterAndEscape)
{
    Dialog d;
    auto* edit = new TTabEdit(&d.dlg);
    std::vector<int> keys;
    // The handler leaves key unchanged, so the edit goes on with its own handling after the call.
    edit->OnKeyDown = [&](QObject*, int& key, Qt::KeyboardModifiers) { keys.push_back(key); };
    d.zeigen(edit);
    ASSERT_TRUE(edit->hasFocus());

    for (Qt::Key k : {Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Return, Qt::Key_Escape, Qt::Key_Down})
        QTest::keyClick(edit, k);
    // The exact list also proves that a key is reported once, although Tab takes the detour
    // through event().
    EXPECT_EQ(keys, (std::vector<int>{Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Return, Qt::Key_Escape,
                                      Qt::Key_Down}));
    EXPECT_TRUE(edit->hasFocus());
    EXPECT_EQ(d.okClicks, 0);
    EXPECT_EQ(d.cancelClicks, 0);
    EXPECT_TRUE(d.dlg.isVisible());

    QTest::keyClicks(edit, "12,5");
    EXPECT_EQ(edit->text(), "12,5"); // still an edit
    // The flags for arrows, Tab and all keys are the bits 1, 2 and 4, which add up to 7.
    EXPECT_EQ(TTabEdit::DialogCode(), 7);
}

TEST(TabEdit, PlainEditLetsTheDialogHaveTheKeys)
{
    // The same dialog with an ordinary edit: Enter and Escape press the buttons.
    Dialog d;
    // This is the counter-check for the test above: the same two keys do move the counters here,
    // so the zeros there mean something.
    auto* edit = new QLineEdit(&d.dlg);
    d.zeigen(edit);
    QTest::keyClick(edit, Qt::Key_Return);
    QTest::keyClick(edit, Qt::Key_Escape);
    EXPECT_EQ(d.okClicks, 1);
    EXPECT_EQ(d.cancelClicks, 1);
}

TEST(TabCombobox, TabArrivesEnterAndEscapeOnlyWhileOpen)
{
    Dialog d;
    auto* combo = new TTabCombobox(&d.dlg);
    combo->addItems({"a", "b", "c"});
    std::vector<int> keys;
    combo->OnKeyDown = [&](QObject*, int& key, Qt::KeyboardModifiers) { keys.push_back(key); };
    d.zeigen(combo);

    QTest::keyClick(combo, Qt::Key_Tab);
    EXPECT_EQ(keys, std::vector<int>{Qt::Key_Tab});
    EXPECT_TRUE(combo->hasFocus());
    // The closed list asks for arrows and Tab, 1 + 2 = 3; the open one adds 4 for all keys.
    EXPECT_EQ(combo->DialogCode(), 3);

    // List closed: Escape goes on to the dialog.
    QTest::keyClick(combo, Qt::Key_Escape);
    EXPECT_EQ(d.cancelClicks, 1);

    combo->showPopup();
    EXPECT_EQ(combo->DialogCode(), 7);
    // The key goes to the view because the open list takes the keyboard. The cancel count stays at
    // the 1 from the earlier Escape, so this one closed the list without reaching the dialog.
    QTest::keyClick(combo->view(), Qt::Key_Escape);
    EXPECT_FALSE(combo->ListeOffen());
    EXPECT_EQ(d.cancelClicks, 1);
}

TEST(TabBitBtn, KeepsAllItsKeys)
{
    Dialog d;
    auto* b = new TTabBitBtn(&d.dlg);
    b->setText("...");
    int clicks = 0;
    QObject::connect(b, &QPushButton::clicked, [&] { ++clicks; });
    std::vector<int> keys;
    b->OnKeyDown = [&](QObject*, int& key, Qt::KeyboardModifiers) { keys.push_back(key); };
    d.zeigen(b);
    for (Qt::Key k : {Qt::Key_Tab, Qt::Key_Return, Qt::Key_Escape, Qt::Key_Left})
        QTest::keyClick(b, k);
    EXPECT_EQ(keys.size(), 4u);
    EXPECT_TRUE(b->hasFocus());
    // One sum covers all three buttons: neither the focused button nor the dialog's two may react
    // to Return or Escape.
    EXPECT_EQ(clicks + d.okClicks + d.cancelClicks, 0);
}

namespace {
// pos is in w's own coordinates. buttons is the state after the event, hence NoButton for a
// release. sendEvent delivers at once, so the effects can be checked right after the call.
void sendMouse(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButtons buttons)
{
    QMouseEvent e(type, QPointF(pos), w->mapToGlobal(QPointF(pos)), Qt::LeftButton, buttons,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// Asks the style where the slider is, in the bar's coordinates. The option is filled by hand
// because the scroll bar's own initStyleOption is protected.
QRect thumb(QScrollBar* bar)
{
    QStyleOptionSlider opt;
    opt.initFrom(bar);
    opt.orientation = bar->orientation();
    opt.minimum = bar->minimum();
    opt.maximum = bar->maximum();
    opt.sliderPosition = bar->sliderPosition();
    opt.sliderValue = bar->value();
    opt.singleStep = bar->singleStep();
    opt.pageStep = bar->pageStep();
    opt.upsideDown = bar->invertedAppearance();
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarSlider, bar);
}
} // namespace

TEST(KivoStringgrid, ScrollingReportsStepsAndTheEnd)
{
    TKivoStringgrid grid(200, 3);
    grid.resize(300, 200);
    grid.show();
    QScrollBar* bar = grid.verticalScrollBar();
    // Without a range there would be no thumb to drag and the rest of the test would prove
    // nothing.
    ASSERT_GT(bar->maximum(), 0);

    std::vector<bool> calls;
    std::vector<int> valueAtCall;
    grid.OnScrolling = [&](bool ende) {
        calls.push_back(ende);
        valueAtCall.push_back(bar->value());
    };

    // Taken once before the press, since the thumb moves away during the drag; the later positions
    // are offsets from this point.
    const QPoint start = thumb(bar).center();
    sendMouse(bar, QEvent::MouseButtonPress, start, Qt::LeftButton);
    for (int dy = 10; dy <= 50; dy += 10)
        sendMouse(bar, QEvent::MouseMove, start + QPoint(0, dy), Qt::LeftButton);
    sendMouse(bar, QEvent::MouseButtonRelease, start + QPoint(0, 50), Qt::NoButton);

    // At least two steps and the closing call. The number of steps is left open because it depends
    // on how pixels map to rows.
    ASSERT_GE(calls.size(), 3u);
    EXPECT_TRUE(calls.back());
    // Writing i + 1 < size() instead of i < size() - 1 keeps the unsigned arithmetic from wrapping
    // on an empty list.
    for (size_t i = 0; i + 1 < calls.size(); ++i)
        EXPECT_FALSE(calls[i]) << i;
    EXPECT_EQ(valueAtCall.front(), 0); // called before the grid moves
    EXPECT_GT(bar->value(), 0);

    // Without a handler the grid scrolls the same way.
    grid.OnScrolling = nullptr;
    // An empty std::function throws when called, so this also covers the grid's test for a missing
    // handler.
    const int before = bar->value();
    bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_GT(bar->value(), before);
}
