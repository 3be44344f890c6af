/*
 * Renders the themed controls into images and compares single pixels with the colours of small
 * made-up pictures, after first checking the picture holder's own scaling, turning and colour
 * mixing. The controls take their picture from the global ModernImage, which a test sets through a
 * scoped helper and which is null again afterwards. The tests of plain painting rely on that null,
 * so a holder must not outlive its test. Pictures with plain halves or squares make the expected
 * colour at a pixel easy to work out.
 */
#include "KitPaint.h"
#include "KitTestApp.h"
#include "NewCtrls.h"

#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace kit;

namespace {

const QColor kRot(255, 0, 0);
const QColor kBlau(0, 0, 255);
const QColor kGruen(0, 160, 0);
const QColor kGelb(255, 255, 0);

// Left half red, right half blue, at 90 x 90: after scaling, the left
// columns of Bild are red and the half-turned copy is blue there.
QImage halbBild(const QColor& links = kRot, const QColor& rechts = kBlau)
{
    QImage img(90, 90, QImage::Format_RGB32);
    img.fill(rechts);
    // The temporary painter ends with this statement, so the image is finished before it is
    // returned.
    QPainter(&img).fillRect(0, 0, 45, 90, links);
    return img;
}

// Installs a holder for one test.
struct MitBild {
    // Takes over the global pointer without keeping the previous one, and leaves null behind. Use
    // one at a time, and declare it before the controls so that they are destroyed first.
    explicit MitBild(const QImage& bild) { ModernImage = new TModernImage(bild); }
    ~MitBild()
    {
        delete ModernImage;
        ModernImage = nullptr;
    }
};

// Shows the widget before grabbing it; the grab includes its child widgets, so a parent's image
// shows what lies behind a child.
QImage aufnehmen(QWidget& w)
{
    w.show();
    return w.grab().toImage();
}

} // namespace

TEST(ModernImage, WithoutPictureEverythingIsButtonFace)
{
    // Three ways to have no picture: a null image, one of size zero and one whose file could not
    // be loaded.
    for (const QImage& quelle : {QImage(), QImage(0, 0, QImage::Format_RGB32),
                                 QImage(QStringLiteral("/does/not/exist.bmp"))}) {
        TModernImage h(quelle);
        EXPECT_TRUE(h.OhneBild());
        // Both points have x = 0 because the strip is one pixel wide; y = 0 and 44 are its first
        // and last rows.
        for (const QImage* bild : {&h.Bild(), &h.BildGedreht(), &h.Streifen()})
            for (QPoint p : {QPoint(0, 0), QPoint(0, 44)})
                EXPECT_EQ(bild->pixelColor(p).rgb(), clBtnFace().rgb());
        EXPECT_EQ(h.Bild().size(), QSize(45, 45));
        EXPECT_EQ(h.Streifen().size(), QSize(1, 45));
        // The base colour falls back to the window colour, not to the button face used for the
        // surfaces.
        EXPECT_EQ(h.GetGrundfarbe().rgb(), clWindow().rgb());
    }
}

TEST(ModernImage, ColoursFromAKnownPicture)
{
    // Top-left quarter red, bottom-right quarter blue.
    QImage img(90, 90, QImage::Format_RGB32);
    // The squares of 20 pixels shrink to 10 when 90 is scaled to 45, so the corner pixels keep
    // their pure colour even if scaling blends the edges.
    img.fill(kGruen);
    QPainter p(&img);
    p.fillRect(0, 0, 20, 20, kRot);
    p.fillRect(70, 70, 20, 20, kBlau);
    p.end();
    TModernImage h(img);
    EXPECT_FALSE(h.OhneBild());
    EXPECT_EQ(h.GetGrundfarbe(), kRot);
    EXPECT_EQ(h.GetEndfarbe(), kBlau);
    // The mean is taken per channel and rounded down: (255 + 0) / 2 = 127 for red and for blue.
    EXPECT_EQ(h.GetMittelfarbe(), QColor(127, 0, 127));

    // A half turn sends (x, y) to (44 - x, 44 - y), for example the top left pixel to the bottom
    // right.
    for (int y = 0; y < 45; ++y)
        for (int x = 0; x < 45; ++x)
            ASSERT_EQ(h.BildGedreht().pixel(44 - x, 44 - y), h.Bild().pixel(x, y));
    // The strip is the leftmost column of the picture.
    for (int y = 0; y < 45; ++y)
        ASSERT_EQ(h.Streifen().pixel(0, y), h.Bild().pixel(0, y));
}

TEST(ModernImage, EqualCornersGiveTheCentrePixel)
{
    QImage img(45, 45, QImage::Format_RGB32);
    img.fill(kGelb);
    // The picture already has the final size of 45 x 45, so this single centre pixel is not
    // blended away by scaling. The mean of the two yellow corners would be yellow, which tells the
    // cases apart.
    img.setPixelColor(22, 22, kGruen);
    TModernImage h(img);
    EXPECT_EQ(h.GetMittelfarbe(), kGruen);
}

TEST(ModernImage, Farbmittel)
{
    struct Case {
        std::uint32_t a, b, expected;
    };
    // The cases pin down that bytes do not mix. Halving 0x010101 as one number would give 0x008080
    // instead of 0. In the last case FE + 02 = 0x100, which halves to 80 without a carry into the
    // next byte, while FF gives 7F and 80 gives 40.
    const Case cases[] = {
        {0x0000FF, 0xFF0000, 0x7F007F},         // red and blue
        {0xFFFFFF, 0xFFFFFF, 0xFFFFFF},
        {0x010101, 0x000000, 0x000000},         // remainder dropped per byte
        {0x12FF80FE, 0x00000002, 0x7F4080},     // top byte ignored, result's is 0
    };
    for (const Case& c : cases)
        EXPECT_EQ(Farbmittel(c.a, c.b), c.expected) << std::hex << c.a << " " << c.b;
    EXPECT_EQ(Farbmittel(kRot, kBlau), QColor(127, 0, 127));
}

TEST(ModernImage, BildLadenKeepsStripAndFlag)
{
    QTemporaryDir dir;
    const QString datei = dir.filePath(QStringLiteral("gelb.bmp"));
    QImage gelb(45, 45, QImage::Format_RGB32);
    gelb.fill(kGelb);
    // An assertion, because the loads below need the file.
    ASSERT_TRUE(gelb.save(datei));

    TModernImage mit(halbBild());
    ASSERT_TRUE(mit.BildLaden(datei));
    EXPECT_EQ(mit.Bild().pixelColor(0, 0), kGelb);
    EXPECT_EQ(mit.BildGedreht().pixelColor(0, 0), kGelb);
    // The strip still comes from the picture given to the constructor, whose left half is red,
    // while both full pictures are replaced.
    EXPECT_EQ(mit.Streifen().pixelColor(0, 0), kRot);

    TModernImage ohne;
    ASSERT_TRUE(ohne.BildLaden(datei));
    // Loading does not clear the flag: the holder still counts as being without a picture and
    // keeps the window colour as its base, though Bild now returns the yellow file.
    EXPECT_TRUE(ohne.OhneBild());
    EXPECT_EQ(ohne.GetGrundfarbe().rgb(), clWindow().rgb());
    EXPECT_EQ(ohne.Bild().pixelColor(0, 0), kGelb);

    // An unreadable file changes nothing.
    EXPECT_FALSE(mit.BildLaden(dir.filePath(QStringLiteral("fehlt.bmp"))));
    EXPECT_EQ(mit.Bild().pixelColor(0, 0), kGelb);
}

TEST(ModernPanel, FaceFollowsTheBevels)
{
    MitBild bild(halbBild());
    struct Case {
        TBevelCut outer, inner;
        QColor face; // at the left: red = Bild, blue = BildGedreht
    };
    // The inner bevel decides if there is one, otherwise the outer. A lowered one gives the turned
    // picture; a raised one, or none at all, gives the upright one.
    const Case cases[] = {
        {bvLowered, bvNone, kBlau},
        {bvLowered, bvRaised, kRot},
        {bvRaised, bvNone, kRot},
        {bvRaised, bvLowered, kBlau},
        {bvNone, bvNone, kRot},
    };
    for (const Case& c : cases) {
        TModernPanel panel;
        panel.resize(100, 50);
        panel.SetBevelOuter(c.outer);
        panel.SetBevelInner(c.inner);
        const QImage img = aufnehmen(panel);
        // The point is clear of the bevels and in the left half, where the two pictures differ in
        // colour.
        EXPECT_EQ(img.pixelColor(10, 25), c.face) << c.outer << "/" << c.inner;
    }
}

TEST(ModernPanel, BorderShowsThePictureOrThePanelColour)
{
    // Keeps the default outer bevel. That takes x = 0, the border of 4 then covers x = 1 to 4, and
    // x = 7 lies past the inner bevel.
    auto panel = [](const QImage& img) {
        (void)img;
        auto p = std::make_unique<TModernPanel>();
        p->resize(100, 50);
        p->SetBorderWidth(4);
        p->SetBevelInner(bvLowered);
        p->SetColor(kGelb);
        return p;
    };
    {
        MitBild bild(halbBild());
        auto p = panel(QImage());
        const QImage img = aufnehmen(*p);
        for (int x = 1; x <= 4; ++x)
            EXPECT_EQ(img.pixelColor(x, 25), kRot) << x; // border: Bild
        EXPECT_EQ(img.pixelColor(7, 25), kBlau);         // face inside the lowered inner bevel
    }
    // The holder went away with the block above, so the same panel now falls back to its own
    // colour, for the border as well as the face, despite the lowered inner bevel.
    auto p = panel(QImage());
    const QImage img = aufnehmen(*p);
    for (int x = 1; x <= 4; ++x)
        EXPECT_EQ(img.pixelColor(x, 25), kGelb) << x;
    EXPECT_EQ(img.pixelColor(7, 25), kGelb);
}

TEST(ModernGroupBox, TransparentFaceAndFrameGap)
{
    // A colour that the box does not use itself, so seeing it inside the box means the parent
    // shows through.
    const QColor hinten(255, 0, 255);
    QWidget parent;
    parent.resize(200, 120);
    parent.setAutoFillBackground(true);
    QPalette pal = parent.palette();
    pal.setColor(QPalette::Window, hinten);
    parent.setPalette(pal);
    auto* box = new TModernGroupBox(&parent);
    box->setGeometry(10, 10, 150, 90);

    // With the 3-D look the shadow line is the upper one, one pixel left of
    // the highlight line.
    const int top = box->fontMetrics().height() / 2 - 1;
    const QRgb schatten = clBtnShadow().rgb();
    for (bool transparent : {false, true}) {
        box->SetTransparent(transparent);
        // The parent is grabbed, not the box, so that the background is in the image. Box
        // coordinates therefore need 10 added in both directions.
        const QImage img = aufnehmen(parent);
        EXPECT_EQ(img.pixel(10 + 75, 10 + 50), (transparent ? hinten : clBtnFace()).rgb()) << transparent;
        // Empty caption: the frame leaves out x = 7..9 on its top line.
        EXPECT_EQ(img.pixel(10 + 3, 10 + top), schatten);
        EXPECT_EQ(img.pixel(10 + 12, 10 + top), schatten);
        // The gap of 7 to 9 belongs to the highlight line; the shadow line is shifted left by one,
        // which makes it 6 to 8.
        for (int x = 6; x <= 8; ++x)
            EXPECT_NE(img.pixel(10 + x, 10 + top), schatten) << x;
    }

    box->setTitle(QStringLiteral("Datentyp"));
    const int w = box->fontMetrics().horizontalAdvance(box->title());
    const QImage img = aufnehmen(parent);
    // The gap in the shadow line runs from x = 6 to w + 8, so 5 and w + 9 are its neighbours on
    // the frame. With w = 0 this gives the 6 to 8 checked above.
    EXPECT_EQ(img.pixel(10 + w + 9, 10 + top), schatten);
    EXPECT_EQ(img.pixel(10 + 5, 10 + top), schatten);
    EXPECT_NE(img.pixel(10 + w + 8, 10 + top), schatten);
}

TEST(ModernPageControl, TabsWithAndWithoutPicture)
{
    // A picture of one colour, so it does not matter which part of it a tab shows.
    MitBild bild(halbBild(kGruen, kGruen));
    TModernPageControl pc;
    pc.addTab(new QWidget, QStringLiteral("Eins"));
    pc.addTab(new QWidget, QStringLiteral("Zwei"));

    const QColor leer(255, 0, 255);
    const QRect t(10, 10, 50, 20); // bottom row 29
    QImage img(100, 60, QImage::Format_RGB32);

    // Each drawing starts on a magenta ground, so an untouched pixel can be recognised. The inner
    // blocks end the painter before the image is read.
    img.fill(leer);
    {
        QPainter p(&img);
        pc.DrawTab(p, 1, t, false);
    }
    // An inactive top tab reaches 2 pixels further down, towards the pages.
    EXPECT_EQ(img.pixelColor(30, 31), kGruen);
    EXPECT_EQ(img.pixelColor(30, 32), leer);
    EXPECT_EQ(img.pixelColor(30, 10), kGruen);

    img.fill(leer);
    {
        QPainter p(&img);
        pc.DrawTab(p, 0, t, true);
    }
    EXPECT_EQ(img.pixelColor(12, 12), ModernImage->Bild().pixelColor(0, 0));
    // The active tab stays within its rectangle: row 30, which an inactive tab would cover, is
    // untouched.
    EXPECT_EQ(img.pixelColor(30, 30), leer);

    // With an image list only the image is drawn.
    QImage marke(8, 8, QImage::Format_RGB32);
    marke.fill(kRot);
    marke.setPixelColor(0, 7, kBlau); // bottom-left: transparent colour
    pc.SetImages({marke});
    pc.SetImageIndex(1, 0);
    img.fill(leer);
    {
        QPainter p(&img);
        pc.DrawTab(p, 1, t, false);
    }
    // The image starts 2 pixels in, at x = 12, and is centred in height: (10 + 30 - 8) / 2 = 16.
    // The two checks read (15, 19) inside it and (12, 23) at its bottom left pixel, where the
    // tab's picture shows through.
    EXPECT_EQ(img.pixelColor(12 + 3, (10 + 30 - 8) / 2 + 3), kRot);
    EXPECT_EQ(img.pixelColor(12, (10 + 30 - 8) / 2 + 7), kGruen); // the transparent pixel

    int gerufen = 0;
    // The handler gets the plain rectangle, without the 2 extra rows, and replaces the control's
    // drawing altogether: the pixel checked afterwards is still magenta.
    pc.OnDrawTab = [&](TModernPageControl*, QPainter&, int index, const QRect& r, bool active) {
        ++gerufen;
        EXPECT_EQ(index, 1);
        EXPECT_EQ(r, t);
        EXPECT_FALSE(active);
    };
    img.fill(leer);
    {
        QPainter p(&img);
        pc.DrawTab(p, 1, t, false);
    }
    EXPECT_EQ(gerufen, 1);
    EXPECT_EQ(img.pixelColor(30, 20), leer);
}

TEST(ModernControls, PaintPlainlyWithoutHolder)
{
    // Also confirms that the tests before this one removed their holders.
    ASSERT_EQ(ModernImage, nullptr);
    TModernPanel panel;
    panel.resize(60, 40);
    panel.SetBevelOuter(bvNone);
    panel.SetColor(kGelb);
    EXPECT_EQ(aufnehmen(panel).pixelColor(30, 20), kGelb);
    TModernPageControl pc;
    pc.addTab(new QWidget, QStringLiteral("A"));
    pc.SetOwnerDraw(true);
    pc.resize(100, 80);
    // For the page control the test asks no more than that owner drawing completes without a
    // picture.
    EXPECT_FALSE(aufnehmen(pc).isNull());
}
