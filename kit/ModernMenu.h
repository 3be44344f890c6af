#pragma once

// Flat menu bar in the kit's look, standing in for a form's own menu bar,
// and a popup menu whose entries the kit draws.

#include "ModernButtons.h"
#include "NewCtrls.h"

#include <QList>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QWidget>

class QMdiArea;
class QToolButton;

namespace kit {

// Menu-merge group of a top-level entry: the "GroupIndex" property of its
// action. The bar shows the window list in place of the window menu in the
// last entry of group 255.
inline constexpr int SpiegelGruppe = 255;

class TModernMenu : public QWidget
{
    Q_OBJECT
public:
    struct Masse {
        int Balken; // bar height
        int Knopf;  // side of the window buttons
    };
    // Bar height and window button side for a menu font of this text height.
    static Masse SchriftMasse(int textHoehe);

    // owner: the form whose menu the bar stands in for.
    explicit TModernMenu(QWidget* owner);
    ~TModernMenu() override;

    // Attaches the form's menu bar (null detaches); fensterMenu is the menu
    // the form names as its window menu.
    void SetMenu(QMenuBar* menu, QMenu* fensterMenu = nullptr);
    QMenuBar* Menu() const { return m_menu; }

    // Rebuilds the buttons; form is the active child window or null.
    void ButtonsAufbauen(QWidget* form);
    void MDIButtonsAnzeigen(bool sichtbar);
    void MDIButtonsAnordnen();
    void SchriftUndHoehe();

    QList<QToolButton*> ToolButtons() const { return m_toolButtons; }
    QAction* Spiegel() const { return m_spiegel; }

    TModernPanel* Panel;
    TModernBitBtn* MinimierenBtn;
    TModernBitBtn* WiederherstellenBtn;
    TModernBitBtn* SchliessenBtn;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QMdiArea* mdiArea() const;
    QWidget* aktivesKind() const;
    void FensterMenuSpiegeln();
    void FensterEintragKlick(QAction* entry);
    void buttonsAnordnen();

    QWidget* m_owner;
    QPointer<QMenuBar> m_menu;
    QPointer<QMenu> m_fensterMenu;
    int m_festeEintraege = 0;
    QPointer<QAction> m_spiegel;
    QList<QToolButton*> m_toolButtons;
    QMetaObject::Connection m_mdiConnection;
};

// Popup menu whose top-level entries the kit draws.
class TModernPopupMenu : public QMenu
{
    Q_OBJECT
public:
    explicit TModernPopupMenu(QWidget* parent = nullptr);

    void Popup(int x, int y);
};

namespace Internal {
// Draws and measures the entries of a menu in the kit's look; bar entries
// (and their sub-menus) or popup entries.
void EintraegeZeichnen(QMenu* menu, bool popup, int balkenHoehe, bool mitUntermenues);
} // namespace Internal

} // namespace kit
