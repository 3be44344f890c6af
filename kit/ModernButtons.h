#pragma once

// The kit's flat buttons: the speed button (check box, radio button, tool
// button) and the bitmap push button with its kinds.

#include <QImage>
#include <QPushButton>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>

namespace kit {

// Order of the images in a glyph picture.
enum TButtonState { bsUp, bsDisabled, bsDown, bsExclusive };
enum TButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };
enum TModernButtonType { btButton, btCheckbox, btRadiobutton };
enum TBitBtnKind { bkCustom, bkOK, bkCancel, bkHelp, bkYes, bkNo, bkClose, bkAbort, bkRetry, bkIgnore, bkAll };
enum TButtonStyle { bsAutoDetect, bsWin31, bsNew };

// Answer bits of the dialog-code query: which keys a control keeps for itself.
enum TDialogCode { DLGC_WANTARROWS = 1, DLGC_WANTTAB = 2, DLGC_WANTALLKEYS = 4 };

// One row of the kind table.
struct TBitBtnKindInfo {
    const char* Caption;   // UTF-8, empty for bkCustom
    const char* Resource;  // glyph picture, null for bkCustom
    int ModalResult;
    bool Default;
    bool Cancel;
};
const TBitBtnKindInfo& BitBtnKindInfo(TBitBtnKind kind);

// Opens the application's help on a context; the host installs it. Without
// it, help buttons act as ordinary buttons.
void SetHilfeAufruf(std::function<void(int helpContext)> aufruf);

// Key handler of the key-claiming controls: set key to 0 to consume it.
using TKeyEvent = std::function<void(QObject* sender, int& key, Qt::KeyboardModifiers shift)>;

namespace Internal {

// A glyph picture cut into its state images, as buttons use it.
class TButtonGlyph
{
public:
    const QImage& Glyph() const { return m_glyph; }
    // Sets the picture; a width that is an exact multiple of the height
    // below 5 sets NumGlyphs to that multiple, above it to 1.
    void SetGlyph(const QImage& glyph);
    int NumGlyphs() const { return m_numGlyphs; }
    void SetNumGlyphs(int n);

    // Image of a state with its transparent colour cut out; null without
    // glyph.
    QImage StateImage(TButtonState state) const;
    QSize ImageSize() const;

    // Places glyph and caption in client and draws both.
    void Draw(QPainter& p, const QRect& client, const QString& caption, TButtonLayout layout,
              int margin, int spacing, TButtonState state, bool enabled, const QColor& textColour) const;

    // Where glyph and caption go in client.
    static void CalcLayout(const QRect& client, const QSize& glyphSize, const QSize& textSize,
                           TButtonLayout layout, int margin, int spacing, QPoint& glyphPos,
                           QRect& textBounds);

private:
    QImage m_glyph;
    int m_numGlyphs = 1;
    mutable std::array<std::optional<QImage>, 4> m_images;
};

} // namespace Internal

// Windowless-style speed button: takes no focus, draws itself with the
// theme picture, works as check box or radio button in groups.
class TModernSpeedBtn : public QWidget
{
    Q_OBJECT
public:
    explicit TModernSpeedBtn(QWidget* parent = nullptr);
    ~TModernSpeedBtn() override;

    bool AllowAllUp() const { return m_allowAllUp; }
    void SetAllowAllUp(bool v);
    int GroupIndex() const { return m_groupIndex; }
    void SetGroupIndex(int v);
    bool Down() const { return m_down; }
    void SetDown(bool v);
    bool Flat() const { return m_flat; }
    void SetFlat(bool v);
    const QImage& Glyph() const { return m_glyph.Glyph(); }
    void SetGlyph(const QImage& glyph);
    TButtonLayout Layout() const { return m_layout; }
    void SetLayout(TButtonLayout v);
    int Margin() const { return m_margin; }
    void SetMargin(int v);
    int NumGlyphs() const { return m_glyph.NumGlyphs(); }
    void SetNumGlyphs(int v);
    int Spacing() const { return m_spacing; }
    void SetSpacing(int v);
    bool Transparent() const { return m_transparent; }
    void SetTransparent(bool v);
    TModernButtonType Typ() const { return m_typ; }
    void SetTyp(TModernButtonType v);
    QString Caption() const { return m_caption; }
    void SetCaption(const QString& caption);
    // Invalid means button face.
    QColor Color() const;
    void SetColor(const QColor& c);
    int Tag() const { return m_tag; }
    void SetTag(int v) { m_tag = v; }

    TButtonState State() const { return m_state; }
    bool MouseInControl() const { return m_mouseInControl; }

    // Fired when the mouse leaves the enabled button.
    std::function<void(QObject* sender)> OnMouseOut;

    // Same as a click by the mouse.
    void Click();

    QSize sizeHint() const override { return QSize(23, 22); }

signals:
    void clicked();
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;

private:
    void updateExclusive();
    void buttonPressed(const TModernSpeedBtn* sender);
    void updateTracking();
    void mouseEnter();
    void mouseLeave();
    void updateShortcut();

    bool m_allowAllUp = false;
    int m_groupIndex = 0;
    bool m_down = false;
    bool m_flat = false;
    TButtonLayout m_layout = blGlyphLeft;
    int m_margin = -1;
    int m_spacing = 4;
    bool m_transparent = true;
    TModernButtonType m_typ = btButton;
    QString m_caption;
    QColor m_color;
    int m_tag = 0;
    TButtonState m_state = bsUp;
    bool m_mouseInControl = false;
    bool m_dragging = false;
    int m_shortcutId = 0;
    Internal::TButtonGlyph m_glyph;
};

// Push button drawn by the kit, with a kind that fixes caption, glyph,
// modal result and default and cancel roles. Clicking a button with a modal
// result ends the modal dialog it sits on with that result.
class TModernBitBtn : public QPushButton
{
    Q_OBJECT
public:
    explicit TModernBitBtn(QWidget* parent = nullptr);
    ~TModernBitBtn() override;

    // Reading turns a kind into bkCustom, for good, once Default, Cancel,
    // ModalResult or the glyph no longer match its row.
    TBitBtnKind Kind() const;
    void SetKind(TBitBtnKind kind);

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption) { setText(caption); }
    const QImage& Glyph() const { return m_glyph.Glyph(); }
    void SetGlyph(const QImage& glyph);
    int NumGlyphs() const { return m_glyph.NumGlyphs(); }
    void SetNumGlyphs(int v);
    TButtonLayout Layout() const { return m_layout; }
    void SetLayout(TButtonLayout v);
    int Margin() const { return m_margin; }
    void SetMargin(int v);
    int Spacing() const { return m_spacing; }
    void SetSpacing(int v);
    TButtonStyle Style() const { return m_style; }
    void SetStyle(TButtonStyle v) { m_style = v; }
    int ModalResult() const { return m_modalResult; }
    void SetModalResult(int v) { m_modalResult = v; }
    bool Default() const { return isDefault(); }
    void SetDefault(bool v) { setDefault(v); }
    // The button that Escape presses.
    bool Cancel() const { return m_cancel; }
    void SetCancel(bool v);
    int Tag() const { return m_tag; }
    void SetTag(int v) { m_tag = v; }

    // Tab, Shift+Tab, the arrow keys, Enter and Escape reach this handler
    // first; a key it leaves unconsumed has its ordinary effect in the dialog.
    TKeyEvent OnKeyDown;
    static constexpr int DialogCode() { return DLGC_WANTARROWS | DLGC_WANTTAB | DLGC_WANTALLKEYS; }

    QSize sizeHint() const override { return QSize(75, 25); }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void onClicked();
    void installDialogKeys();

    mutable TBitBtnKind m_kind = bkCustom;
    bool m_glyphChanged = false;
    int m_modalResult = 0;
    bool m_cancel = false;
    int m_tag = 0;
    TButtonLayout m_layout = blGlyphLeft;
    int m_margin = -1;
    int m_spacing = 4;
    TButtonStyle m_style = bsAutoDetect;
    Internal::TButtonGlyph m_glyph;
};

} // namespace kit
