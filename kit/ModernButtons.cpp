/*
 * Implements two self-painted buttons that share TButtonGlyph, which cuts a strip of images by
 * state, caches the results and places picture and caption. TModernSpeedBtn is a plain widget that
 * tracks the mouse itself and forms groups by calling buttonPressed on its siblings. TModernBitBtn
 * builds on QPushButton and adds kinds from the table kKinds, which preset its look and its part
 * in a dialog; onClicked then closes the window, asks for help or ends a modal dialog. Setters
 * store their value and request a repaint, and paintEvent works out the look from the stored
 * state.
 */
#include "ModernButtons.h"

#include "KitPaint.h"
#include "KitTasten.h"
#include "KitResources.h"
#include "NewCtrls.h"

#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QVariant>

namespace kit {

namespace {

// Indexed by TBitBtnKind, so the rows must keep the order of the enum, with bkAll last. Row 0 has
// no caption, picture or result and also serves values out of range.
constexpr TBitBtnKindInfo kKinds[] = {
    {"", nullptr, 0, false, false},
    {"&Ok", "MBOK", 1, true, false},
    {"&abbrechen", "MBCANCEL", 2, false, true},
    {"&Hilfe", "MBHELP", 0, false, false},
    {"&Ja", "MBYES", 6, true, false},
    {"&Nein", "MBNO", 7, false, true},
    {"&Schliessen", "MBCLOSE", 0, false, false},
    {"&Abbruch", "MBABORT", 3, false, false},
    {"&wiederholen", "MBRETRY", 4, false, false},
    {"&ignorieren", "MBIGNORE", 5, false, false},
    {"a&lle", "MBALL", 8, false, false},
};

std::function<void(int)>& hilfeAufruf()
{
    // A local static is created on first use, so a handler can be set even while other files'
    // globals are being built. It is empty until SetHilfeAufruf is called, and onClicked checks
    // for that.
    static std::function<void(int)> aufruf;
    return aufruf;
}


} // namespace

const TBitBtnKindInfo& BitBtnKindInfo(TBitBtnKind kind)
{
    const int i = int(kind);
    return kKinds[(i >= 0 && i <= int(bkAll)) ? i : 0];
}

void SetHilfeAufruf(std::function<void(int)> aufruf) { hilfeAufruf() = std::move(aufruf); }

namespace Internal {

// ---------------------------------------------------------------- TButtonGlyph

void TButtonGlyph::SetGlyph(const QImage& glyph)
{
    m_glyph = glyph;
    m_images = {};
    // Guesses the number of images from square cells: 64 x 16 gives 4 and 36 x 18 gives 2, while
    // 96 x 16 would give 6 and is taken as a single picture. If the width is no multiple of the
    // height, as with 36 x 19, the previous count stays and the caller has to set it.
    if (!glyph.isNull() && glyph.height() > 0 && glyph.width() % glyph.height() == 0) {
        int n = glyph.width() / glyph.height();
        if (n > 4)
            n = 1;
        m_numGlyphs = n;
    }
}

void TButtonGlyph::SetNumGlyphs(int n)
{
    if (n < 1)
        n = 1;
    if (n > 4)
        n = 4;
    if (n != m_numGlyphs) {
        m_numGlyphs = n;
        // The cached images were cut with the old cell width.
        m_images = {};
    }
}

QSize TButtonGlyph::ImageSize() const
{
    if (m_glyph.isNull())
        return QSize(0, 0);
    return QSize(m_glyph.width() / m_numGlyphs, m_glyph.height());
}

QImage TButtonGlyph::StateImage(TButtonState state) const
{
    if (m_glyph.isNull() || ImageSize().width() <= 0)
        return QImage();
    // Filled on first request for each state; SetGlyph and SetNumGlyphs empty the slots.
    std::optional<QImage>& slot = m_images[size_t(state)];
    if (slot)
        return *slot;

    const QSize size = ImageSize();
    // The bottom-left pixel of the whole strip is the key for every image in it. Alpha is masked
    // out here and in isKey, so the comparison works on colour alone.
    const QRgb key = m_glyph.pixel(0, m_glyph.height() - 1) | 0xFF000000u;
    auto cut = [&](int index) {
        return m_glyph.copy(index * size.width(), 0, size.width(), size.height())
            .convertToFormat(QImage::Format_ARGB32);
    };
    auto isKey = [&](QRgb c) { return (c | 0xFF000000u) == key; };

    QImage out;
    if (state == bsDisabled && m_numGlyphs == 1) {
        // Embossed monochrome shape of the single image.
        const QImage src = cut(0);
        out = QImage(size, QImage::Format_ARGB32);
        out.fill(Qt::transparent);
        const QRgb hi = clBtnHighlight().rgb();
        const QRgb sh = clBtnShadow().rgb();
        auto inShape = [&](int x, int y) {
            const QRgb c = src.pixel(x, y);
            // White counts as background as well as the key colour, so light areas inside the
            // picture do not fill up the embossed shape.
            return !isKey(c) && (c | 0xFF000000u) != 0xFFFFFFFFu;
        };
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                if (inShape(x, y) && x + 1 < size.width() && y + 1 < size.height())
                    out.setPixel(x + 1, y + 1, hi);
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                if (inShape(x, y))
                    out.setPixel(x, y, sh);
    } else if (state == bsDisabled) {
        // Second image in the desktop's relief colours.
        out = cut(1);
        const QRgb hi = clBtnHighlight().rgb();
        const QRgb sh = clBtnShadow().rgb();
        for (int y = 0; y < out.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
            for (int x = 0; x < out.width(); ++x) {
                const QRgb c = line[x] | 0xFF000000u;
                if (isKey(c))
                    line[x] = 0;
                else if (c == 0xFFFFFFFFu)
                    line[x] = hi;
                else if (c == qRgb(128, 128, 128))
                    line[x] = sh;
            }
        }
    } else {
        // The state's number is the image index. A strip without an image for the state falls back
        // to the first one, so a button with two images shows the same picture up and down.
        int index = int(state);
        if (state == bsDown && m_numGlyphs < 3)
            index = 0;
        if (index >= m_numGlyphs)
            index = 0;
        out = cut(index);
        for (int y = 0; y < out.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
            for (int x = 0; x < out.width(); ++x)
                if (isKey(line[x]))
                    line[x] = 0;
        }
    }
    slot = out;
    return out;
}

void TButtonGlyph::CalcLayout(const QRect& client, const QSize& glyphSize, const QSize& textSize,
                              TButtonLayout layout, int margin, int spacing, QPoint& glyphPos,
                              QRect& textBounds)
{
    // Works in coordinates relative to client and adds its corner at the end. Across the layout
    // direction both parts are centred; along it, margin and spacing decide, where -1 means that
    // the value is worked out here.
    const QSize cs = client.size();
    const bool horizontal = layout == blGlyphLeft || layout == blGlyphRight;
    QPoint textPos;
    if (horizontal) {
        glyphPos.setY((cs.height() - glyphSize.height() + 1) / 2);
        textPos.setY((cs.height() - textSize.height() + 1) / 2);
    } else {
        glyphPos.setX((cs.width() - glyphSize.width() + 1) / 2);
        textPos.setX((cs.width() - textSize.width() + 1) / 2);
    }
    // Without text or without glyph the spacing has no meaning.
    if (textSize.width() == 0 || glyphSize.width() == 0)
        spacing = 0;

    const int client1 = horizontal ? cs.width() : cs.height();
    const int glyph1 = horizontal ? glyphSize.width() : glyphSize.height();
    const int text1 = horizontal ? textSize.width() : textSize.height();
    if (margin == -1) {
        if (spacing == -1) {
            // Three equal gaps: with client 75, glyph 18 and text 30 this is 27 / 3 = 9, so the
            // glyph starts at 9, the text at 36, and 9 pixels remain behind it.
            margin = (client1 - (glyph1 + text1)) / 3;
            spacing = margin;
        } else {
            // Centres glyph, gap and text as one block: with the same sizes and spacing 4 this is
            // (75 - 52 + 1) / 2 = 12, so the glyph starts at 12 and the text at 34.
            margin = (client1 - (glyph1 + spacing + text1) + 1) / 2;
        }
    } else if (spacing == -1) {
        // A fixed margin puts the text in the middle of what the glyph leaves free: margin 4 gives
        // (75 - 22 - 30) / 2 = 11, so the text starts at 33.
        spacing = (client1 - (margin + glyph1) - text1) / 2;
    }

    switch (layout) {
    case blGlyphLeft:
        glyphPos.setX(margin);
        textPos.setX(glyphPos.x() + glyphSize.width() + spacing);
        break;
    case blGlyphRight:
        glyphPos.setX(cs.width() - margin - glyphSize.width());
        textPos.setX(glyphPos.x() - spacing - textSize.width());
        break;
    case blGlyphTop:
        glyphPos.setY(margin);
        textPos.setY(glyphPos.y() + glyphSize.height() + spacing);
        break;
    case blGlyphBottom:
        glyphPos.setY(cs.height() - margin - glyphSize.height());
        textPos.setY(glyphPos.y() - spacing - textSize.height());
        break;
    }
    glyphPos += client.topLeft();
    textBounds = QRect(textPos + client.topLeft(), textSize);
}

void TButtonGlyph::Draw(QPainter& p, const QRect& client, const QString& caption,
                        TButtonLayout layout, int margin, int spacing, TButtonState state,
                        bool enabled, const QColor& textColour) const
{
    // Measuring and drawing must use the same flags. With TextShowMnemonic the "&" is taken as the
    // underline mark and adds no width.
    constexpr int flags = Qt::AlignCenter | Qt::TextShowMnemonic;
    QSize textSize(0, 0);
    if (!caption.isEmpty())
        textSize = p.fontMetrics().boundingRect(QRect(0, 0, client.width(), 0), flags, caption).size();
    QPoint glyphPos;
    QRect textBounds;
    CalcLayout(client, ImageSize(), textSize, layout, margin, spacing, glyphPos, textBounds);
    const QImage image = StateImage(state);
    if (!image.isNull())
        p.drawImage(glyphPos, image);
    if (caption.isEmpty())
        return;
    if (!enabled) {
        DrawEmbossedText(p, textBounds, flags, caption);
    } else {
        p.setPen(textColour);
        p.drawText(textBounds, flags, caption);
    }
}

} // namespace Internal

// ---------------------------------------------------------------- TModernSpeedBtn

TModernSpeedBtn::TModernSpeedBtn(QWidget* parent) : QWidget(parent)
{
    resize(23, 22);
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

TModernSpeedBtn::~TModernSpeedBtn() = default;

void TModernSpeedBtn::SetAllowAllUp(bool v)
{
    if (m_allowAllUp == v)
        return;
    m_allowAllUp = v;
    updateExclusive();
}

void TModernSpeedBtn::SetGroupIndex(int v)
{
    if (m_groupIndex == v)
        return;
    m_groupIndex = v;
    updateExclusive();
}

void TModernSpeedBtn::SetDown(bool v)
{
    // Without a group a button cannot stay down, so the request turns into a release.
    if (m_groupIndex == 0)
        v = false;
    if (v == m_down)
        return;
    // In a group that must keep one button down, the pressed button cannot release itself. It
    // comes up through buttonPressed when a sibling goes down.
    if (m_down && !m_allowAllUp)
        return;
    m_down = v;
    if (v) {
        m_state = bsExclusive;
        update();
        updateExclusive();
    } else {
        m_state = bsUp;
        repaint();
    }
}

void TModernSpeedBtn::SetFlat(bool v)
{
    m_flat = v;
    // An opaque button promises Qt that it covers its whole area. A flat or transparent one lets
    // the parent show through, so the parent's background has to be painted first.
    setAttribute(Qt::WA_OpaquePaintEvent, !m_flat && !m_transparent);
    update();
}

void TModernSpeedBtn::SetTransparent(bool v)
{
    m_transparent = v;
    setAttribute(Qt::WA_OpaquePaintEvent, !m_flat && !m_transparent);
    update();
}

void TModernSpeedBtn::SetGlyph(const QImage& glyph)
{
    m_glyph.SetGlyph(glyph);
    update();
}

void TModernSpeedBtn::SetLayout(TButtonLayout v) { m_layout = v; update(); }

void TModernSpeedBtn::SetMargin(int v)
{
    if (v < -1)
        return;
    m_margin = v;
    update();
}

void TModernSpeedBtn::SetNumGlyphs(int v) { m_glyph.SetNumGlyphs(v); update(); }
void TModernSpeedBtn::SetSpacing(int v) { m_spacing = v; update(); }

void TModernSpeedBtn::SetTyp(TModernButtonType v)
{
    // Both pictures are 64 x 16, from which SetGlyph derives four images, one per state. Other
    // types leave the present glyph alone.
    if (v == btCheckbox)
        SetGlyph(KitBitmap("CHECKED"));
    else if (v == btRadiobutton)
        SetGlyph(KitBitmap("OPTION"));
    m_typ = v;
}

void TModernSpeedBtn::SetCaption(const QString& caption)
{
    m_caption = caption;
    updateShortcut();
    update();
}

QColor TModernSpeedBtn::Color() const { return m_color.isValid() ? m_color : clBtnFace(); }
void TModernSpeedBtn::SetColor(const QColor& c) { m_color = c; update(); }

void TModernSpeedBtn::Click() { emit clicked(); }

void TModernSpeedBtn::updateShortcut()
{
    // The old key must be released first, or it would stay grabbed after the caption changes. A
    // caption such as "&Ja" grabs Alt+J; one without a mnemonic grabs nothing.
    if (m_shortcutId)
        releaseShortcut(m_shortcutId);
    m_shortcutId = 0;
    const QKeySequence seq = QKeySequence::mnemonic(m_caption);
    if (!seq.isEmpty())
        m_shortcutId = grabShortcut(seq);
}

void TModernSpeedBtn::updateExclusive()
{
    if (m_groupIndex == 0 || !parentWidget())
        return;
    // Groups span the direct children of one parent, so equal group numbers under different
    // parents do not affect each other.
    const auto siblings =
        parentWidget()->findChildren<TModernSpeedBtn*>(QString(), Qt::FindDirectChildrenOnly);
    for (TModernSpeedBtn* b : siblings)
        b->buttonPressed(this);
}

void TModernSpeedBtn::buttonPressed(const TModernSpeedBtn* sender)
{
    if (sender == this || sender->m_groupIndex != m_groupIndex)
        return;
    // Sets the fields directly instead of calling SetDown, which would refuse the release when the
    // group must keep a button down and would notify the siblings again.
    if (sender->m_down && m_down) {
        m_down = false;
        m_state = bsUp;
        update();
    }
    // Copied even when nothing is released, so the whole group follows a change made on one of its
    // buttons.
    m_allowAllUp = sender->m_allowAllUp;
}

void TModernSpeedBtn::paintEvent(QPaintEvent*)
{
    // The enabled state is folded into m_state here, at paint time. On enabling, the earlier look
    // is rebuilt from m_down, because bsDisabled has overwritten it.
    if (!isEnabled()) {
        m_state = bsDisabled;
        m_dragging = false;
    } else if (m_state == bsDisabled) {
        m_state = (m_down && m_groupIndex != 0) ? bsExclusive : bsUp;
    }

    QPainter p(this);
    p.setFont(font());
    QRect r = rect();
    const bool pressed = m_down || m_state == bsDown || m_state == bsExclusive;
    const TModernImage* bild = ModernImage;

    const bool edge = !m_flat || m_state == bsDown || m_state == bsExclusive
        || (m_mouseInControl && isEnabled());
    if (edge) {
        QRect edgeRect = r;
        Internal::DrawEdge(p, edgeRect, pressed ? Internal::BDR_SUNKENOUTER : Internal::BDR_RAISEDINNER,
                           Internal::BF_RECT | (m_transparent ? 0 : Internal::BF_MIDDLE));
        if (!m_transparent) {
            r.adjust(1, 1, -1, -1);
            if (bild)
                p.drawImage(r, pressed ? bild->BildGedreht() : bild->Bild());
            else
                p.fillRect(r, Color());
        }
    }
    if (!bild && m_state == bsExclusive && (!m_flat || !m_mouseInControl))
        Internal::FillDither(p, r, clBtnFace(), clBtnHighlight());

    // A disabled button that is down keeps its down picture, so a ticked box still shows its tick;
    // the caption is embossed all the same through isEnabled().
    const TButtonState glyphState = (m_state == bsDisabled && m_down) ? bsDown : m_state;
    m_glyph.Draw(p, r, m_caption, m_layout, m_margin, m_spacing, glyphState, isEnabled(),
                 palette().color(QPalette::ButtonText));
}

void TModernSpeedBtn::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !isEnabled())
        return;
    // A button that is already down keeps its look while held; the release decides whether it
    // comes up.
    if (!m_down) {
        m_state = bsDown;
        update();
    }
    m_dragging = true;
}

void TModernSpeedBtn::mouseMoveEvent(QMouseEvent* event)
{
    if (m_dragging) {
        // Dragging off the button takes the pressed look back and returning restores it, so the
        // user can see whether a release will count as a click.
        TButtonState newState = m_down ? bsExclusive : bsUp;
        if (rect().contains(event->position().toPoint()))
            newState = m_down ? bsExclusive : bsDown;
        if (newState != m_state) {
            m_state = newState;
            update();
        }
    } else if (!m_mouseInControl) {
        updateTracking();
    }
}

void TModernSpeedBtn::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_dragging)
        return;
    m_dragging = false;
    const QPoint pos = event->position().toPoint();
    const bool doClick = pos.x() >= 0 && pos.x() < width() && pos.y() >= 0 && pos.y() <= height();
    // A slot connected to clicked may delete the button, so self is checked before the object is
    // touched again.
    QPointer<TModernSpeedBtn> self(this);
    if (m_groupIndex == 0) {
        m_state = bsUp;
        // Cleared so that updateTracking below, on finding the pointer still here, goes through
        // mouseEnter afresh.
        m_mouseInControl = false;
        update();
    } else if (doClick) {
        // The group state changes before clicked is emitted, so slots already read the new m_down.
        // SetDown may refuse the change, and the click is still reported.
        SetDown(!m_down);
        if (m_down)
            update();
    } else {
        if (m_down)
            m_state = bsExclusive;
        update();
    }
    if (doClick)
        Click();
    if (self)
        updateTracking();
}

void TModernSpeedBtn::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt sends the second press of a double click as this event instead of a press. Handling it as
    // a press lets the following release click again. doubleClicked comes only from a button that
    // is down, which needs a group.
    mousePressEvent(event);
    if (m_down)
        emit doubleClicked();
}

void TModernSpeedBtn::updateTracking()
{
    if (!isEnabled())
        return;
    if (QApplication::widgetAt(QCursor::pos()) != this) {
        // Set first because mouseLeave returns at once when the pointer was not known to be
        // inside, and OnMouseOut would then not be called.
        m_mouseInControl = true;
        mouseLeave();
    } else {
        mouseEnter();
    }
}

void TModernSpeedBtn::mouseEnter()
{
    // While some widget holds the mouse, as during a drag, passing over the button does not light
    // it up.
    if (!isEnabled() || QWidget::mouseGrabber())
        return;
    m_mouseInControl = true;
    if (m_flat)
        update();
}

void TModernSpeedBtn::mouseLeave()
{
    if (!m_mouseInControl || !isEnabled() || m_dragging)
        return;
    m_mouseInControl = false;
    if (OnMouseOut)
        OnMouseOut(this);
    if (m_flat)
        update();
}

void TModernSpeedBtn::enterEvent(QEnterEvent*) { mouseEnter(); }
void TModernSpeedBtn::leaveEvent(QEvent*) { mouseLeave(); }

void TModernSpeedBtn::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange) {
        updateTracking();
        update();
    } else if (event->type() == QEvent::FontChange) {
        update();
    }
    QWidget::changeEvent(event);
}

bool TModernSpeedBtn::event(QEvent* event)
{
    if (event->type() == QEvent::Shortcut) {
        auto* se = static_cast<QShortcutEvent*>(event);
        if (se->shortcutId() == m_shortcutId) {
            // The shortcut emits clicked without changing m_down. The event counts as handled even
            // if the button is hidden or disabled.
            if (isEnabled() && isVisible() && parentWidget() && parentWidget()->isVisible())
                Click();
            return true;
        }
    }
    return QWidget::event(event);
}

// ---------------------------------------------------------------- TModernBitBtn

namespace Internal {
namespace {
// Escape presses the first visible, enabled cancel button of the window,
// in the order the buttons were created.
class DialogKeys : public QObject
{
public:
    explicit DialogKeys(QWidget* window) : QObject(window)
    {
        setObjectName(QStringLiteral("kit_dialog_keys"));
        // The filter sees a key when it reaches the window itself, after the focused widget has
        // left it unhandled and before QDialog would reject on Escape. The window owns the filter,
        // and the object name lets installDialogKeys find it.
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* ke = static_cast<QKeyEvent*>(event);
        // Escape with Shift, Ctrl or Alt passes on; the keypad flag alone does not matter.
        if (ke->key() != Qt::Key_Escape || (ke->modifiers() & ~Qt::KeypadModifier))
            return false;
        const auto buttons = static_cast<QWidget*>(watched)->findChildren<TModernBitBtn*>();
        for (TModernBitBtn* b : buttons)
            if (b->Cancel() && b->isVisible() && b->isEnabled()) {
                ke->accept();
                b->click();
                return true;
            }
        return false;
    }
};
} // namespace
} // namespace Internal

TModernBitBtn::TModernBitBtn(QWidget* parent) : QPushButton(parent)
{
    connect(this, &QPushButton::clicked, this, &TModernBitBtn::onClicked);
}

TModernBitBtn::~TModernBitBtn() = default;

TBitBtnKind TModernBitBtn::Kind() const
{
    // A kind holds only while its presets do. Changing the default flag, cancel flag, result or
    // glyph makes the button custom from the next query on; a changed caption does not.
    if (m_kind != bkCustom) {
        const TBitBtnKindInfo& k = BitBtnKindInfo(m_kind);
        if (isDefault() != k.Default || m_cancel != k.Cancel || m_modalResult != k.ModalResult
            || m_glyphChanged)
            m_kind = bkCustom;
    }
    return m_kind;
}

void TModernBitBtn::SetKind(TBitBtnKind kind)
{
    if (kind == m_kind)
        return;
    if (kind != bkCustom) {
        const TBitBtnKindInfo& k = BitBtnKindInfo(kind);
        setDefault(k.Default);
        SetCancel(k.Cancel);
        setText(QString::fromUtf8(k.Caption));
        m_modalResult = k.ModalResult;
        // Goes to m_glyph directly, since the button's own SetGlyph would mark the picture as
        // changed and Kind() would then report bkCustom. The count is set afterwards because the
        // 36 x 19 picture of "MBALL" gives no count by itself.
        m_glyph.SetGlyph(KitBitmap(k.Resource));
        m_glyph.SetNumGlyphs(2);
        m_glyphChanged = false;
    }
    m_kind = kind;
    update();
}

void TModernBitBtn::SetGlyph(const QImage& glyph)
{
    m_glyph.SetGlyph(glyph);
    m_glyphChanged = true;
    update();
}

void TModernBitBtn::SetNumGlyphs(int v) { m_glyph.SetNumGlyphs(v); update(); }
void TModernBitBtn::SetLayout(TButtonLayout v) { m_layout = v; update(); }

void TModernBitBtn::SetMargin(int v)
{
    if (v < -1)
        return;
    m_margin = v;
    update();
}

void TModernBitBtn::SetSpacing(int v) { m_spacing = v; update(); }

void TModernBitBtn::SetCancel(bool v)
{
    m_cancel = v;
    if (v)
        installDialogKeys();
}

void TModernBitBtn::installDialogKeys()
{
    QWidget* w = window();
    if (w == this)
        return; // not placed yet; done when shown
    // One filter per window is enough, as it searches all the cancel buttons on each Escape.
    if (!w->findChild<QObject*>(QStringLiteral("kit_dialog_keys"), Qt::FindDirectChildrenOnly))
        new Internal::DialogKeys(w);
}

void TModernBitBtn::showEvent(QShowEvent* event)
{
    // Catches a button that had no window when SetCancel was called, or that has moved to another
    // one since.
    if (m_cancel)
        installDialogKeys();
    QPushButton::showEvent(event);
}

void TModernBitBtn::onClicked()
{
    const TBitBtnKind kind = Kind();
    if (kind == bkClose) {
        window()->close();
        return;
    }
    if (kind == bkHelp) {
        // The search starts at the button and goes outwards; the nearest widget with a non-zero
        // HelpContext wins. A missing property reads as 0. If none is found, the modal result
        // below still applies.
        for (QWidget* w = this; w; w = w->parentWidget()) {
            const int context = w->property("HelpContext").toInt();
            if (context != 0) {
                if (hilfeAufruf())
                    hilfeAufruf()(context);
                return;
            }
        }
    }
    if (m_modalResult != 0) {
        auto* dlg = qobject_cast<QDialog*>(window());
        // A dialog that is not modal stays open, and the click has only the effect of the slots
        // connected to it.
        if (dlg && dlg->isModal() && dlg->isVisible())
            dlg->done(m_modalResult);
    }
}

bool TModernBitBtn::event(QEvent* event)
{
    // Handled here rather than in keyPressEvent because QWidget::event uses Tab to move the focus
    // before it gets that far. The handler takes a key for itself by setting it to 0; otherwise
    // the button treats it as usual.
    if (event->type() == QEvent::KeyPress && OnKeyDown) {
        auto* ke = static_cast<QKeyEvent*>(event);
        if (IstNavigationsTaste(ke->key())) {
            int key = ke->key();
            OnKeyDown(this, key, ke->modifiers());
            if (key == 0) {
                ke->accept();
                return true;
            }
        }
    }
    return QPushButton::event(event);
}

void TModernBitBtn::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const bool pressed = isDown();
    const bool focused = hasFocus();
    const bool defaultLook = isDefault();
    const TButtonState state = !isEnabled() ? bsDisabled : (pressed ? bsDown : bsUp);
    const TModernImage* bild = ModernImage;
    QRect r = rect();

    if (defaultLook || focused)
        Internal::FrameRect(p, r, clWindowFrame());
    if (bild) {
        if (pressed) {
            Internal::FrameRect(p, r, clBtnShadow());
            p.drawImage(r, bild->BildGedreht());
        } else {
            // Two one-pixel edges make a border two pixels wide, each call shrinking r. A default
            // button of 75 x 25 leaves 73 x 23 after its frame and 69 x 19 for the picture.
            Internal::DrawEdge(p, r, Internal::BDR_RAISEDINNER, Internal::BF_RECT | Internal::BF_ADJUST);
            Internal::DrawEdge(p, r, Internal::BDR_RAISEDINNER, Internal::BF_RECT | Internal::BF_ADJUST);
            p.drawImage(r, bild->Bild());
        }
    } else if (pressed) {
        const QColor face = clBtnFace();
        Internal::FrameRect(p, r, clBtnShadow(), &face);
    } else {
        Internal::DrawPushFrame(p, r, false, !isEnabled());
    }
    // Undoes the shrinking by the borders, so that the caption of a default button is laid out in
    // the same area whichever branch painted it.
    if (defaultLook)
        r = rect().adjusted(1, 1, -1, -1);

    p.setFont(font());
    if (pressed)
        r.translate(1, 1);
    m_glyph.Draw(p, r, text(), m_layout, m_margin, m_spacing, state, isEnabled(),
                 palette().color(QPalette::ButtonText));

    if (defaultLook && focused) {
        p.setPen(QPen(clWindowFrame(), 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        // drawRect covers one pixel more than the rectangle's width and height, so the -5 leaves
        // the same 4 pixels at right and bottom as at left and top.
        p.drawRect(rect().adjusted(4, 4, -5, -5));
    }
}

} // namespace kit
