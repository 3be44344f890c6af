/*
 * Prepares the theme picture, derives colours from it and paints a panel, a group box and a page
 * control. Panel and page control read the global ModernImage during each paint and have a plain
 * drawing path for null, so a holder set later takes effect with the next repaint. The group box
 * does not read it: it fills its face with a colour or leaves the parent's painting visible. An
 * owner-drawn tab passes through two classes: the tab bar supplies painter and rectangle, the page
 * control's DrawTab draws, and OnDrawTab replaces that drawing if it is set.
 */
#include "NewCtrls.h"

#include "KitPaint.h"
#include "KitResources.h"

#include <QPaintEvent>
#include <QPainter>
#include <QTabBar>

namespace kit {

TModernImage* ModernImage = nullptr;

namespace {
// Frees the holder when this copy of the kit is unloaded.
struct ModernImageAbschluss {
    ~ModernImageAbschluss()
    {
        // Clearing the pointer after the delete matters because controls test it for null before
        // they use it.
        delete ModernImage;
        ModernImage = nullptr;
    }
} modernImageAbschluss;

// Stretches without keeping proportions: a 90 x 30 source is halved in width and enlarged by half
// in height. RGB32 has no alpha channel, so the stored picture is opaque.
QImage aufGroesse(const QImage& quelle)
{
    return quelle
        .scaled(TModernImage::Groesse, TModernImage::Groesse, Qt::IgnoreAspectRatio,
                Qt::FastTransformation)
        .convertToFormat(QImage::Format_RGB32);
}
} // namespace

// ---------------------------------------------------------------- TModernImage

TModernImage::TModernImage(const QImage& quelle)
{
    // m_ohneBild keeps its initial true on this path. The pictures are still filled, so callers
    // can draw them or read a pixel without testing for null images.
    if (quelle.isNull() || quelle.width() <= 0 || quelle.height() <= 0) {
        m_bild = QImage(Groesse, Groesse, QImage::Format_RGB32);
        m_bild.fill(clBtnFace());
        m_bildGedreht = m_bild;
        m_streifen = m_bild.copy(0, 0, 1, Groesse);
        return;
    }
    m_ohneBild = false;
    bildSetzen(quelle);
    // Must follow bildSetzen, since the column is cut from the scaled picture and not from the
    // source.
    m_streifen = m_bild.copy(0, 0, 1, Groesse);
}

TModernImage::~TModernImage() = default;

// Scaling comes first because the turned copy is made from the scaled picture, which keeps both at
// the same size.
void TModernImage::bildSetzen(const QImage& quelle)
{
    m_bild = aufGroesse(quelle);
    BildDrehen(m_bild, m_bildGedreht);
}

bool TModernImage::BildLaden(const QString& dateiname)
{
    // Reads into a local image, so the current pictures are replaced only once loading has
    // succeeded.
    const QImage geladen(dateiname);
    if (geladen.isNull())
        return false;
    bildSetzen(geladen);
    return true;
}

QColor TModernImage::GetGrundfarbe() const
{
    return m_ohneBild ? clWindow() : m_bild.pixelColor(0, 0);
}

// Pixel (0, 0) of the turned copy is the bottom right pixel (44, 44) of Bild, so this is the
// colour at the end of the diagonal.
QColor TModernImage::GetEndfarbe() const { return m_bildGedreht.pixelColor(0, 0); }

QColor TModernImage::GetMittelfarbe() const
{
    const QColor grund = GetGrundfarbe();
    const QColor ende = GetEndfarbe();
    // Equal corners say nothing about the colours between them, so the centre pixel (22, 22) is
    // used instead of the average.
    if (grund.rgb() == ende.rgb())
        return m_bild.pixelColor(m_bild.width() / 2, m_bild.height() / 2);
    return Farbmittel(grund, ende);
}

std::uint32_t Farbmittel(std::uint32_t farbe1, std::uint32_t farbe2)
{
    std::uint32_t result = 0;
    // Handles the bytes at shifts 0, 8 and 16 separately, so no carry runs into the next byte.
    // Halves are rounded down: 0x000000FF and 0x0000FF00 give 127 in the two low bytes, that is
    // 0x00007F7F.
    for (int shift = 0; shift <= 16; shift += 8) {
        const std::uint32_t a = (farbe1 >> shift) & 0xFFu;
        const std::uint32_t b = (farbe2 >> shift) & 0xFFu;
        result |= ((a + b) / 2) << shift;
    }
    return result;
}

QColor Farbmittel(const QColor& farbe1, const QColor& farbe2)
{
    // Puts red in the lowest byte, as the packed overload expects; the unpacking below must keep
    // the same order. Alpha is not carried over, so the result is opaque.
    auto packed = [](const QColor& c) {
        return std::uint32_t(c.red()) | (std::uint32_t(c.green()) << 8)
            | (std::uint32_t(c.blue()) << 16);
    };
    const std::uint32_t m = Farbmittel(packed(farbe1), packed(farbe2));
    return QColor(int(m & 0xFF), int((m >> 8) & 0xFF), int((m >> 16) & 0xFF));
}

void BildDrehen(const QImage& quelle, QImage& ziel)
{
    // ziel is replaced before quelle is read, so the two must be different objects. An empty
    // source gives an empty target, as the loops then do not run.
    ziel = QImage(quelle.size(), quelle.format() == QImage::Format_Invalid ? QImage::Format_RGB32
                                                                            : quelle.format());
    const int w = quelle.width();
    const int h = quelle.height();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            ziel.setPixel(w - 1 - x, h - 1 - y, quelle.pixel(x, y));
}

// ---------------------------------------------------------------- TModernPanel

TModernPanel::TModernPanel(QWidget* parent) : QWidget(parent)
{
    // Not opaque: the parent is painted behind the panel.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setAutoFillBackground(false);
}

void TModernPanel::SetBevelOuter(TBevelCut v) { m_bevelOuter = v; update(); }
void TModernPanel::SetBevelInner(TBevelCut v) { m_bevelInner = v; update(); }
void TModernPanel::SetBevelWidth(int v) { m_bevelWidth = qMax(1, v); update(); }
void TModernPanel::SetBorderWidth(int v) { m_borderWidth = qMax(0, v); update(); }
QColor TModernPanel::Color() const { return m_color.isValid() ? m_color : clBtnFace(); }
void TModernPanel::SetColor(const QColor& c) { m_color = c; update(); }
void TModernPanel::SetAlignment(TAlignment a) { m_alignment = a; update(); }
void TModernPanel::SetCaption(const QString& c) { m_caption = c; update(); }

// Works from the outside inwards on one rectangle r: outer bevel, border, inner bevel, face, then
// caption. The order matters because each later step uses what the earlier ones left of r.
void TModernPanel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QRect r = rect();
    const TModernImage* bild = ModernImage;
    auto bevel = [&](TBevelCut cut) {
        if (cut == bvNone)
            return;
        QColor a = clBtnHighlight();
        QColor b = clBtnShadow();
        // Lowered is the raised bevel with its two colours exchanged.
        if (cut == bvLowered)
            std::swap(a, b);
        Internal::Frame3D(p, r, a, b, m_bevelWidth);
    };

    bevel(m_bevelOuter);
    if (bild && m_borderWidth > 0) {
        // The picture is stretched over the whole of r and the face later covers the middle, so
        // only the border strip stays visible. A border of 4 then takes 8 off both width and
        // height.
        p.drawImage(r, m_bevelOuter == bvLowered ? bild->BildGedreht() : bild->Bild());
        r.adjust(m_borderWidth, m_borderWidth, -m_borderWidth, -m_borderWidth);
    } else {
        Internal::Frame3D(p, r, Color(), Color(), m_borderWidth);
    }
    bevel(m_bevelInner);

    // Bevels and border can use up a small panel completely; the face is then left out.
    if (r.isValid()) {
        // The innermost bevel decides: lowered shows the turned picture. An outer lowered bevel
        // counts only when there is no inner one, so lowered outside with raised inside gets the
        // upright picture.
        if (!bild)
            p.fillRect(r, Color());
        else if (m_bevelInner == bvLowered || (m_bevelOuter == bvLowered && m_bevelInner == bvNone))
            p.drawImage(r, bild->BildGedreht());
        else
            p.drawImage(r, bild->Bild());
    }

    if (m_caption.isEmpty())
        return;
    p.setFont(font());
    p.setPen(palette().color(QPalette::WindowText));
    const int h = p.fontMetrics().height();
    // Centres one text line in r. With top 10, height 40 and a font height of 16 this gives (20 +
    // 40 - 16) / 2 = 22.
    const int top = (r.top() + r.top() + r.height() - h) / 2;
    const QRect textRect(r.left(), top, r.width(), h);
    int flags = Qt::TextSingleLine | Qt::TextExpandTabs | Qt::AlignVCenter;
    switch (m_alignment) {
    case taLeftJustify: flags |= Qt::AlignLeft; break;
    case taRightJustify: flags |= Qt::AlignRight; break;
    case taCenter: flags |= Qt::AlignHCenter; break;
    }
    p.drawText(textRect, flags, m_caption);
}

// ---------------------------------------------------------------- TModernGroupBox

TModernGroupBox::TModernGroupBox(QWidget* parent) : QGroupBox(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setAutoFillBackground(false);
}

TModernGroupBox::TModernGroupBox(const QString& caption, QWidget* parent)
    : TModernGroupBox(parent)
{
    setTitle(caption);
}

void TModernGroupBox::SetTransparent(bool v) { m_transparent = v; update(); }
void TModernGroupBox::SetCtl3D(bool v) { m_ctl3D = v; update(); }
QColor TModernGroupBox::Color() const { return m_color.isValid() ? m_color : clBtnFace(); }
void TModernGroupBox::SetColor(const QColor& c) { m_color = c; update(); }

void TModernGroupBox::paintEvent(QPaintEvent*)
{
    // A transparent box simply leaves its face unpainted: the parent's
    // picture below shows through.
    QPainter p(this);
    if (!m_transparent)
        p.fillRect(rect(), Color());

    p.setFont(font());
    const QFontMetrics fm = p.fontMetrics();
    const QString caption = title();
    const int h = fm.height();
    const int w = fm.horizontalAdvance(caption);
    // The frame's upper edge runs through the middle of the caption line: a font height of 16 puts
    // it at y 7.
    const int top = h / 2 - 1;
    const int bottom = height(); // exclusive
    const int right = width();   // exclusive

    // An open line that runs left, down, right and up again. It starts at x 6 and ends at w + 10,
    // which leaves two pixels on either side of a caption of width w starting at x 8.
    QPoint pts[6] = {{6, top},           {0, top},         {0, bottom - 1},
                     {right - 1, bottom - 1}, {right - 1, top}, {w + 10, top}};
    p.setRenderHint(QPainter::Antialiasing, false);
    // The etched look is two lines one pixel apart. The left and upper points are first moved in
    // by one, so that after the shift by (-1, -1) the shadow line lies at x 0 and y top. The
    // shadow comes second and wins where both cross.
    if (m_ctl3D) {
        pts[1].setX(1);
        pts[2].setX(1);
        for (int i : {0, 1, 4, 5})
            pts[i].setY(top + 1);
        p.setPen(QPen(clBtnHighlight(), 0));
        p.drawPolyline(pts, 6);
        for (QPoint& pt : pts)
            pt -= QPoint(1, 1);
        p.setPen(QPen(clBtnShadow(), 0));
        p.drawPolyline(pts, 6);
    } else {
        p.setPen(QPen(clWindowFrame(), 0));
        p.drawPolyline(pts, 6);
    }

    if (caption.isEmpty())
        return;
    const int x = layoutDirection() == Qt::RightToLeft ? width() - w - 8 : 8;
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(QRect(x, 0, w + 1, h), Qt::TextSingleLine | Qt::AlignLeft | Qt::TextShowMnemonic,
               caption);
}

// ---------------------------------------------------------------- TModernPageControl

namespace Internal {
namespace {
class ModernTabBar : public QTabBar
{
public:
    explicit ModernTabBar(TModernPageControl* owner) : QTabBar(owner), m_owner(owner)
    {
        setDrawBase(false);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        // OwnerDraw is asked at each paint, so switching it needs no new tab bar, only a repaint.
        if (!m_owner->OwnerDraw()) {
            QTabBar::paintEvent(event);
            return;
        }
        QPainter p(this);
        for (int i = 0; i < count(); ++i)
            m_owner->DrawTab(p, i, tabRect(i), i == currentIndex());
    }

private:
    TModernPageControl* m_owner;
};
} // namespace
} // namespace Internal

TModernPageControl::TModernPageControl(QWidget* parent) : QTabWidget(parent)
{
    // Qt requires the tab bar to be set before the first page is added, hence here in the
    // constructor.
    setTabBar(new Internal::ModernTabBar(this));
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void TModernPageControl::SetOwnerDraw(bool v)
{
    m_ownerDraw = v;
    // The tabs are painted by the bar, a widget of its own, so the bar is the one to be updated.
    tabBar()->update();
}

void TModernPageControl::SetImages(const QList<QImage>& images)
{
    m_images = images;
    tabBar()->update();
}

void TModernPageControl::SetImageIndex(int page, int imageIndex)
{
    // The index is kept as the tab's data, so it stays with the tab when tabs are moved. A page
    // out of range is ignored.
    if (page >= 0 && page < count())
        tabBar()->setTabData(page, imageIndex);
    tabBar()->update();
}

int TModernPageControl::ImageIndex(int page) const
{
    const QVariant v = tabBar()->tabData(page);
    // A tab without stored data, or a page out of range, gives an invalid variant and so -1.
    return v.isValid() ? v.toInt() : -1;
}

void TModernPageControl::paintEvent(QPaintEvent* event)
{
    if (!ModernImage) {
        QTabWidget::paintEvent(event);
        return;
    }
    // Off-screen first, then 1:1 onto the control, so nothing flickers.
    QImage puffer(size(), QImage::Format_RGB32);
    {
        // The inner block ends this painter before the buffer is drawn onto the control.
        QPainter bp(&puffer);
        bp.drawImage(puffer.rect(), ModernImage->Bild());
    }
    QPainter p(this);
    p.drawImage(0, 0, puffer);
}

void TModernPageControl::DrawTab(QPainter& p, int tabIndex, const QRect& t, bool active)
{
    if (OnDrawTab) {
        OnDrawTab(this, p, tabIndex, t, active);
        return;
    }
    const TModernImage* bild = ModernImage;
    QRect r = t;
    const TabPosition pos = tabPosition();
    if (active) {
        p.fillRect(r, bild ? bild->Bild().pixelColor(0, 0) : clBtnFace());
    } else {
        // An inactive tab is extended by 2 towards the pane, whichever side the tabs are on.
        // Without a picture it gets no fill.
        switch (pos) {
        case North: r.setBottom(r.bottom() + 2); break;
        case South: r.setTop(r.top() - 2); break;
        case West: r.setRight(r.right() + 2); break;
        case East: r.setLeft(r.left() - 2); break;
        }
        if (bild)
            p.drawImage(r, bild->Bild());
    }
    // Takes 2 off the edge away from the pane. For a North tab with rows 0 to 23 the text area,
    // after the further 2 below, is 4 to 25 when inactive and 4 to 23 when active, so active text
    // sits slightly higher.
    switch (pos) {
    case North: r.setTop(r.top() + 2); break;
    case South: r.setBottom(r.bottom() - 2); break;
    case West: r.setLeft(r.left() + 2); break;
    case East: r.setRight(r.right() - 2); break;
    }

    if (!m_images.isEmpty()) {
        const int index = ImageIndex(tabIndex);
        // An index outside the list draws nothing, and the text is left out too. The position is
        // taken from t, not r, so the image does not shift when the tab becomes active.
        if (index >= 0 && index < m_images.size()) {
            const QImage img = TransparentFromBottomLeft(m_images.at(index));
            p.drawImage(t.left() + 2, (t.top() + t.top() + t.height() - img.height()) / 2, img);
        }
        return;
    }
    p.setFont(font());
    p.setPen(palette().color(QPalette::WindowText));
    r.setTop(r.top() + 2);
    p.drawText(r, Qt::AlignCenter | Qt::TextSingleLine | Qt::TextExpandTabs | Qt::TextShowMnemonic,
               tabText(tabIndex));
}

} // namespace kit
