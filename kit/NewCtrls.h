#pragma once

// The theme picture holder and the themed containers of the control kit.

#include <QColor>
#include <QGroupBox>
#include <QImage>
#include <QList>
#include <QTabWidget>
#include <QWidget>

#include <cstdint>
#include <functional>

namespace kit {

// Holds the theme picture at 45 x 45, its half-turned copy and its leftmost
// column. Themed controls look it up through ModernImage each time they
// paint.
class TModernImage
{
public:
    static constexpr int Groesse = 45;

    // A null or empty source gives a holder without picture: all three
    // pictures in button face.
    explicit TModernImage(const QImage& quelle = QImage());
    virtual ~TModernImage();

    TModernImage(const TModernImage&) = delete;
    TModernImage& operator=(const TModernImage&) = delete;

    // Loads a picture file into Bild and BildGedreht; Streifen and OhneBild
    // stay. A file that cannot be read changes nothing and answers false.
    virtual bool BildLaden(const QString& dateiname);

    bool OhneBild() const { return m_ohneBild; }
    const QImage& Bild() const { return m_bild; }
    const QImage& BildGedreht() const { return m_bildGedreht; }
    const QImage& Streifen() const { return m_streifen; }

    QColor GetGrundfarbe() const;
    QColor GetEndfarbe() const;
    QColor GetMittelfarbe() const;

private:
    void bildSetzen(const QImage& quelle);

    bool m_ohneBild = true;
    QImage m_bild;
    QImage m_bildGedreht;
    QImage m_streifen;
};

// The holder of this copy of the kit; null until the host's main window or
// the plug-in's module object creates it. Freed when the copy is unloaded.
extern TModernImage* ModernImage;

// Per-byte average of two colours in the 0x00BBGGRR form; top byte 0.
std::uint32_t Farbmittel(std::uint32_t farbe1, std::uint32_t farbe2);
QColor Farbmittel(const QColor& farbe1, const QColor& farbe2);

// Writes each pixel (x, y) of quelle to (w - 1 - x, h - 1 - y) of ziel.
void BildDrehen(const QImage& quelle, QImage& ziel);

enum TBevelCut { bvNone, bvLowered, bvRaised };
enum TAlignment { taLeftJustify, taRightJustify, taCenter };

// Panel painted with the theme picture. Children are placed on it freely.
class TModernPanel : public QWidget
{
    Q_OBJECT
public:
    explicit TModernPanel(QWidget* parent = nullptr);

    TBevelCut BevelOuter() const { return m_bevelOuter; }
    void SetBevelOuter(TBevelCut v);
    TBevelCut BevelInner() const { return m_bevelInner; }
    void SetBevelInner(TBevelCut v);
    int BevelWidth() const { return m_bevelWidth; }
    void SetBevelWidth(int v);
    int BorderWidth() const { return m_borderWidth; }
    void SetBorderWidth(int v);
    // Invalid means the button face of the desktop.
    QColor Color() const;
    void SetColor(const QColor& c);
    TAlignment Alignment() const { return m_alignment; }
    void SetAlignment(TAlignment a);
    QString Caption() const { return m_caption; }
    void SetCaption(const QString& c);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TBevelCut m_bevelOuter = bvRaised;
    TBevelCut m_bevelInner = bvNone;
    int m_bevelWidth = 1;
    int m_borderWidth = 0;
    QColor m_color;
    TAlignment m_alignment = taCenter;
    QString m_caption;
};

// Group box with a flat, etched frame; transparent on request.
class TModernGroupBox : public QGroupBox
{
    Q_OBJECT
public:
    explicit TModernGroupBox(QWidget* parent = nullptr);
    explicit TModernGroupBox(const QString& caption, QWidget* parent = nullptr);

    bool Transparent() const { return m_transparent; }
    void SetTransparent(bool v);
    bool Ctl3D() const { return m_ctl3D; }
    void SetCtl3D(bool v);
    QColor Color() const;
    void SetColor(const QColor& c);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_transparent = false;
    bool m_ctl3D = true;
    QColor m_color;
};

// Page control whose pane shows the theme picture and whose tabs may be
// drawn by the kit (OwnerDraw) or by OnDrawTab.
class TModernPageControl : public QTabWidget
{
    Q_OBJECT
public:
    // The painter draws on the tab bar.
    using TDrawTabEvent = std::function<void(TModernPageControl* control, QPainter& painter,
                                             int tabIndex, const QRect& rect, bool active)>;

    explicit TModernPageControl(QWidget* parent = nullptr);

    bool OwnerDraw() const { return m_ownerDraw; }
    void SetOwnerDraw(bool v);

    // Image list of the tabs; while it is set, tabs show only their image.
    void SetImages(const QList<QImage>& images);
    const QList<QImage>& Images() const { return m_images; }
    // Image of a page, -1 for none.
    void SetImageIndex(int page, int imageIndex);
    int ImageIndex(int page) const;

    TDrawTabEvent OnDrawTab;

    // Draws one tab into its rectangle; the tab bar calls it for every tab
    // while OwnerDraw is set.
    virtual void DrawTab(QPainter& p, int tabIndex, const QRect& rect, bool active);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_ownerDraw = false;
    QList<QImage> m_images;
};

} // namespace kit
