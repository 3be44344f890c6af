/*
 * Drives real push and speed buttons with Qt events and compares their properties, signals and
 * grabbed pixels with fixed values. Most tests build their own widgets, act on them through
 * setters, mouse, key or enter and leave events, and then read the result back. Painting tests go
 * through one helper that shows a widget and grabs it, against a parent of known colour or a
 * one-colour theme picture. The last test needs no widget and checks the glyph and text arithmetic
 * alone. The theme picture, the language and the help callback are global, so a test that sets one
 * puts it back before it ends.
 */
#include "KitPaint.h"
#include "KitResources.h"
#include "KitStrings.h"
#include "KitTestApp.h"
#include "ModernButtons.h"
#include "NewCtrls.h"

#include <QDialog>
#include <QEnterEvent>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

using namespace kit;

namespace {

// Sets the global theme picture for one scope. Only one may live at a time: the constructor
// overwrites the pointer without looking at it, and the first destructor to run sets it to null.
struct MitBild {
    explicit MitBild(const QColor& farbe)
    {
        // With one colour everywhere, a test can compare a pixel without knowing how the picture
        // is tiled, shifted or turned.
        QImage img(45, 45, QImage::Format_RGB32);
        img.fill(farbe);
        ModernImage = new TModernImage(img);
    }
    ~MitBild()
    {
        // Setting null matters as much as deleting: later tests expect the plain look, and a
        // widget painted afterwards would otherwise read a dead picture.
        delete ModernImage;
        ModernImage = nullptr;
    }
};

QImage aufnehmen(QWidget& w)
{
    // grab() renders the widget together with its children, so grabbing a parent also shows what a
    // button left unpainted.
    w.show();
    return w.grab().toImage();
}

// A parent of a known colour, so that unpainted pixels can be told apart.
std::unique_ptr<QWidget> hintergrund(const QColor& farbe)
{
    auto w = std::make_unique<QWidget>();
    w->resize(100, 60);
    // Auto fill paints the palette's Window colour, which is why the colour is set through that
    // role.
    w->setAutoFillBackground(true);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, farbe);
    w->setPalette(pal);
    return w;
}

const QColor kMagenta(255, 0, 255);

} // namespace

TEST(BitBtn, KindTable)
{
    struct Row {
        TBitBtnKind kind;
        const char* caption;
        int modalResult;
        bool def, cancel;
        QSize glyph;
    };
    // The glyph size is that of the whole strip. With two images side by side, 36 x 18 means 18 x
    // 18 for each, and the strip of bkAll gives 18 x 19.
    const Row rows[] = {
        {bkOK, "&Ok", 1, true, false, {36, 18}},
        {bkCancel, "&abbrechen", 2, false, true, {36, 18}},
        {bkHelp, "&Hilfe", 0, false, false, {36, 18}},
        {bkYes, "&Ja", 6, true, false, {36, 18}},
        {bkNo, "&Nein", 7, false, true, {36, 18}},
        {bkClose, "&Schliessen", 0, false, false, {36, 18}},
        {bkAbort, "&Abbruch", 3, false, false, {36, 18}},
        {bkRetry, "&wiederholen", 4, false, false, {36, 18}},
        {bkIgnore, "&ignorieren", 5, false, false, {36, 18}},
        {bkAll, "a&lle", 8, false, false, {36, 19}},
    };
    // The same captions in every language.
    for (Language lang : {Language::Deutsch, Language::Englisch}) {
        SetLanguage(lang);
        for (const Row& r : rows) {
            // A fresh button for each row, so that no default, cancel or glyph setting is left
            // over from the kind before.
            TModernBitBtn b;
            b.SetKind(r.kind);
            SCOPED_TRACE(r.caption);
            EXPECT_EQ(b.Kind(), r.kind);
            EXPECT_EQ(b.Caption(), QString::fromUtf8(r.caption));
            EXPECT_EQ(b.ModalResult(), r.modalResult);
            EXPECT_EQ(b.Default(), r.def);
            EXPECT_EQ(b.Cancel(), r.cancel);
            EXPECT_EQ(b.Glyph().size(), r.glyph);
            EXPECT_EQ(b.NumGlyphs(), 2);
        }
    }
    // The language outlasts the test, so it goes back to German for the tests that follow.
    SetLanguage(Language::Deutsch);
}

TEST(BitBtn, KindTurnsCustomWhenItsRowNoLongerHolds)
{
    TModernBitBtn a;
    a.SetKind(bkOK);
    // The row of bkOK has modal result 1, so 2 breaks it. Going back to 1 below makes the row true
    // again, yet the kind is not worked out anew from the properties.
    a.SetModalResult(2);
    EXPECT_EQ(a.Kind(), bkCustom);
    a.SetModalResult(1);
    EXPECT_EQ(a.Kind(), bkCustom); // stays so

    TModernBitBtn b;
    b.SetKind(bkCancel);
    b.SetCaption(QStringLiteral("Zurück")); // a caption does not count
    EXPECT_EQ(b.Kind(), bkCancel);
    // Unlike the caption, the glyph belongs to what defines a kind: the picture of another kind is
    // enough to make it custom.
    b.SetGlyph(KitBitmap("MBOK"));
    EXPECT_EQ(b.Kind(), bkCustom);

    TModernBitBtn c;
    c.SetKind(bkYes);
    c.SetDefault(false);
    EXPECT_EQ(c.Kind(), bkCustom);
}

TEST(BitBtn, ModalResultEndsTheDialog)
{
    QDialog dlg;
    // The dialog owns both buttons and deletes them when it goes out of scope.
    auto* ok = new TModernBitBtn(&dlg);
    ok->SetKind(bkOK);
    auto* ende = new TModernBitBtn(&dlg);
    ende->SetKind(bkCancel);
    ende->move(0, 40);
    // exec() blocks, so the click is queued first and arrives once the dialog's own event loop
    // runs.
    QTimer::singleShot(0, ok, [ok] { QTest::mouseClick(ok, Qt::LeftButton); });
    EXPECT_EQ(dlg.exec(), 1);
    // Escape is sent to the OK button, but the result is 2: the dialog hands the key on to the
    // button marked as cancel.
    QTimer::singleShot(0, ok, [ok] { QTest::keyClick(ok, Qt::Key_Escape); });
    EXPECT_EQ(dlg.exec(), 2);
}

TEST(BitBtn, HelpAndCloseKinds)
{
    int kontext = -1;
    // The callback is global and holds a reference to a local variable, so it must be taken out
    // again before the test returns. The start value -1 shows that no call has come.
    SetHilfeAufruf([&](int k) { kontext = k; });
    QWidget form;
    auto* hilfe = new TModernBitBtn(&form);
    hilfe->SetKind(bkHelp);
    int klicks = 0;
    QObject::connect(hilfe, &QPushButton::clicked, [&] { ++klicks; });
    form.show();

    QTest::mouseClick(hilfe, Qt::LeftButton);
    EXPECT_EQ(klicks, 1); // ordinary button without a help context
    EXPECT_EQ(kontext, -1);

    // The help context is a dynamic property of the form, not of the button, and is looked up at
    // the click: the same button now calls the help.
    form.setProperty("HelpContext", 24);
    QTest::mouseClick(hilfe, Qt::LeftButton);
    EXPECT_EQ(kontext, 24);
    SetHilfeAufruf(nullptr);

    auto* zu = new TModernBitBtn(&form);
    zu->SetKind(bkClose);
    // A child added to a form that is already visible stays hidden until it is shown itself.
    zu->show();
    QTest::mouseClick(zu, Qt::LeftButton);
    // The modal result of bkClose is 0, so the form closes because of the kind and not through a
    // result.
    EXPECT_FALSE(form.isVisible());
}

TEST(BitBtn, KeysReachItsHandlerFirst)
{
    QDialog dlg;
    auto* a = new TModernBitBtn(&dlg);
    auto* b = new TModernBitBtn(&dlg);
    b->move(0, 40);
    std::vector<int> keys;
    bool verbrauchen = true;
    // The key comes by reference: a handler that sets it to 0 uses it up, and neither Tab nor Down
    // then moves the focus. It is noted before it is cleared.
    a->OnKeyDown = [&](QObject*, int& key, Qt::KeyboardModifiers) {
        keys.push_back(key);
        if (verbrauchen)
            key = 0;
    };
    dlg.show();
    // hasFocus() is true only in the active window, so the dialog is made active before the focus
    // is set.
    QApplication::setActiveWindow(&dlg);
    a->setFocus();
    QTest::keyClick(a, Qt::Key_Tab);
    QTest::keyClick(a, Qt::Key_Down);
    EXPECT_EQ(keys, (std::vector<int>{Qt::Key_Tab, Qt::Key_Down}));
    EXPECT_TRUE(a->hasFocus());
    // Left to the dialog, Tab moves on as usual.
    verbrauchen = false;
    QTest::keyClick(a, Qt::Key_Tab);
    EXPECT_TRUE(b->hasFocus());
}

TEST(BitBtn, PaintsWithAndWithoutPicture)
{
    TModernBitBtn b;
    b.resize(113, 31);
    b.SetKind(bkNo); // neither default nor focused: no outer frame
    {
        // The inner scope ends the theme picture before the second grab. The same button then
        // paints its plain face, so the picture is looked up when painting.
        MitBild bild(QColor(0, 128, 128));
        const QImage img = aufnehmen(b);
        EXPECT_EQ(img.pixelColor(5, 15), QColor(0, 128, 128)); // Bild inside two edges
        EXPECT_EQ(img.pixel(0, 0), clBtnHighlight().rgb());
    }
    const QImage plain = aufnehmen(b);
    EXPECT_EQ(plain.pixel(5, 15), clBtnFace().rgb());
}

TEST(SpeedBtn, TypeSetsTheBuiltInPictures)
{
    TModernSpeedBtn b;
    b.SetTyp(btCheckbox);
    EXPECT_EQ(b.Typ(), btCheckbox);
    // Four images of 16 x 16 side by side: 64 / 4 = 16.
    EXPECT_EQ(b.Glyph().size(), QSize(64, 16));
    EXPECT_EQ(b.NumGlyphs(), 4);
    b.SetTyp(btRadiobutton);
    EXPECT_EQ(b.NumGlyphs(), 4);
    b.SetTyp(btButton); // leaves the glyph alone
    EXPECT_EQ(b.Glyph().size(), QSize(64, 16));

    Internal::TButtonGlyph g;
    g.SetGlyph(KitBitmap("CHECKED"));
    EXPECT_NE(g.StateImage(bsUp), g.StateImage(bsDown)); // empty vs checked
    EXPECT_EQ(g.StateImage(bsDown), g.StateImage(bsExclusive));
    // The count comes from width by height: 100 / 20 = 5 is above the limit of four, so the strip
    // counts as one image. A count that is asked for directly is cut to the limit instead, 9 to 4.
    g.SetGlyph(QImage(100, 20, QImage::Format_RGB32)); // 5 images: too many
    EXPECT_EQ(g.NumGlyphs(), 1);
    g.SetNumGlyphs(9);
    EXPECT_EQ(g.NumGlyphs(), 4);
}

TEST(SpeedBtn, DownAndGroups)
{
    QWidget parent;
    // Declared after the parent, the buttons on the stack are destroyed first and leave its child
    // list, so the parent does not delete them again.
    TModernSpeedBtn einzeln(&parent);
    einzeln.SetDown(true);
    EXPECT_FALSE(einzeln.Down()); // no group

    TModernSpeedBtn r1(&parent), r2(&parent), r3(&parent);
    for (TModernSpeedBtn* r : {&r1, &r2, &r3}) {
        r->SetTyp(btRadiobutton);
        r->SetGroupIndex(1);
    }
    r1.SetDown(true);
    // Buttons with the same parent and group index exclude each other: pressing r2 lifts r1.
    r2.SetDown(true);
    EXPECT_FALSE(r1.Down());
    EXPECT_TRUE(r2.Down());
    EXPECT_EQ(r2.State(), bsExclusive);
    r2.SetDown(false); // a down button of a group stays down
    EXPECT_TRUE(r2.Down());

    r3.SetAllowAllUp(true); // the group takes it
    EXPECT_TRUE(r2.AllowAllUp());
    r2.SetDown(false);
    EXPECT_FALSE(r2.Down());
}

TEST(SpeedBtn, MouseClicksToggleCheckBoxesAndChooseRadioButtons)
{
    QWidget parent;
    parent.resize(200, 100);
    auto* chk = new TModernSpeedBtn(&parent);
    chk->SetTyp(btCheckbox);
    chk->SetGroupIndex(5);
    // A check box is a group of one that may be all up. Without this a second click could not lift
    // it.
    chk->SetAllowAllUp(true);
    auto* r1 = new TModernSpeedBtn(&parent);
    auto* r2 = new TModernSpeedBtn(&parent);
    r1->move(40, 0);
    r2->move(80, 0);
    for (auto* r : {r1, r2}) {
        r->SetTyp(btRadiobutton);
        r->SetGroupIndex(1);
    }
    int clicks = 0;
    QObject::connect(chk, &TModernSpeedBtn::clicked, [&] { ++clicks; });
    parent.show();

    QTest::mouseClick(chk, Qt::LeftButton);
    EXPECT_TRUE(chk->Down());
    QTest::mouseClick(chk, Qt::LeftButton);
    EXPECT_FALSE(chk->Down());
    EXPECT_EQ(clicks, 2);

    QTest::mouseClick(r1, Qt::LeftButton);
    // The radio group does not allow all up, so a second click on the chosen button leaves it
    // down.
    QTest::mouseClick(r1, Qt::LeftButton);
    EXPECT_TRUE(r1->Down());
    QTest::mouseClick(r2, Qt::LeftButton);
    EXPECT_TRUE(r2->Down());
    EXPECT_FALSE(r1->Down());

    // Released outside: no click, no change.
    QTest::mousePress(r1, Qt::LeftButton, {}, QPoint(5, 5));
    // Positions are relative to r1, and the release goes to the same button that got the press.
    QTest::mouseRelease(r1, Qt::LeftButton, {}, QPoint(50, 5));
    EXPECT_FALSE(r1->Down());

    chk->setEnabled(false);
    QTest::mouseClick(chk, Qt::LeftButton);
    EXPECT_EQ(clicks, 2);
}

TEST(SpeedBtn, MouseOut)
{
    TModernSpeedBtn b;
    b.SetFlat(true);
    b.show();
    int aus = 0;
    b.OnMouseOut = [&](QObject* sender) {
        EXPECT_EQ(sender, &b);
        ++aus;
    };
    // The events are built by hand and sent directly, so the test does not depend on where a
    // pointer is.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&b, &enter);
    EXPECT_TRUE(b.MouseInControl());
    QApplication::sendEvent(&b, &leave);
    EXPECT_EQ(aus, 1);
    QApplication::sendEvent(&b, &leave); // not inside any more
    EXPECT_EQ(aus, 1);

    QApplication::sendEvent(&b, &enter);
    // Disabled between enter and leave, the button no longer reports the leave.
    b.setEnabled(false);
    QApplication::sendEvent(&b, &leave);
    EXPECT_EQ(aus, 1);
}

TEST(SpeedBtn, FaceEdgeAndDither)
{
    auto parent = hintergrund(kMagenta);
    auto* b = new TModernSpeedBtn(parent.get());
    // The button covers x 10 to 49 and y 10 to 39, so (10, 10) is its corner and (30, 25) its
    // middle.
    b->setGeometry(10, 10, 40, 30);
    b->SetTransparent(false);

    // Flat and up, mouse elsewhere: only glyph and caption.
    b->SetFlat(true);
    QImage img = aufnehmen(*parent);
    EXPECT_EQ(img.pixelColor(10, 10), kMagenta);
    EXPECT_EQ(img.pixelColor(30, 25), kMagenta);

    b->SetFlat(false);
    img = aufnehmen(*parent);
    EXPECT_EQ(img.pixel(10, 10), clBtnHighlight().rgb());
    EXPECT_EQ(img.pixel(30, 25), clBtnFace().rgb());

    // Held down in a group: dither without a picture ...
    b->SetGroupIndex(3);
    b->SetDown(true);
    img = aufnehmen(*parent);
    // In a dither neighbouring pixels differ, while a plain face would give two equal ones.
    EXPECT_NE(img.pixel(30, 25), img.pixel(31, 25));
    // ... the turned picture with one.
    {
        MitBild bild(QColor(0, 128, 128));
        img = aufnehmen(*parent);
        for (int x = 20; x < 40; ++x)
            EXPECT_EQ(img.pixelColor(x, 25), QColor(0, 128, 128)) << x;
    }

    // Transparent on a themed panel: the panel shows through the face.
    MitBild bild(QColor(128, 0, 0));
    TModernPanel panel;
    panel.resize(100, 60);
    // This button keeps its default transparency, whereas the one above was set opaque.
    auto* t = new TModernSpeedBtn(&panel);
    t->setGeometry(10, 10, 40, 30);
    img = aufnehmen(panel);
    EXPECT_EQ(img.pixelColor(30, 25), QColor(128, 0, 0));
    EXPECT_EQ(img.pixel(10, 10), clBtnHighlight().rgb());
}

TEST(SpeedBtn, DisabledDownShowsTheDownImage)
{
    auto parent = hintergrund(kMagenta);
    auto* b = new TModernSpeedBtn(parent.get());
    b->setGeometry(0, 0, 20, 20);
    b->SetFlat(true);
    b->SetTyp(btCheckbox);
    b->SetGroupIndex(1);
    b->SetAllowAllUp(true);
    b->SetDown(true);
    b->setEnabled(false);
    const QImage img = aufnehmen(*parent);

    // The expected pixels come from the same bitmap by way of the glyph class, not from a stored
    // picture.
    Internal::TButtonGlyph g;
    g.SetGlyph(KitBitmap("CHECKED"));
    const QImage down = g.StateImage(bsDown);
    // Glyph centred: (20 - 16 + 1) / 2 = 2.
    int opaque = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            if (qAlpha(down.pixel(x, y)) == 255) {
                // Pixels that are not fully opaque mix with the magenta behind them, so they are
                // left out.
                ++opaque;
                ASSERT_EQ(img.pixel(x + 2, y + 2), down.pixel(x, y)) << x << "," << y;
            }
    // Guards against an empty image, for which the loop would compare nothing and pass.
    EXPECT_GT(opaque, 50);
}

TEST(ButtonGlyph, Layout)
{
    // A margin of -1 centres the pair, and a spacing of -1 shares out the free space.
    struct Case {
        TButtonLayout layout;
        int margin, spacing;
        QPoint glyph;
        QPoint text;
    };
    // Client 100 x 30, glyph 18 x 18, text 40 x 14.
    const Case cases[] = {
        {blGlyphLeft, -1, 4, {19, 6}, {41, 8}},   // pair centred: (100 - 62 + 1) / 2
        {blGlyphLeft, -1, -1, {14, 6}, {46, 8}},  // free space shared in three
        {blGlyphLeft, 5, 4, {5, 6}, {27, 8}},
        {blGlyphLeft, 5, -1, {5, 6}, {41, 8}},    // (100 - 23 - 40) / 2 = 18
        {blGlyphRight, -1, 4, {63, 6}, {19, 8}},
        {blGlyphTop, 2, 0, {41, 2}, {30, 20}},
    };
    for (const Case& c : cases) {
        QPoint g;
        QRect t;
        Internal::TButtonGlyph::CalcLayout(QRect(0, 0, 100, 30), QSize(18, 18), QSize(40, 14), c.layout,
                                           c.margin, c.spacing, g, t);
        EXPECT_EQ(g, c.glyph) << c.layout << " " << c.margin << " " << c.spacing;
        EXPECT_EQ(t.topLeft(), c.text) << c.layout << " " << c.margin << " " << c.spacing;
    }
}
