/*
 * Shows one module's parameters as a tree in a three-column grid, one page per tab, and edits
 * values in place. zeilen_ holds a record per row, loaded when first drawn or asked for, and the
 * delegate paints from it. An edit field, a choice list or a button is laid over column 1;
 * kontrollZeile_ is the row it edits, aktZeile_ the current row. Written values go through
 * StrukturPruefen, which may rebuild the rows, so rows and parameters must be looked up again
 * afterwards. auswahlIntern_, fuellen_, NeuAufbau and Beschaeftigt hold off reactions to the
 * window's own changes.
 */
#include "host/gui/fModul.h"

#include "host/core/Hilfsroutinen.h"
#include "host/core/HostTexte.h"
#include "host/core/Katalog.h"
#include "host/core/Meldungen.h"
#include "host/core/Modulbefehle.h"
#include "host/core/Satzbefehle.h"
#include "host/core/Startdaten.h"
#include "host/core/TDLLModul.h"
#include "host/core/TDLLParameter.h"
#include "host/core/TDatei.h"
#include "host/gui/FensterTexte.h"
#include "host/gui/Hilfe.h"
#include "host/gui/Zugriffssymbole.h"
#include "host/gui/fFlags.h"

#include "KitDateidialog.h"
#include "ModernButtons.h"
#include "NewCtrls.h"
#include "uKivoStringgrid.h"
#include "utabcombobox.h"
#include "utabedit.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFileDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace host {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

int Profil() { return Einstellungen ? Einstellungen->UserProfil : 0; }
// Without settings all flags count as shown, so the grid still has its full third column.
bool FlagAn(int i) { return !Einstellungen || Einstellungen->GetFlagAnzeigen(i); }

QColor Grundfarbe(const QColor& sonst) {
    return kit::ModernImage && !kit::ModernImage->OhneBild() ? kit::ModernImage->GetGrundfarbe() : sonst;
}

// A masked content: stars only, as plug-ins show locks, PINs and passwords.
bool IstMaskiert(const QString& t) {
    // all_of is true for an empty text, so the empty case is excluded first; otherwise an empty
    // value would be edited as a password.
    return !t.isEmpty() && std::all_of(t.begin(), t.end(), [](QChar c) { return c == u'*'; });
}

// "INI-Dateien|*.ini|Alle Dateien|*.*" as a file-dialog filter.
QString Filter(const QString& text) {
    const QStringList t = text.split(u'|');
    QStringList f;
    // The parts are taken in pairs, and a last part without a partner is dropped. The example
    // above becomes "INI-Dateien (*.ini);;Alle Dateien (*.*)".
    for (int i = 0; i + 1 < t.size(); i += 2) f << t[i] + QStringLiteral(" (") + t[i + 1] + u')';
    return f.join(QStringLiteral(";;"));
}

// A page caption as its tab shows it: a single "&" marks a letter and goes,
// "&&" stands for one "&", which the tab text doubles again so that no tab
// takes an Alt key from the menus.
QString SeitenTitel(const QString& seite) {
    QString t;
    // "A&B && C" comes out as "AB && C": the single sign is dropped, and ++i steps over the second
    // sign of the pair so that it is not looked at again.
    for (qsizetype i = 0; i < seite.size(); ++i) {
        if (seite[i] != u'&') t += seite[i];
        else if (i + 1 < seite.size() && seite[i + 1] == u'&') t += QStringLiteral("&&"), ++i;
    }
    return t;
}

// The tabs of the module window, drawn in the theme's colours.
class TSeitenLeiste : public QTabBar {
public:
    using QTabBar::QTabBar;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const bool thema = kit::ModernImage && !kit::ModernImage->OhneBild();
        for (int i = 0; i < count(); ++i) {
            const QRect r = tabRect(i);
            const bool aktiv = i == currentIndex();
            QColor c = palette().color(aktiv ? QPalette::Base : QPalette::Button);
            if (thema) c = aktiv ? kit::ModernImage->GetGrundfarbe() : kit::ModernImage->GetMittelfarbe();
            p.fillRect(r, c);
            p.setPen(palette().color(QPalette::Mid));
            // drawRect puts the lower line at top plus height. With the bottom left unadjusted it
            // falls one pixel below the tab, so the active tab looks open towards its page, while
            // the others are closed by a line.
            p.drawRect(r.adjusted(0, 0, -1, aktiv ? 0 : -1));
            p.setPen(palette().color(QPalette::WindowText));
            p.drawText(r, Qt::AlignCenter | Qt::TextShowMnemonic, tabText(i));
        }
    }
};

} // namespace

// Draws every cell of the grid through the window (the grid keeps no texts).
class TModulZellmaler : public QStyledItemDelegate {
public:
    explicit TModulZellmaler(TFmModul* f) : QStyledItemDelegate(f), f_(f) {}
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override {
        // The window's cell methods take the column before the row, the reverse of Qt's order.
        f_->ZelleZeichnen(*p, o.rect, i.column(), i.row());
    }

private:
    TFmModul* f_;
};

namespace {

// Items of the choice list: the shown text, the raw item in UserRole; the
// separator "-" of an export list drawn as a line.
class TKomboMaler : public QStyledItemDelegate {
public:
    explicit TKomboMaler(kit::TTabCombobox* c) : QStyledItemDelegate(c), c_(c) {}
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override {
        const bool gewaehlt = o.state & QStyle::State_Selected;
        p->fillRect(o.rect, o.palette.color(gewaehlt ? QPalette::Highlight : QPalette::Base));
        const QColor text = o.palette.color(gewaehlt ? QPalette::HighlightedText : QPalette::Text);
        // KomboFuellen sets "Tag" to the editing kind minus 3, so 1 is kind 4. In the other lists
        // a "-" is an ordinary value and is drawn as text.
        if (c_->property("Tag").toInt() == 1 && i.data(Qt::UserRole).toString() == QStringLiteral("-")) {
            const int y = o.rect.center().y();
            p->fillRect(QRect(o.rect.left(), y - 1, o.rect.width(), 2), text);
            return;
        }
        p->setPen(text);
        p->drawText(o.rect.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop, i.data(Qt::DisplayRole).toString());
    }
    QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex& i) const override {
        // The 5 pixels above the font height leave room for the text, which paint() sets 2 pixels
        // down.
        return QSize(QStyledItemDelegate::sizeHint(o, i).width(), o.fontMetrics.height() + 5);
    }

private:
    kit::TTabCombobox* c_;
};

} // namespace

TFmModul::TFmModul(QWidget* parent) : THostKindfenster(KindArt::Modul, parent) { FormCreate(); }

TFmModul::~TFmModul() = default;

void TFmModul::FormCreate() {
    setObjectName(QStringLiteral("FmModul"));
    resize(650, 400);
    // Bilder[i] belongs to flag i, the same index that FlagAn and Zugriffsflag take.
    for (int i = 0; i < 5; ++i) Bilder.push_back(Zugriffssymbol(i));
    // -1 marks an unused place in Pfad; AuswahlWiederherstellen skips it.
    Pfad.fill(-1);
    setWindowTitle(QText(26));

    cSeiten = new QWidget(this);
    cSeiten->setObjectName(QStringLiteral("cSeiten"));
    cSeiten->setFocusPolicy(Qt::NoFocus);
    cSeitenTabs = new TSeitenLeiste(cSeiten);
    cSeitenTabs->setObjectName(QStringLiteral("cSeitenTabs"));
    cSeitenTabs->setFocusPolicy(Qt::NoFocus);
    cSeitenTabs->setExpanding(false);
    cSeitenTabs->setDrawBase(false);
    cSeitenTabs->addTab(SeitenTitel(QText(27)));
    // The tab data keeps the page name as given, because the tab text has its "&" signs changed.
    // SeiteAktuell reads the data, so rows are built for the real name.
    cSeitenTabs->setTabData(0, QText(27));
    // Connected only after the first tab is in: adding it changes the current index, and the
    // handler needs the grid and the controls that are created further down.
    connect(cSeitenTabs, &QTabBar::currentChanged, this, [this](int) { cSeitenChange(); });

    cGridParameter = new kit::TKivoStringgrid(0, 3, cSeiten);
    cGridParameter->setObjectName(QStringLiteral("cGridParameter"));
    cGridParameter->horizontalHeader()->hide();
    cGridParameter->verticalHeader()->hide();
    cGridParameter->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // SichtbareZeilen divides by the same 22; change both together.
    cGridParameter->verticalHeader()->setDefaultSectionSize(22);
    cGridParameter->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    cGridParameter->horizontalHeader()->setDefaultSectionSize(100);
    cGridParameter->horizontalHeader()->setMinimumSectionSize(0);
    // ZelleZeichnen draws the cell lines itself, so the grid's own would double them.
    cGridParameter->setShowGrid(false);
    cGridParameter->setSelectionMode(QAbstractItemView::NoSelection);
    cGridParameter->setEditTriggers(QAbstractItemView::NoEditTriggers);
    cGridParameter->setTabKeyNavigation(false);
    cGridParameter->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    cGridParameter->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    cGridParameter->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    cGridParameter->setItemDelegate(new TModulZellmaler(this));
    cGridParameter->installEventFilter(this);
    cGridParameter->viewport()->installEventFilter(this);
    cGridParameter->OnScrolling = [this](bool) { SichtbaresControlVerbergen(); };
    connect(cGridParameter, &QTableWidget::currentCellChanged, this, [this](int r, int c, int, int) {
        // A negative index arrives when the grid loses its current cell, for example when its rows
        // are removed. auswahlIntern_ marks a cell set by the window, which then does the
        // selecting itself.
        if (auswahlIntern_ || r < 0 || c < 0) return;
        const int vorher = aktZeile_;
        aktZeile_ = r;
        aktSpalte_ = c;
        ZelleWaehlenIntern(c, r, vorher);
    });
    connect(cGridParameter, &QTableWidget::cellDoubleClicked, this, [this](int r, int c) {
        // Column 1 needs no double click, since selecting a cell there already brings up its
        // control.
        if (c == 0 || c == 2) {
            aktZeile_ = r;
            aktSpalte_ = c;
            EnterImGrid();
        }
    });
    connect(cGridParameter->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int) {
        // fuellen_ is set while rows are rebuilt or a page key scrolls; both select a row
        // themselves afterwards. Otherwise the control is hidden and put back at the row's new
        // place, or left hidden if the row has scrolled out of view.
        if (fuellen_ || auswahlIntern_) return;
        SichtbaresControlVerbergen();
        ZelleWaehlenIntern(aktSpalte_, aktZeile_, aktZeile_);
    });

    cEdit = new kit::TTabEdit(cSeiten);
    cEdit->setObjectName(QStringLiteral("cEdit"));
    // The usual limit only; ZelleWaehlenIntern raises it for a longer content.
    cEdit->setMaxLength(63);
    cEdit->hide();
    cEdit->installEventFilter(this);
    cEdit->OnKeyDown = [this](QObject* s, int& k, Qt::KeyboardModifiers m) { EditiercontrolKeyDown(s, k, m); };

    cLCombo = new kit::TTabCombobox(cSeiten);
    cLCombo->setObjectName(QStringLiteral("cLCombo"));
    cLCombo->setEditable(false);
    cLCombo->setItemDelegate(new TKomboMaler(cLCombo));
    cLCombo->hide();
    cLCombo->OnKeyDown = [this](QObject* s, int& k, Qt::KeyboardModifiers m) { EditiercontrolKeyDown(s, k, m); };
    // activated comes only from a choice by the user, so setting the index in KomboFuellen writes
    // nothing to the parameter.
    connect(cLCombo, qOverload<int>(&QComboBox::activated), this, [this](int) { cLComboClick(); });

    cPbButton = new kit::TModernBitBtn(cSeiten);
    cPbButton->setObjectName(QStringLiteral("cPbButton"));
    cPbButton->SetCaption(QStringLiteral("..."));
    cPbButton->resize(25, 25);
    cPbButton->hide();
    cPbButton->OnKeyDown = [this](QObject* s, int& k, Qt::KeyboardModifiers m) { EditiercontrolKeyDown(s, k, m); };
    connect(cPbButton, &QPushButton::clicked, this, [this] { cPbButtonClick(); });

    cSplitter = new QWidget(cSeiten);
    cSplitter->setObjectName(QStringLiteral("cSplitter"));
    cSplitter->setAutoFillBackground(true);
    QPalette sp = cSplitter->palette();
    sp.setColor(QPalette::Window, sp.color(QPalette::WindowText));
    cSplitter->setPalette(sp);
    cSplitter->setCursor(Qt::SplitHCursor);
    cSplitter->resize(2, 100);
    cSplitter->installEventFilter(this);

    auto gruppe = [](QMenu* m) { m->menuAction()->setProperty("GroupIndex", 5); };
    mAnzeige = new QMenu(QText(83), this);
    mAnzeige->setObjectName(QStringLiteral("mAnzeige"));
    gruppe(mAnzeige);
    mAnzeigeAuf = mAnzeige->addAction(QText(84), this, [this] { ZweigSetzen(true); });
    mAnzeigeAlleAuf = mAnzeige->addAction(QText(86), this, [this] { AlleZweigeSetzen(true); });
    mAnzeige->addSeparator();
    mAnzeigeZu = mAnzeige->addAction(QText(85), this, [this] { ZweigSetzen(false); });
    mAnzeigeAlleZu = mAnzeige->addAction(QText(87), this, [this] { AlleZweigeSetzen(false); });
    mStrichSpeicher = mAnzeige->addSeparator();
    mAnzeigeSpeicher = mAnzeige->addAction(QText(211), this, [this] { mAnzeigeSpeicherClick(); });
    // Both stay hidden until SpeicherbelegungPruefen finds a limit for the module.
    mStrichSpeicher->setVisible(false);
    mAnzeigeSpeicher->setVisible(false);
    mZusatzfunktionen = new QMenu(QText(204), this);
    mZusatzfunktionen->setObjectName(QStringLiteral("mZusatzfunktionen"));
    gruppe(mZusatzfunktionen);
    mZusatzModulSpeichern =
        mZusatzfunktionen->addAction(QText(205), this, [this] { mZusatzModulSpeichernClick(); });
    mZusatzModulLaden = mZusatzfunktionen->addAction(QText(206), this, [this] { mZusatzModulLadenClick(); });
    mZusatzfunktionen->menuAction()->setVisible(false);
    Menues = {mAnzeige, mZusatzfunktionen};
}

bool TFmModul::ModulBereit() const { return Modul && Modul->Geladen; }

// The order matters: the tabs come before the rows, because rows are built for the current page,
// and both need Modul to be set already. The two checks at the end only decide which menu entries
// show.
void TFmModul::ModulSetzen(TDLLModul* modul) {
    Modul = modul;
    THostKindfenster::ModulSetzen(modul);
    SeitenAufbauen();
    StrukturNeuAnzeigen(true);
    ZusatzfunktionenPruefen();
    SpeicherbelegungPruefen();
}

// Codes without a case are ignored. Case 7 rebuilds the tabs as well, and does so before the rows.
// Cases 5 and 10 keep the row structure and only make the rows load their contents again when
// drawn.
void TFmModul::AnzeigeAktualisieren(int code, TDLLModul*) {
    switch (code) {
    case 1: StrukturNeuAnzeigen(true); break;
    case 2:
    case 6: StrukturNeuAnzeigen(false); break;
    case 5:
        // A value changed: the structure stands, so only the shown rows are
        // fetched again (their texts are asked for when drawn).
        if (!ZeilenGueltig()) {
            StrukturNeuAnzeigen(false);
            break;
        }
        ZeilenVerwerfen();
        cGridParameter->viewport()->update();
        break;
    case 7:
        SeitenAufbauen();
        StrukturNeuAnzeigen(true);
        break;
    case 10:
        ZeilenVerwerfen();
        cGridParameter->viewport()->update();
        break;
    default: break;
    }
}

// Rows, edit field and the comparisons before a write all read the value here, so an untouched
// field compares equal to the stored text.
QString TFmModul::Inhalt(TDLLParameter& p) const {
    try {
        return Q(p.Inhalt());
    } catch (const KonvertierungsFehler&) {
        // A link text whose parts are no numbers: shown as the plug-in gives it.
        ShortPuffer s;
        p.Modul->E.GetInhalt(p.PNr, s.b);
        return Q(s.text());
    }
}

// Writes a text still standing in the edit field, as cEditExit does, but without hiding the field
// itself. An unchanged text is not written, so no change is reported for it.
void TFmModul::LetzteEingabenUebernehmen() {
    if (AktivesControl != cEdit || cEdit->isReadOnly()) return;
    TDLLParameter* p = Zeilenparameter(kontrollZeile_);
    if (!p) return;
    if (cEdit->text() == Inhalt(*p)) return;
    p->SetInhalt(cEdit->text().toStdString());
    ParameterGeaendert(p);
}

void TFmModul::ParameterHilfe(int kontext) {
    if (!Zeilenparameter(aktZeile_)) return;
    AnwendungsHilfeDatei = Modul->HilfeDatei;
    HilfeZeigen(AnwendungsHilfeDatei, kontext);
}

// ------------------------------------------------------------------ window

void TFmModul::showEvent(QShowEvent* event) {
    THostKindfenster::showEvent(event);
    // The set-up below runs at the first showing only; later ones keep the position the user gave
    // the splitter.
    if (property("gezeigt").toBool()) return;
    setProperty("gezeigt", true);
    setFont(QApplication::font());
    if (kit::ModernImage && !kit::ModernImage->OhneBild()) {
        QPalette g = cGridParameter->palette();
        g.setColor(QPalette::Base, kit::ModernImage->GetGrundfarbe());
        cGridParameter->setPalette(g);
    }
    // Two fifths of the width: 650 gives 2 * 130 = 260.
    cSplitter->move(2 * qRound(width() / 5.0), cSplitter->y());
    FormResize();
    cSeitenChange();
    // A child window of the main window gets its size after it is shown.
    QTimer::singleShot(0, this, [this] {
        cSplitter->move(2 * qRound(width() / 5.0), cSplitter->y());
        FormResize();
    });
}

void TFmModul::resizeEvent(QResizeEvent* event) {
    THostKindfenster::resizeEvent(event);
    FormResize();
}

// Each step uses the one before: the splitter takes its height from the grid, the columns are
// measured from the splitter, and an open control is placed over the finished column 1. With no
// rows the grid gets height 0 and the splitter is hidden.
void TFmModul::FormResize() {
    cSeiten->setGeometry(rect());
    const int tabH = cSeitenTabs->sizeHint().height();
    cSeitenTabs->setGeometry(0, 0, cSeiten->width(), tabH);
    cGridParameter->setGeometry(2, tabH + 2, std::max(0, cSeiten->width() - 4),
                                zeilen_.Leer() ? 0 : std::max(0, cSeiten->height() - tabH - 4));
    cSplitter->setGeometry(cSplitter->x(), cGridParameter->y(), 2, cGridParameter->height());
    cSplitter->setVisible(!zeilen_.Leer());
    cSplitter->raise();
    Spaltenbreiten();
    if (AktivesControl && AktivesControl->isVisible()) ControlAusrichten(AktivesControl, aktZeile_);
}

void TFmModul::Spaltenbreiten() {
    if (Bilder.empty()) return;
    // Column 0 ends at the splitter, column 2 has room for the shown flags and column 1 takes the
    // rest. With the grid at 2, the splitter at 260, a viewport 640 wide and five symbols of 16
    // pixels, the widths are 258, 640 - 258 - 90 - 4 = 288 and 5 * 18 = 90.
    int n = 0;
    for (int i = 0; i < 5; ++i) n += FlagAn(i) ? 1 : 0;
    const int c0 = std::max(0, cSplitter->x() - cGridParameter->x());
    const int c2 = n * (Bilder[0].width() + 2);
    const int c1 = std::max(0, cGridParameter->viewport()->width() - c0 - c2 - 4);
    cGridParameter->setColumnWidth(0, c0);
    cGridParameter->setColumnWidth(1, c1);
    cGridParameter->setColumnWidth(2, c2);
}

bool TFmModul::eventFilter(QObject* watched, QEvent* event) {
    if (watched == cGridParameter && event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        // These keys are taken from the table widget, which would move the cell in its own way.
        // The arrow keys are left to it; they come back through currentCellChanged.
        switch (k->key()) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            GridTaste(k->key(), k->modifiers());
            return true;
        default: break;
        }
    }
    // Accepting the override makes Tab arrive as a normal key press, which the branch above
    // handles, instead of being tried as a shortcut.
    if (watched == cGridParameter && event->type() == QEvent::ShortcutOverride) {
        auto* k = static_cast<QKeyEvent*>(event);
        if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) {
            event->accept();
            return true;
        }
    }
    // The viewport also changes its width when the scroll bar comes or goes, without the window
    // being resized.
    if (watched == cGridParameter->viewport() && event->type() == QEvent::Resize) Spaltenbreiten();
    if (watched == cEdit && event->type() == QEvent::FocusOut) {
        // A window that loses the focus (a message box of the plug-in) is no exit.
        const auto grund = static_cast<QFocusEvent*>(event)->reason();
        if (grund != Qt::ActiveWindowFocusReason && grund != Qt::PopupFocusReason) cEditExit();
    }
    if (watched == cSplitter) {
        if (event->type() == QEvent::MouseButtonPress) {
            // Only the sign is used: 0 or more means a drag is under way, and the release sets it
            // back to -1.
            splitterZiehen_ = static_cast<QMouseEvent*>(event)->position().toPoint().x();
            return true;
        }
        if (event->type() == QEvent::MouseMove && splitterZiehen_ >= 0) {
            // The mouse position is relative to the splitter, which moves along with it. So it is
            // mapped into the grid and then, by adding the grid's x, into cSeiten, where the
            // splitter is placed; the clamp keeps the line inside the grid.
            const QPoint g = cGridParameter->mapFrom(cSplitter, static_cast<QMouseEvent*>(event)->position().toPoint());
            const int x = std::clamp(g.x() + cGridParameter->x(), cGridParameter->x(),
                                     cGridParameter->x() + cGridParameter->width() - 2);
            cSplitter->move(x, cSplitter->y());
            return true;
        }
        // While dragging only the line moves; the columns and an open control follow once, on
        // release.
        if (event->type() == QEvent::MouseButtonRelease && splitterZiehen_ >= 0) {
            splitterZiehen_ = -1;
            Spaltenbreiten();
            cGridParameter->viewport()->update();
            if (AktivesControl && AktivesControl->isVisible()) ControlAusrichten(AktivesControl, aktZeile_);
            return true;
        }
    }
    return THostKindfenster::eventFilter(watched, event);
}

// ------------------------------------------------------------------ pages and rows

void TFmModul::SeitenSammeln(TDLLParameter& p, std::vector<std::string>& seiten) const {
    if (p.Uebersprungen()) return;  // the whole subtree is left out
    const std::string s = p.Registerseite();
    // Pages are compared without case and keep the order and the spelling of their first
    // parameter.
    if (std::none_of(seiten.begin(), seiten.end(), [&](const std::string& x) { return GleichOhneCase(x, s); }))
        seiten.push_back(s);
    for (auto& k : p.Kinder) SeitenSammeln(*k, seiten);
}

void TFmModul::SeitenAufbauen() {
    SichtbaresControlVerbergen();
    // The design's first tab is no page of the module: a new window opens on
    // the module's first page, a rebuilt one keeps its page.
    const QString vorher = seitenGebaut_ ? SeiteAktuell() : QString();
    seitenGebaut_ = seitenGebaut_ || ModulBereit();
    std::vector<std::string> seiten;
    if (ModulBereit())
        for (auto& p : Modul->Parameter) SeitenSammeln(*p, seiten);
    // Without the blocker, removing and adding tabs would run cSeitenChange for pages that are
    // only half listed. The callers rebuild the rows themselves afterwards.
    const QSignalBlocker sperre(cSeitenTabs);
    while (cSeitenTabs->count() > 0) cSeitenTabs->removeTab(0);
    int wahl = 0;
    for (const std::string& s : seiten) {
        const int i = cSeitenTabs->addTab(SeitenTitel(Q(s)));
        cSeitenTabs->setTabData(i, Q(s));
        // If the former page is gone, wahl stays 0 and the first page opens.
        if (Q(s) == vorher) wahl = i;
    }
    if (cSeitenTabs->count() > 0) cSeitenTabs->setCurrentIndex(wahl);
}

QString TFmModul::SeiteAktuell() const {
    const int i = cSeitenTabs->currentIndex();
    // With no tabs the index is -1 and the page name is empty.
    return i < 0 ? QString() : cSeitenTabs->tabData(i).toString();
}

// The rows hold pointers to parameters of the module they were built from. This asks whether they
// still fit the module bound now, and must be true before such a pointer is used.
bool TFmModul::ZeilenGueltig() const { return zeilen_.Gueltig(ModulBereit() ? Modul : nullptr); }

void TFmModul::AnzeigeNeuAufbauen() {
    if (ModulBereit()) setWindowTitle(QTextFormat(2, {Modul->Bezeichnung, Modul->Version}));
    // Changing the row count can move the scroll bar; the flag keeps its handler from selecting a
    // row while the new rows are being set up.
    fuellen_ = true;
    cGridParameter->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SichtbaresControlVerbergen();
    zeilen_.Aufbauen(ModulBereit() ? Modul : nullptr, SeiteAktuell());
    cGridParameter->setRowCount(zeilen_.Anzahl());
    cGridParameter->setVisible(!zeilen_.Leer());
    cGridParameter->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    fuellen_ = false;
    // Called after the new rows are in, because the grid's height depends on whether there are
    // any.
    FormResize();
    cGridParameter->viewport()->update();
    if (!(Einstellungen && Einstellungen->SelektionAbgeschaltet)) AuswahlWiederherstellen();
}

void TFmModul::StrukturNeuAnzeigen(bool voll) {
    // While this is set, SichtbaresControlVerbergen does nothing. A full rebuild therefore hides
    // no edit field, whose exit could write a value and start another rebuild inside this one.
    if (voll) NeuAufbau = true;
    AnzeigeNeuAufbauen();
    NeuAufbau = false;
    update();
    cGridParameter->viewport()->update();
}

void TFmModul::SichtbaresControlVerbergen() {
    if (NeuAufbau) return;
    if (AktivesControl) {
        QWidget* c = AktivesControl;
        c->hide();  // the edit field's exit may show a control again
        // Hiding the focused edit field runs cEditExit, which may write the value, rebuild the
        // rows and bring up a control for another row. The pointer is cleared only if it still
        // names the same, hidden control; otherwise the new one would be lost.
        if (AktivesControl == c && !c->isVisible()) AktivesControl = nullptr;
    }
}

void TFmModul::cSeitenChange() {
    SichtbaresControlVerbergen();
    // Rows built for this page from the same proxies need no second build.
    if (Modul && !(ZeilenGueltig() && zeilen_.Seite() == SeiteAktuell() && !zeilen_.Leer()))
        StrukturNeuAnzeigen(true);
    // Giving the current row as the former one too keeps a control in column 1 from being hidden
    // first.
    ZelleWaehlenIntern(aktSpalte_, aktZeile_, aktZeile_);
    QApplication::processEvents();
}

TDLLParameter* TFmModul::Zeilenparameter(int r) const {
    // The gate to a row's parameter: null for a row that does not exist or for rows that no longer
    // fit the module. Callers must test for it, above all after a write, which may have replaced
    // the rows.
    if (!zeilen_.Enthaelt(r) || !ZeilenGueltig()) return nullptr;
    return zeilen_[r].P;
}

int TFmModul::Zeilentiefe(int r) const {
    return r >= 0 && r < ZeilenAnzahl() ? zeilen_[r].Tiefe : -1;
}

int TFmModul::Zeilenzustand(int r) const {
    return r >= 0 && r < ZeilenAnzahl() ? zeilen_[r].Zustand : -1;
}

// Fetches a row's contents at first need and keeps them until Geladen is reset, so a long page
// asks only for the rows it shows. The caller must have checked the row number and ZeilenGueltig;
// the reference points into zeilen_ and must not be kept across a rebuild.
TModulZeilen::TZeile& TFmModul::ZeileGeladen(int r) {
    TModulZeilen::TZeile& z = zeilen_[r];
    if (z.Geladen) return z;
    z.Bez = Q(z.P->Bezeichnung());
    z.Inhalt = Inhalt(*z.P);
    // Below profile 2 every shown row is visible.
    z.Sichtbar = Profil() < 2 || z.P->Sichtbar();
    z.Online = z.P->OnlineGeaendert();
    // Zustand 0 is an open branch and 1 a closed one; only rows with 2 carry flags. A flag
    // switched off in the settings is not even asked for.
    for (int i = 0; i < 5; ++i) z.Flags[static_cast<std::size_t>(i)] = z.Zustand == 2 && FlagAn(i) && z.P->Zugriffsflag(i);
    z.Geladen = true;
    return z;
}

void TFmModul::ZeilenVerwerfen() { zeilen_.Verwerfen(); }

void TFmModul::ZeileAuffrischen(int r) {
    if (r < 0 || r >= ZeilenAnzahl()) return;
    // Only marks the row; the contents are fetched again when the repaint asked for below reaches
    // ZeileGeladen.
    zeilen_[r].Geladen = false;
    for (int c = 0; c < 3; ++c) cGridParameter->update(cGridParameter->model()->index(r, c));
}

QString TFmModul::ZellText(int c, int r) {
    if (!Zeilenparameter(r) || c < 0 || c > 1) return {};
    const TModulZeilen::TZeile& z = ZeileGeladen(r);
    return c == 0 ? z.Bez : z.Inhalt;
}

int TFmModul::AktuelleZeile() const { return aktZeile_; }
int TFmModul::AktuelleSpalte() const { return aktSpalte_; }

// ------------------------------------------------------------------ drawing

QString TFmModul::TextKuerzen(const QString& text, int raum, const QFontMetrics& fm) {
    // The length is estimated from the width of "a", not measured. With 100 pixels of room and an
    // "a" of 6, a text wider than 95 is cut to 100 / 6 - 1 = 15 characters plus the dots. The
    // minimum of 1 guards the division.
    if (fm.horizontalAdvance(text) <= raum - 5) return text;
    const int a = std::max(1, fm.horizontalAdvance(QStringLiteral("a")));
    const int n = raum / a;
    return text.left(std::max(0, n - 1)) + QStringLiteral("...");
}

void TFmModul::ZelleZeichnen(QPainter& p, const QRect& rect, int c, int r) {
    // While a module is being loaded, its rows and parameters may be half replaced, so nothing is
    // read; a repaint follows when the load is done.
    if (Beschaeftigt) return;
    const QPalette& pal = cGridParameter->palette();
    const bool gueltig = ZeilenGueltig() && r >= 0 && r < ZeilenAnzahl();
    const TModulZeilen::TZeile* z = gueltig ? &ZeileGeladen(r) : nullptr;
    // A branch row: drawn in the theme's colour across all columns and without flag symbols.
    const bool block = z && (z->Zustand == 0 || z->Zustand == 1);
    const QColor fenster = pal.color(QPalette::Base);
    p.fillRect(rect, c == 0 || block ? Grundfarbe(fenster) : fenster);
    p.setPen(pal.color(QPalette::WindowText));
    p.drawLine(rect.topRight(), rect.bottomRight());
    p.drawLine(rect.bottomLeft(), rect.bottomRight());
    if (!z) return;
    if (c == 2) {
        if (block) return;
        int x = rect.left();
        for (int i = 0; i < 5; ++i) {
            // A flag hidden in the settings takes no space. One that is shown but not set still
            // leaves its 16 pixels free, so a symbol stands at the same place in each row.
            if (!FlagAn(i)) continue;
            if (z->Flags[static_cast<std::size_t>(i)]) p.drawImage(x, rect.top() + 2, Bilder[static_cast<std::size_t>(i)]);
            x += 16;
        }
        return;
    }
    QColor farbe = pal.color(QPalette::WindowText);
    int x = rect.left() + 2;
    const QFontMetrics fm(cGridParameter->font());
    if (c == 0) {
        // The later colour wins: red for a value changed online, then gray for a hidden parameter,
        // then the branch colour.
        if (block) farbe = pal.color(QPalette::Highlight);
        if (!z->Sichtbar) farbe = Qt::gray;
        if (z->Online) farbe = Qt::red;
        // Each level moves the text 15 pixels: at depth 2 in a cell starting at 0, x is 2 + 30 =
        // 32. The width of the sign is added further down for rows without one too, so names of
        // the same depth line up.
        x += 15 * z->Tiefe;
        p.setPen(farbe);
        if (block)
            p.drawText(QRect(x + 2, rect.top() + 2, 20, rect.height() - 2), Qt::AlignLeft | Qt::AlignTop,
                       z->Zustand == 0 ? QStringLiteral("-") : QStringLiteral("+"));
        x += fm.horizontalAdvance(QStringLiteral("+")) + 2;
    }
    p.setPen(farbe);
    const QString t = TextKuerzen(c == 0 ? z->Bez : z->Inhalt, rect.right() + 1 - x, fm);
    p.drawText(QRect(x + 2, rect.top() + 2, std::max(0, rect.right() + 1 - x - 2), rect.height() - 2),
               Qt::AlignLeft | Qt::AlignTop, t);
    if (r == aktZeile_ && c == aktSpalte_ && cGridParameter->hasFocus()) {
        QStyleOptionFocusRect o;
        o.rect = rect.adjusted(1, 1, -2, -2);
        o.palette = pal;
        cGridParameter->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &o, &p, cGridParameter);
    }
}

// ------------------------------------------------------------------ selection and editing

bool TFmModul::Editierbar(const TDLLParameter& parameter) const {
    // The order decides: run mode 1 may edit even a read-only file, and a read-only file also
    // stops the developer access. Only then does access flag 0 lock the parameter.
    if (UI().Laufmodus == 1) return true;
    if (Datei && Datei->NurLesen) return false;
    if (EntwicklerZugang && Profil() == 2) return true;
    return !parameter.Zugriffsflag(0);
}

void TFmModul::ZelleWaehlen(int c, int r) { AktuelleZelleSetzen(c, r); }

void TFmModul::AktuelleZelleSetzen(int c, int r) {
    // The old row is kept before it is overwritten, since ZelleWaehlenIntern compares the two to
    // decide whether the open control must go.
    const int vorher = aktZeile_;
    aktZeile_ = r;
    aktSpalte_ = c;
    if (r >= 0 && r < cGridParameter->rowCount()) {
        // setCurrentCell raises currentCellChanged, whose handler would otherwise select the row a
        // second time.
        auswahlIntern_ = true;
        cGridParameter->setCurrentCell(r, c);
        auswahlIntern_ = false;
    }
    ZelleWaehlenIntern(c, r, vorher);
    cGridParameter->viewport()->update();
}

// Brings up the control that fits a cell. Column 1 uses the parameter's editing kind: 0 none, 1
// the edit field, 6 the same but read-only, 2 the button, 3 to 5 the choice list. The other
// columns count as kind 0 and leave the focus on the grid.
void TFmModul::ZelleWaehlenIntern(int c, int r, int vorher) {
    if (Beschaeftigt) return;
    if (c != 1 || r != vorher) SichtbaresControlVerbergen();
    TDLLParameter* p = Zeilenparameter(r);
    if (!p) return;
    // Done at each selection, while the rows are valid, so that a later rebuild can find the way
    // back to this row.
    PfadMerken(r);
    const int art = c == 1 ? p->Bearbeitungsart() : 0;
    if (art == 0) {
        cGridParameter->setFocus();
        return;
    }
    QWidget* ctl = art == 2 ? static_cast<QWidget*>(cPbButton)
                   : (art >= 3 && art <= 5) ? static_cast<QWidget*>(cLCombo)
                                            : static_cast<QWidget*>(cEdit);
    if (AktivesControl && AktivesControl != ctl) AktivesControl->hide();
    AktivesControl = ctl;
    // Set before the control is filled, because the key, exit and click handlers take their
    // parameter from this row.
    kontrollZeile_ = r;
    if (art == 1 || art == 6) cEdit->setReadOnly(art == 6);
    ControlAusrichten(ctl, r);
    // A locked parameter still shows its control, but disabled, and the focus stays on the grid so
    // that the keys go on working.
    ctl->setEnabled(Editierbar(*p));
    if (ctl == cLCombo) KomboFuellen(*p, art);
    if (ctl == cEdit) {
        const QString t = Inhalt(*p);
        // The stars are kept as the text that means "not touched"; EditEnter compares with them.
        // An empty maskiert_ stands for a content that is not masked.
        maskiert_ = IstMaskiert(t) ? t : QString();
        cEdit->setEchoMode(maskiert_.isEmpty() ? QLineEdit::Normal : QLineEdit::Password);
        // Never shorter than the content: a cut text would be written back.
        cEdit->setMaxLength(std::max(63, static_cast<int>(t.size())));
        cEdit->setText(t);
        cEdit->selectAll();
    }
    // A row scrolled out of view gets no control.
    const QRect zelle = cGridParameter->visualRect(cGridParameter->model()->index(r, 1));
    if (!cGridParameter->viewport()->rect().intersects(zelle)) {
        ctl->hide();
        AktivesControl = nullptr;
        cGridParameter->setFocus();
        return;
    }
    ctl->show();
    ctl->raise();
    if (ctl->isEnabled()) ctl->setFocus();
    else cGridParameter->setFocus();
}

void TFmModul::ControlAusrichten(QWidget* control, int r) {
    if (!control) return;
    QRect zelle = cGridParameter->visualRect(cGridParameter->model()->index(r, 1));
    // The cell is measured in the viewport; adding the viewport's and the grid's position gives
    // coordinates in cSeiten, the controls' parent. For a cell at 258, 44 of 288 x 22, a grid at
    // 2, 30 and no viewport offset, top is 75, left 261, bottom 98 and right 549. An edit field is
    // then 289 x 23, and the button a square of 23 at x 526.
    zelle.translate(cGridParameter->viewport()->pos());
    const QPoint g = cGridParameter->pos();
    const int top = g.y() + zelle.top() + 1;
    const int left = g.x() + zelle.left() + 1;
    const int bottom = g.y() + zelle.top() + zelle.height() + 2;
    const int right = g.x() + zelle.left() + zelle.width() + 1;
    const int hoehe = bottom - top;
    if (control == cPbButton) {
        control->setGeometry(right - hoehe, top, hoehe, hoehe);
    } else {
        control->setGeometry(left, top, right - left + 1, hoehe);
        if (control == cLCombo) cLCombo->setFixedHeight(hoehe);
    }
}

QString TFmModul::GetKomboText(const QString& text, int tag) const {
    const int p1 = text.indexOf(u'.');
    if (p1 < 0) return text;
    // "3.12.1" is split into module 3 and id 12; the third part is not needed for the name.
    // Without a second dot the id runs to the end of the text. If a part is no number, or the
    // module is not loaded, the raw text is shown.
    const int p2 = text.indexOf(u'.', p1 + 1);
    std::int32_t modulId = 0, id = 0;
    if (!StrToIntPruefen(text.left(p1).toStdString(), modulId) ||
        !StrToIntPruefen(text.mid(p1 + 1, p2 < 0 ? -1 : p2 - p1 - 1).toStdString(), id))
        return text;
    if (modulId == 0 && id == 0) return QText(104);
    const TDLLModul* m = Datei ? Datei->ModulMitId(static_cast<std::uint16_t>(modulId)) : nullptr;
    if (!m || !m->Geladen) return text;
    return Q(m->DPBezeichnung(tag == 1 ? 1 : 3, id));
}

int TFmModul::FindIndex(const QString& key) const {
    // The last part is cut off both sides before comparing, so the key "3.12.1" finds an item
    // "3.12.7". A text without a dot is compared whole.
    auto vorne = [](const QString& t) {
        const int p = t.lastIndexOf(u'.');
        return p < 0 ? t : t.left(p);
    };
    const QString k = vorne(key);
    for (int i = 0; i < cLCombo->count(); ++i)
        if (vorne(cLCombo->itemData(i, Qt::UserRole).toString()) == k) return i;
    return -1;
}

void TFmModul::KomboFuellen(TDLLParameter& p, int art) {
    // Kinds 3, 4 and 5 become 0, 1 and 2.
    const int tag = art - 3;
    cLCombo->setProperty("Tag", tag);
    cLCombo->clear();
    std::vector<std::string> liste;
    p.MoeglicheInhalte(liste);
    for (const std::string& s : liste) {
        const QString roh = Q(s);
        // The raw item travels along as data, because the shown text may be a name; the search
        // below and the write in cLComboClick both use the raw one.
        cLCombo->addItem(tag == 0 ? roh : GetKomboText(roh, tag), roh);
    }
    int index = -1;
    // Kind 3 looks for the value itself, kind 4 for the linked export without regard to its last
    // number, and kind 5 for exactly "module.id". If nothing fits, the index stays -1 and no entry
    // is chosen.
    if (art == 3) {
        const QString inhalt = Inhalt(p);
        for (int i = 0; i < cLCombo->count() && index < 0; ++i)
            if (cLCombo->itemData(i).toString().compare(inhalt, Qt::CaseInsensitive) == 0) index = i;
    } else {
        std::uint16_t m = 0, d = 0, e = 0;
        p.VerknuepfterExport(m, d, e);
        if (art == 4) {
            index = FindIndex(QStringLiteral("%1.%2.%3").arg(m).arg(d).arg(e));
        } else {
            const QString key = QStringLiteral("%1.%2").arg(m).arg(d);
            for (int i = 0; i < cLCombo->count() && index < 0; ++i)
                if (cLCombo->itemData(i).toString().compare(key, Qt::CaseInsensitive) == 0) index = i;
        }
    }
    cLCombo->setCurrentIndex(index);
    // Remembered so that Escape can go back to the entry that was valid when the list was filled.
    KomboIndex = index;
}

void TFmModul::EditiercontrolKeyDown(QObject* sender, int& key, Qt::KeyboardModifiers mods) {
    const bool shift = mods & Qt::ShiftModifier;
    const bool liste = sender == cLCombo;
    const bool offen = liste && cLCombo->ListeOffen();
    // A case that has dealt with the key sets it to 0; where it is left alone, as for Left in the
    // edit field, the control uses it.
    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        // The edit field writes its text before moving on; list and button only move one row.
        // Backtab is passed to EditEnter as Shift, which is how it tells the direction.
        if (sender == cEdit) EditEnter(key == Qt::Key_Backtab ? mods | Qt::ShiftModifier : mods);
        else GridTaste(key == Qt::Key_Backtab || shift ? Qt::Key_Up : Qt::Key_Down, Qt::NoModifier);
        key = 0;
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (sender == cEdit) {
            EditEnter(mods);
        } else if (liste) {
            if (offen) {
                // The list must be closed first, since cLComboClick returns at once while it is
                // open.
                cLCombo->hidePopup();
                cLComboClick();
            } else {
                cLCombo->showPopup();
            }
        } else {
            cPbButton->click();
        }
        key = 0;
        break;
    case Qt::Key_Escape:
        if (sender == cEdit) {
            if (TDLLParameter* p = Zeilenparameter(kontrollZeile_)) {
                // Escape discards the typed text by reading the stored value again.
                cEdit->setText(Inhalt(*p));
                cEdit->selectAll();
            }
        } else if (liste) {
            if (offen) cLCombo->hidePopup();
            if (Zeilenparameter(kontrollZeile_)) cLCombo->setCurrentIndex(KomboIndex);
        }
        key = 0;
        break;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        GridTaste(key, mods);
        key = 0;
        break;
    case Qt::Key_Left:
    case Qt::Key_Right:
        if (sender == cEdit) break;  // the caret moves
        GridTaste(key, mods);
        key = 0;
        break;
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (offen) break;  // the open list keeps them
        // Writes the text before the row changes, because GridTaste only moves the selection.
        if (sender == cEdit) cEditExit();
        GridTaste(key, mods);
        key = 0;
        break;
    default: break;
    }
}

void TFmModul::EditEnter(Qt::KeyboardModifiers mods) {
    TDLLParameter* p = Zeilenparameter(kontrollZeile_);
    if (!p) return;
    // Copied first, since the write below may rebuild the rows and give kontrollZeile_ another
    // value.
    const int zeile = kontrollZeile_;
    const QString text = cEdit->text();
    // A masked content is never written back from its stars.
    if (!cEdit->isReadOnly() && !(!maskiert_.isEmpty() && text == maskiert_)) {
        p->SetInhalt(text.toStdString());
        // Reading the value back shows what the parameter made of the input, and a following exit
        // then finds no difference and does not write again.
        cEdit->setText(Inhalt(*p));
        ParameterGeaendert(p);
    }
    const bool shift = mods & Qt::ShiftModifier;
    // On the first row with Shift, or on the last without, the field simply stays open.
    // ZeilenAnzahl is asked only now, because the write may have changed the number of rows.
    if (shift && zeile > 0) {
        SichtbaresControlVerbergen();
        ZelleWaehlen(1, zeile - 1);
    } else if (!shift && zeile < ZeilenAnzahl() - 1) {
        SichtbaresControlVerbergen();
        ZelleWaehlen(1, zeile + 1);
    }
}

void TFmModul::cEditExit() {
    // Hiding the field or moving the focus away can call this when another control is already the
    // active one; then there is nothing left to write.
    if (AktivesControl != cEdit && !cEdit->isVisible()) return;
    TDLLParameter* p = Zeilenparameter(kontrollZeile_);
    if (!p || cEdit->isReadOnly()) return;
    // Unlike Enter, leaving the field writes only a changed text. Untouched stars equal the
    // content and are thus not written either.
    if (cEdit->text() == Inhalt(*p)) return;
    p->SetInhalt(cEdit->text().toStdString());
    ParameterGeaendert(p);
    if (aktZeile_ != ZeilenAnzahl() - 1) SichtbaresControlVerbergen();
}

void TFmModul::cLComboClick() {
    // With the list open a click is not final yet; the key handler calls again after closing it.
    if (cLCombo->ListeOffen()) return;
    TDLLParameter* p = Zeilenparameter(kontrollZeile_);
    const int i = cLCombo->currentIndex();
    if (!p || i < 0) return;
    // The raw item is written, not the shown name.
    p->SetInhalt(cLCombo->itemData(i).toString().toStdString());
    ParameterGeaendert(p);
}

void TFmModul::cPbButtonClick() {
    TDLLParameter* p = Zeilenparameter(kontrollZeile_);
    if (!p) return;
    const bool geaendert = p->DialogAusfuehren(Datei && Datei->NurLesen);
    // Whatever the dialog answered, a changed structure is shown.
    StrukturPruefen(p, geaendert);
}

void TFmModul::GridTaste(int key, Qt::KeyboardModifiers mods) {
    const int n = ZeilenAnzahl();
    const int sichtbar = SichtbareZeilen();
    // rowAt(0) is the topmost visible row, or -1 for an empty grid, which counts as 0.
    const int oben = std::max(0, cGridParameter->rowAt(0));
    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Up:
    case Qt::Key_Down: {
        const bool hoch = key == Qt::Key_Up || key == Qt::Key_Backtab ||
                          (key == Qt::Key_Tab && (mods & Qt::ShiftModifier));
        // The move is clamped to the rows, so at either end r equals aktZeile_ and nothing is
        // selected anew. For n = 0 the range is 0 to 0 and the test below stops it.
        const int r = std::clamp(aktZeile_ + (hoch ? -1 : 1), 0, std::max(0, n - 1));
        if (n > 0 && r != aktZeile_) ZelleWaehlen(aktSpalte_, r);
        break;
    }
    case Qt::Key_Left:
    case Qt::Key_Right: {
        const int c = std::clamp(aktSpalte_ + (key == Qt::Key_Left ? -1 : 1), 0, 2);
        if (n > 0 && c != aktSpalte_) ZelleWaehlen(c, aktZeile_);
        break;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter: EnterImGrid(); break;
    case Qt::Key_PageUp: {
        if (oben == 0) break;
        SichtbaresControlVerbergen();
        int neuOben = 0, neuZeile = 0;
        // With 8 visible rows, the top at 20 and the cursor on 23, the new top is 12 and the new
        // row 15. With the top at 5 there is no full page above, so both become 0.
        if (oben > sichtbar) {
            neuOben = oben - sichtbar;
            neuZeile = std::max(0, aktZeile_ - sichtbar);
        }
        // Keeps the scroll handler from selecting the old row between scrolling and the new
        // selection.
        fuellen_ = true;
        cGridParameter->verticalScrollBar()->setValue(neuOben);
        fuellen_ = false;
        ZelleWaehlen(aktSpalte_, neuZeile);
        break;
    }
    case Qt::Key_PageDown: {
        // Nothing happens when the last row is already in view. With n = 30, the top at 20, 8
        // visible rows and the cursor on 23, 23 + 8 = 31 is limited to row 29.
        if (n - oben <= sichtbar) break;
        SichtbaresControlVerbergen();
        fuellen_ = true;
        cGridParameter->verticalScrollBar()->setValue(oben + sichtbar);
        fuellen_ = false;
        ZelleWaehlen(aktSpalte_, std::min(aktZeile_ + sichtbar, n - 1));
        break;
    }
    default: break;
    }
}

int TFmModul::SichtbareZeilen() const {
    // Only whole rows count, and at least 1, so that a page key still moves in a very low window.
    return std::max(1, cGridParameter->viewport()->height() / 22);
}

void TFmModul::EnterImGrid() {
    TDLLParameter* p = Zeilenparameter(aktZeile_);
    if (!p) return;
    const int zustand = zeilen_[aktZeile_].Zustand;
    if ((zustand == 0 || zustand == 1) && aktSpalte_ == 0) {
        // Swaps open and closed; the rows below a branch come and go with it, so they are built
        // anew.
        p->SetBaumZustand(zustand == 0 ? 1 : 0);
        StrukturNeuAnzeigen(false);
    } else if (zustand == 2 && aktSpalte_ == 2 && p->HatVerweis() && UI().Laufmodus == 1) {
        if (TFmFlags::Bearbeiten(*p, this)) {
            SatzGeaendert();
            // The update goes to all windows and may already have rebuilt this one; the check
            // below avoids a second build. p must not be used from here on.
            Melden(2);
            if (!ZeilenGueltig()) StrukturNeuAnzeigen(false);
        }
    }
}

void TFmModul::Melden(int code) { AlleFensterAktualisieren(code, Modul); }

void TFmModul::ParameterGeaendert(TDLLParameter* parameter) { StrukturPruefen(parameter, true); }

void TFmModul::StrukturPruefen(TDLLParameter* parameter, bool wertGeaendert) {
    if (!ModulBereit()) return;
    Modulanzeige a;
    a.Nachbauen = [this](bool voll) {
        // Skips the build if the rows already fit the module again.
        if (!ZeilenGueltig()) StrukturNeuAnzeigen(voll);
    };
    a.ZeileAuffrischen = [this] { ZeileAuffrischen(kontrollZeile_); };
    // Does the common work after a change and calls back for what this window must redraw. The
    // callbacks use this window's members and are needed only for the length of the call.
    if (NachAenderung(*Modul, parameter, wertGeaendert, a)) AuswahlWiederherstellen();
}

void TFmModul::PfadMerken(int r) {
    Pfad.fill(-1);
    if (!Zeilenparameter(r)) return;
    std::size_t n = 0;
    // Notes the row itself and then, going upwards, each visible branch or top-level row until
    // Pfad is full. The nearest comes first, so if the row vanishes in a rebuild, the selection
    // lands on the closest noted row still there.
    if (zeilen_[r].P->Sichtbar()) Pfad[n++] = zeilen_[r].P->Kennung;
    for (int i = r - 1; i >= 0 && n < Pfad.size(); --i) {
        const TModulZeilen::TZeile& z = zeilen_[i];
        if ((z.Zustand == 0 || z.Zustand == 1 || z.Tiefe == 0) && z.P->Sichtbar()) Pfad[n++] = z.P->Kennung;
    }
}

void TFmModul::AuswahlWiederherstellen() {
    int zeile = -1;
    for (const std::int32_t k : Pfad) {
        if (k == -1) continue;
        zeile = zeilen_.ZeileMitKennung(k);
        if (zeile >= 0) break;
    }
    // None found: the row index stays where it was (0 when it no longer exists).
    if (zeile < 0) zeile = aktZeile_ >= 0 && aktZeile_ < ZeilenAnzahl() ? aktZeile_ : 0;
    const int c = aktSpalte_;
    const int vorher = aktZeile_;
    aktZeile_ = zeile;
    // With no rows at all zeile is 0 and no cell is set; ZelleWaehlenIntern then finds no
    // parameter and returns.
    if (zeile < cGridParameter->rowCount()) {
        auswahlIntern_ = true;
        cGridParameter->setCurrentCell(zeile, c);
        auswahlIntern_ = false;
    }
    ZelleWaehlenIntern(c, zeile, vorher);
}

// ------------------------------------------------------------------ menus

void TFmModul::ZweigSetzen(bool auf) {
    TDLLParameter* p = Zeilenparameter(aktZeile_);
    if (!p) return;
    const int zustand = zeilen_[aktZeile_].Zustand;
    // Acts only if the branch is in the opposite state, so a parameter row or a branch already set
    // causes no rebuild.
    if (auf && zustand == 1) p->SetBaumZustand(0);
    else if (!auf && zustand == 0) p->SetBaumZustand(1);
    else return;
    StrukturNeuAnzeigen(false);
}

void TFmModul::AlleZweigeSetzen(bool auf) {
    if (!ModulBereit() || zeilen_.Leer()) return;
    // The state is set in the module, so branches on the other pages can follow too, not just the
    // rows shown.
    Modul->BaumZustandSetzen(auf ? 0 : 1);
    StrukturNeuAnzeigen(false);
}

void TFmModul::SpeicherbelegungPruefen() {
    if (!Modul) return;
    mStrichSpeicher->setVisible(false);
    mAnzeigeSpeicher->setVisible(false);
    // A limit of 0, also used when no file is open, means there is nothing to compare with, and
    // the entry and its line stay hidden.
    Speichergrenze = Datei ? ModulSpeicherLesen(Datei->Geraet, VersionBereinigen(Datei->Version), Modul->Name) : 0;
    if (Speichergrenze != 0) {
        mStrichSpeicher->setVisible(true);
        mAnzeigeSpeicher->setVisible(true);
    }
}

void TFmModul::mAnzeigeSpeicherClick() {
    if (!ModulBereit()) return;
    const std::int32_t laenge = Modul->BildLaenge();
    const std::string l = std::to_string(laenge), g = std::to_string(Speichergrenze);
    // A length equal to the limit still fits: with a limit of 1000, 1000 gives the information and
    // 1001 the message.
    if (laenge > Speichergrenze) MeldungZeigen(Formatieren(Text(210), {Modul->Bezeichnung, l, g}), 210);
    else InfoZeigen(Formatieren(Text(209), {Modul->Bezeichnung, l, g}), 209);
}

void TFmModul::ZusatzfunktionenPruefen() {
    if (!Modul) return;
    mZusatzfunktionen->menuAction()->setVisible(false);
    if (!ModulSpeichernErlaubt || UI().Laufmodus != 0) return;
    // The menu shows only if the catalogue holds exactly "JA" for this module; a missing catalogue
    // counts as no.
    const std::string wert = Katalog ? Katalog->readString(Sprache, Modul->Name + "_MODULSPEICHERN") : std::string();
    mZusatzfunktionen->menuAction()->setVisible(wert == "JA");
}

namespace {

// Returns an empty text when the user cancels, which both callers take as "do nothing". Saving
// accepts a new name, loading only an existing file.
std::string DateiDialog(QWidget* eltern, bool speichern) {
    QFileDialog d(eltern);
    kit::DateidialogEinrichten(d);
    d.setNameFilter(Filter(QText(208)));
    d.setDefaultSuffix(QStringLiteral("INI"));
    d.setAcceptMode(speichern ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    d.setFileMode(speichern ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return {};
    return d.selectedFiles().front().toStdString();
}

// Ties the wait cursor to a scope, so it is taken back on each way out, an exception included.
class Sanduhr {
public:
    Sanduhr() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Sanduhr() { QApplication::restoreOverrideCursor(); }
};

} // namespace

void TFmModul::mZusatzModulSpeichernClick() {
    if (!ModulBereit() || !Datei) return;
    // DateiWaehlen, if set, supplies the file name in place of the dialog. The wait cursor starts
    // only after the choice.
    const std::string ziel = DateiWaehlen ? DateiWaehlen(true) : DateiDialog(this, true);
    if (ziel.empty()) return;
    Sanduhr s;
    Datei->EinzelmodulSpeichern(*Modul, ziel);
}

void TFmModul::mZusatzModulLadenClick() {
    if (!Modul || !Datei) return;
    if (FrageZeigen(Text(207), 207) != mrYes) return;
    const std::string quelle = DateiWaehlen ? DateiWaehlen(false) : DateiDialog(this, false);
    if (quelle.empty()) return;
    Sanduhr s;
    Beschaeftigt = true;
    // Hidden while the rows still exist, because the edit field's exit may write its text and
    // needs its row for that. The rows are emptied next, since their pointers belong to the module
    // about to be replaced.
    SichtbaresControlVerbergen();
    zeilen_.Leeren();
    cGridParameter->setRowCount(0);
    Modulanzeige a;
    a.Gebunden = [this](TDLLModul* neu) {
        // The window must point to the new module before Anzeigen builds tabs and rows from it.
        Modul = neu;
        THostKindfenster::ModulSetzen(neu);
    };
    a.Anzeigen = [this] {
        SeitenAufbauen();
        StrukturNeuAnzeigen(true);
    };
    EinzelmodulLaden(Modul, quelle, a);
    Beschaeftigt = false;
    // Cells drawn during the load were skipped, so they are drawn now.
    cGridParameter->viewport()->update();
}

} // namespace host
