/*
 * Replaces a window's menu bar with a themed strip of tool buttons and gives menu entries a
 * drawing style of their own. SetMenu takes the original bar, hides it and lets ButtonsAufbauen
 * make one tool button per menu. When the owner has an MDI area, its activation signal repeats
 * that step, which also refreshes the mirrored window menu and the child's close, restore and
 * minimize buttons. Without an MDI area, activation of the owner window, seen through an event
 * filter, triggers the rebuild instead. Popup menus use the same entry style with other measures.
 * If no ModernImage is loaded, SetMenu leaves the original bar in place.
 */
#include "ModernMenu.h"

#include "KitPaint.h"
#include "KitResources.h"

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>
#include <QToolButton>

namespace kit {

namespace Internal {
namespace {

// Built without a base style, so the platform's default style does all that is not overridden
// here: only the size and the drawing of menu entries change.
class ModernMenuStyle : public QProxyStyle
{
public:
    ModernMenuStyle(bool popup, int balkenHoehe) : m_popup(popup), m_balkenHoehe(balkenHoehe) {}

    // The base size supplies the width; only the height is replaced. Separators become 4 pixels
    // high, other entries take m_balkenHoehe if it is above 0, and popup entries keep the base
    // height.
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override
    {
        QSize s = QProxyStyle::sizeFromContents(type, option, size, widget);
        if (type != CT_MenuItem)
            return s;
        const auto* mi = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (mi && mi->menuItemType == QStyleOptionMenuItem::Separator)
            s.setHeight(4);
        else if (!m_popup && m_balkenHoehe > 0)
            s.setHeight(m_balkenHoehe);
        return s;
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* p,
                     const QWidget* widget) const override
    {
        const auto* mi = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (element != CE_MenuItem || !mi) {
            QProxyStyle::drawControl(element, option, p, widget);
            return;
        }
        drawEntry(*mi, *p, widget);
    }

private:
    void drawEntry(const QStyleOptionMenuItem& mi, QPainter& p, const QWidget* widget) const
    {
        // Read on each draw, so a changed theme picture shows at the next repaint without a new
        // style object.
        const TModernImage* bild = ModernImage;
        const QColor fill = bild ? bild->GetMittelfarbe() : clMenu();
        QRect r = mi.rect;
        const bool selected = mi.state & State_Selected;
        const bool enabled = mi.state & State_Enabled;

        if (mi.menuItemType == QStyleOptionMenuItem::Separator) {
            p.fillRect(r, fill);
            // The line sits on the lower edge of r, so shortening r lifts it towards the middle: a
            // 4 pixel row with bottom 3 gets its edge at 1 in a popup and at 2 otherwise.
            if (m_popup) {
                r.setBottom(r.bottom() - 2);
            } else {
                r.adjust(0, 1, 0, -1);
            }
            DrawEdge(p, r, EDGE_ETCHED, BF_BOTTOM | BF_ADJUST);
            return;
        }

        if (selected) {
            if (bild)
                p.drawImage(r, bild->Streifen());
            else
                p.fillRect(r, clMenu());
            if (m_popup) {
                // The edge works on a copy, since r still positions the mark, the text and the
                // arrow below.
                QRect e = r.adjusted(1, 1, 0, 0);
                DrawEdge(p, e, BDR_RAISEDOUTER, BF_RECT);
            } else {
                // Right and bottom are filled after left and top, so the top right and bottom left
                // corner pixels end up in shadow colour.
                p.fillRect(QRect(r.left(), r.top(), 1, r.height()), clBtnHighlight());
                p.fillRect(QRect(r.left(), r.top(), r.width(), 1), clBtnHighlight());
                p.fillRect(QRect(r.right(), r.top(), 1, r.height()), clBtnShadow());
                p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), clBtnShadow());
            }
        } else {
            p.fillRect(r, fill);
        }

        const int h = r.height();
        // The first h pixels of the row are reserved for the check mark or the icon, whether or
        // not there is one, so all texts start at h + 3. With a row height of 22 that is 25.
        const QRect square(r.left(), r.top(), h, h);
        const bool checked = mi.checkType != QStyleOptionMenuItem::NotCheckable && mi.checked;
        if (checked) {
            // The mark shrinks with low rows. At h = 22 it is 12 pixels wide and starts at (22 -
            // 12) / 2 + 1 = 6. A checked entry shows the mark in place of its icon.
            const int s = qMin(12, h - 2);
            const QPoint at = m_popup
                ? square.topLeft() + QPoint((h - s) / 2 + 1, (h - s) / 2 + 1)
                : QPoint(r.left() + (h - s) / 2 + 1, r.top() + (h - s) / 2 + 1);
            // Antialiasing is for the slanted strokes only; restoring the painter keeps it from
            // the text and the arrow.
            p.save();
            p.setRenderHint(QPainter::Antialiasing, true);
            p.setPen(QPen(clMenuText(), 1.6));
            const QPointF pts[] = {at + QPointF(s * 0.15, s * 0.5), at + QPointF(s * 0.42, s * 0.8),
                                   at + QPointF(s * 0.88, s * 0.2)};
            p.drawPolyline(pts, 3);
            p.restore();
        } else if (m_popup && !mi.icon.isNull()) {
            const int s = qMin(16, h - 2);
            const QPixmap pm = mi.icon.pixmap(s, s, enabled ? QIcon::Normal : QIcon::Disabled);
            p.drawPixmap(square.left() + (h - s) / 2 + 1, square.top() + (h - s) / 2 + 1, pm);
        }

        QRect t = r.adjusted(h + 3, m_popup ? 1 : 2, 0, 0);
        // Tabs are expanded because QMenu appends an entry's shortcut to its text after a tab
        // character.
        const int flags = Qt::TextSingleLine | Qt::TextExpandTabs | Qt::TextShowMnemonic
            | (m_popup ? Qt::AlignVCenter : Qt::AlignTop) | Qt::AlignLeft;
        p.setFont(mi.font);
        if (enabled) {
            p.setPen(clMenuText());
            p.drawText(t, flags, mi.text);
        } else {
            // A popup's selected entry has no relief copy.
            if (!m_popup || !selected) {
                p.setPen(clBtnHighlight());
                p.drawText(t.translated(1, 1), flags, mi.text);
            }
            QColor c = clBtnShadow();
            // With a palette whose selection colour equals the shadow colour, a selected disabled
            // entry is written in the highlight colour instead. rgb() leaves alpha out of the
            // comparison.
            if (selected && clHighlight().rgb() == clBtnShadow().rgb())
                c = clBtnHighlight();
            p.setPen(c);
            p.drawText(t, flags, mi.text);
        }

        if (mi.menuItemType == QStyleOptionMenuItem::SubMenu) {
            // The option is const, so the arrow gets its own copy with a smaller square. At h = 22
            // it is 14 by 14 pixels, 4 below the top and 5 short of the right edge.
            QStyleOption arrow = mi;
            arrow.rect = QRect(r.right() - h + 4, r.top() + 4, h - 8, h - 8);
            QProxyStyle::drawPrimitive(PE_IndicatorArrowRight, &arrow, &p, widget);
        }
    }

    bool m_popup;
    // Entry height used outside popups; 0 or less keeps the height of the base style.
    int m_balkenHoehe;
};

} // namespace

// Can be called again on the same menu: the earlier style is exchanged, not stacked. With
// mitUntermenues the submenus get the same settings, each with a style object of its own.
void EintraegeZeichnen(QMenu* menu, bool popup, int balkenHoehe, bool mitUntermenues)
{
    if (!menu)
        return;
    auto* old = menu->findChild<ModernMenuStyle*>(QString(), Qt::FindDirectChildrenOnly);
    auto* style = new ModernMenuStyle(popup, balkenHoehe);
    // QWidget::setStyle takes no ownership, so the menu becomes the parent and the style goes when
    // the menu goes.
    style->setParent(menu);
    menu->setStyle(style);
    // Deleted only after setStyle, so the menu is at no time left with a destroyed style.
    delete old;
    if (!mitUntermenues)
        return;
    for (QAction* a : menu->actions())
        if (a->menu() && a->menu() != menu)
            EintraegeZeichnen(a->menu(), popup, balkenHoehe, true);
}

} // namespace Internal

// ---------------------------------------------------------------- TModernMenu

TModernMenu::Masse TModernMenu::SchriftMasse(int textHoehe)
{
    // The button is 4 pixels lower than the bar, which leaves 2 above and 2 below. Text height 16
    // gives bar 22 and button 18; text height 10 would give 16 and 12, so the minimum of 17 and 13
    // applies.
    Masse m{textHoehe + 6, textHoehe + 6 - 4};
    if (m.Knopf < 13) {
        m.Knopf = 13;
        m.Balken = 17;
    }
    return m;
}

TModernMenu::TModernMenu(QWidget* owner) : QWidget(owner), m_owner(owner)
{
    Panel = new TModernPanel(this);
    Panel->SetBevelOuter(bvNone);
    Panel->SetBevelInner(bvNone);
    auto makeButton = [this](const char* bild, auto slot) {
        auto* b = new TModernBitBtn(Panel);
        b->SetGlyph(KitBitmap(bild));
        // A click must not take the keyboard focus away from the child window it acts on.
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &QPushButton::clicked, this, slot);
        return b;
    };
    // Created in this order: close, restore, minimize.
    SchliessenBtn = makeButton("MDICLOSE", [this] {
        if (QWidget* kind = aktivesKind())
            kind->close();
    });
    WiederherstellenBtn = makeButton("MDIRESTORE", [this] {
        if (QWidget* kind = aktivesKind())
            kind->showNormal();
    });
    MinimierenBtn = makeButton("MDIMINIMIZE", [this] {
        if (QWidget* kind = aktivesKind())
            kind->showMinimized();
    });
    // Must come last, because it sizes and places the panel and all three buttons.
    SchriftUndHoehe();
}

TModernMenu::~TModernMenu()
{
    if (m_menu && m_owner)
        m_owner->removeEventFilter(this);
}

// Null unless the owner is a QMainWindow with the QMdiArea directly as its central widget. The
// callers take null as "no child windows", and eventFilter then takes over the rebuilding.
QMdiArea* TModernMenu::mdiArea() const
{
    auto* main = qobject_cast<QMainWindow*>(m_owner);
    return main ? qobject_cast<QMdiArea*>(main->centralWidget()) : nullptr;
}

QWidget* TModernMenu::aktivesKind() const
{
    QMdiArea* area = mdiArea();
    return area ? area->activeSubWindow() : nullptr;
}

void TModernMenu::SchriftUndHoehe()
{
    const QFont f = QApplication::font("QMenuBar");
    setFont(f);
    const int textHoehe = QFontMetrics(f).height();
    const Masse m = SchriftMasse(textHoehe);
    setFixedHeight(m.Balken);
    Panel->resize(Panel->width(), textHoehe + 6);
    for (TModernBitBtn* b : {SchliessenBtn, WiederherstellenBtn, MinimierenBtn})
        b->setGeometry(b->x(), 2, m.Knopf, m.Knopf);
    // Needed even if the fixed height did not change and no resize event follows, since the new
    // button widths move the buttons.
    MDIButtonsAnordnen();
}

// Works from right to left, each button starting from the one before. A bar 400 wide with the
// panel at 150 gives a panel of 250; buttons 18 wide then stand at 232, 214 and 196. Menus wider
// than the bar give a panel width of 0.
void TModernMenu::MDIButtonsAnordnen()
{
    Panel->setGeometry(Panel->x(), 0, qMax(0, width() - Panel->x()), Panel->height());
    SchliessenBtn->move(Panel->width() - SchliessenBtn->width(), 2);
    WiederherstellenBtn->move(SchliessenBtn->x() - WiederherstellenBtn->width(), 2);
    MinimierenBtn->move(WiederherstellenBtn->x() - MinimierenBtn->width(), 2);
}

void TModernMenu::MDIButtonsAnzeigen(bool sichtbar)
{
    // isHidden reads the button's own flag; isVisible would also be false while the bar itself is
    // hidden. One button can answer for three because they are switched together.
    if (!MinimierenBtn->isHidden() == sichtbar)
        return;
    for (TModernBitBtn* b : {MinimierenBtn, WiederherstellenBtn, SchliessenBtn})
        b->setVisible(sichtbar);
}

void TModernMenu::SetMenu(QMenuBar* menu, QMenu* fensterMenu)
{
    // Undo the links to the previous menu first; otherwise a second call would leave the old
    // signal connection running beside the new one.
    if (m_menu && m_owner)
        m_owner->removeEventFilter(this);
    QObject::disconnect(m_mdiConnection);
    m_spiegel = nullptr;
    if (!menu) {
        if (m_menu)
            m_menu->show();
        m_menu = nullptr;
        hide();
        return;
    }
    if (!m_owner || !m_owner->isWindow()) {
        m_menu = nullptr;
        return;
    }
    m_menu = menu;
    m_owner->installEventFilter(this);
    if (!ModernImage) {
        hide();
        return;
    }
    m_fensterMenu = fensterMenu;
    // Counted once, here. Only entries below this index are forwarded to their originals by the
    // mirror; entries added to the window menu later are shown without that link.
    m_festeEintraege = fensterMenu ? int(fensterMenu->actions().size()) : 0;
    const auto actions = menu->actions();
    // Searched from the end, so the last matching entry wins. An entry without the property counts
    // as group 0.
    for (auto it = actions.rbegin(); it != actions.rend(); ++it)
        if ((*it)->property("GroupIndex").toInt() == SpiegelGruppe) {
            m_spiegel = *it;
            // The mirror needs a menu to fill. setMenu takes no ownership, so the menu bar is made
            // the parent.
            if (!m_spiegel->menu())
                m_spiegel->setMenu(new QMenu(menu));
            break;
        }
    if (QMdiArea* area = mdiArea())
        m_mdiConnection = connect(area, &QMdiArea::subWindowActivated, this,
                                  [this](QMdiSubWindow* w) { ButtonsAufbauen(w); });
    // The bar takes the place of the form's own menu bar.
    menu->hide();
    // Null keeps the child's window buttons off until the area reports an activated window.
    ButtonsAufbauen(nullptr);
    SchriftUndHoehe();
    show();
}

// Throws away all tool buttons and makes them anew, so changed texts, visibility and child windows
// are picked up. The form is only tested for null; the window state is read from the active child.
void TModernMenu::ButtonsAufbauen(QWidget* form)
{
    if (!m_menu)
        return;
    qDeleteAll(m_toolButtons);
    m_toolButtons.clear();

    const int balken = height();
    for (QAction* a : m_menu->actions()) {
        QMenu* unter = a->menu();
        if (!unter)
            continue;
        QAction* eintrag = nullptr;
        // The mirror takes the place of the window menu and is filled just before it is shown. The
        // mirror's own position in the bar yields no button, and without a mirror the window menu
        // is treated like the other menus.
        if (m_fensterMenu && unter == m_fensterMenu && m_spiegel) {
            FensterMenuSpiegeln();
            eintrag = m_spiegel;
        } else if (a->isVisible() && a != m_spiegel) {
            eintrag = a;
        }
        if (!eintrag)
            continue;
        auto* b = new QToolButton(this);
        b->setText(eintrag->text());
        b->setMenu(eintrag->menu());
        b->setPopupMode(QToolButton::InstantPopup);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setAutoRaise(true);
        b->setCursor(Qt::ArrowCursor);
        b->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; width: 0px; }"));
        Internal::EintraegeZeichnen(eintrag->menu(), false, balken, true);
        m_toolButtons.push_back(b);
    }
    buttonsAnordnen();

    QWidget* kind = aktivesKind();
    // Close, restore and minimize appear only for a maximized child, whose own title bar buttons
    // are then out of reach in the area.
    MDIButtonsAnzeigen(kind && form && kind->isMaximized());
}

void TModernMenu::buttonsAnordnen()
{
    int x = 0;
    for (QToolButton* b : m_toolButtons) {
        const int w = b->sizeHint().width();
        b->setGeometry(x, 0, w, height());
        // Widgets added to a parent that is already visible stay hidden until shown.
        b->show();
        x += w;
    }
    // The panel must move before the arranging, which derives its width from its x. Two menus 40
    // and 55 wide put it at 95.
    Panel->move(x, 0);
    MDIButtonsAnordnen();
}

// Brings the mirror in line with the window menu by rewriting existing actions in place, adding
// missing ones and removing surplus ones. Two own entries and two children give five rows with the
// ids 0, 0, 0, 1, 2.
void TModernMenu::FensterMenuSpiegeln()
{
    if (!m_spiegel || !m_spiegel->menu() || !m_fensterMenu || QCoreApplication::closingDown())
        return;
    QMenu* spiegel = m_spiegel->menu();

    struct Nativ {
        QString text;
        bool separator;
        bool checked;
        bool enabled;
        int id;
        QAction* fest;
    };
    // What the window menu shows: its own entries, then one per child window.
    std::vector<Nativ> nativ;
    const auto eigene = m_fensterMenu->actions();
    for (int i = 0; i < eigene.size(); ++i) {
        QAction* a = eigene[i];
        nativ.push_back({a->text(), a->isSeparator(), a->isChecked(), a->isEnabled(), 0,
                         i < m_festeEintraege ? a : nullptr});
    }
    if (QMdiArea* area = mdiArea()) {
        const auto fenster = area->subWindowList();
        // The dividing line is added only between own entries and children, and not after an entry
        // that is already a separator.
        if (!fenster.isEmpty() && !nativ.empty() && !nativ.back().separator)
            nativ.push_back({QString(), true, false, true, 0, nullptr});
        for (int i = 0; i < fenster.size(); ++i)
            nativ.push_back({QStringLiteral("&%1 %2").arg(i + 1).arg(fenster[i]->windowTitle()), false,
                             fenster[i] == area->activeSubWindow(), true, i + 1, nullptr});
    }

    auto eintragen = [this](QAction* e, const Nativ& n) {
        e->disconnect(this);
        // Actions are reused, so earlier handlers must go; otherwise one click would also run
        // those of previous fillings.
        QObject::disconnect(e, &QAction::triggered, nullptr, nullptr);
        if (n.separator) {
            e->setSeparator(true);
            e->setText(QStringLiteral("-"));
        } else if (n.fest) {
            e->setSeparator(false);
            e->setText(n.fest->text());
            QAction* fest = n.fest;
            // Triggering the original runs its own handlers. With the original as context object,
            // the connection ends when it is deleted.
            connect(e, &QAction::triggered, fest, [fest] { fest->trigger(); });
        } else {
            e->setSeparator(false);
            e->setText(n.text);
            connect(e, &QAction::triggered, this, [this, e] { FensterEintragKlick(e); });
        }
        // An action must be checkable before it can carry a tick, hence this order.
        e->setCheckable(n.checked);
        e->setChecked(n.checked);
        e->setEnabled(n.enabled);
        // The active child gets 0 instead of its id, so a click on it has no effect in
        // FensterEintragKlick.
        e->setData(n.checked ? 0 : n.id);
    };

    const auto vorhanden = spiegel->actions();
    bool neu = false;
    for (size_t i = 0; i < nativ.size(); ++i) {
        if (int(i) < vorhanden.size()) {
            eintragen(vorhanden[int(i)], nativ[i]);
        } else {
            auto* e = new QAction(spiegel);
            eintragen(e, nativ[i]);
            spiegel->addAction(e);
            neu = true;
        }
    }
    // If entries were added, all old ones were reused and none is left over. Otherwise the surplus
    // is at the end: five actions for three rows lose the last two.
    if (!neu) {
        auto liste = spiegel->actions();
        while (liste.size() > int(nativ.size())) {
            QAction* last = liste.takeLast();
            spiegel->removeAction(last);
            delete last;
        }
    }
}

void TModernMenu::FensterEintragKlick(QAction* entry)
{
    // The tag is the child's position in the window list plus 1, so tag 2 activates fenster[1].
    // The list is fetched again, and a tag past its end, after windows have closed, is ignored.
    const int tag = entry->data().toInt();
    if (tag == 0)
        return;
    if (QMdiArea* area = mdiArea()) {
        const auto fenster = area->subWindowList();
        if (tag - 1 < fenster.size())
            area->setActiveSubWindow(fenster[tag - 1]);
    }
}

void TModernMenu::paintEvent(QPaintEvent* event)
{
    if (!ModernImage) {
        QWidget::paintEvent(event);
        return;
    }
    QPainter p(this);
    p.drawImage(rect(), ModernImage->Streifen());
}

void TModernMenu::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    MDIButtonsAnordnen();
}

bool TModernMenu::eventFilter(QObject* watched, QEvent* event)
{
    // With an MDI area the activation signal does this work. The event is only observed and goes
    // on to the owner.
    if (watched == m_owner && !mdiArea()) {
        if (event->type() == QEvent::WindowActivate)
            ButtonsAufbauen(nullptr);
        else if (event->type() == QEvent::WindowDeactivate) {
            update();
            Panel->update();
        }
    }
    return QWidget::eventFilter(watched, event);
}

// ---------------------------------------------------------------- TModernPopupMenu

TModernPopupMenu::TModernPopupMenu(QWidget* parent) : QMenu(parent) {}

void TModernPopupMenu::Popup(int x, int y)
{
    // Styled before each showing, because the entry sizes depend on the style. Submenus are left
    // as they are. x and y are screen coordinates, and popup returns without waiting for a choice.
    Internal::EintraegeZeichnen(this, true, 0, false);
    popup(QPoint(x, y));
}

} // namespace kit
