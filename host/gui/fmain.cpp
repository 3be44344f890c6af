/*
 * Builds the MDI main window with its menus and tool bars and links it to the core through the
 * callbacks in UI(). The constructor runs FormCreate; the first show restores the stored position,
 * and a queued first activation evaluates the command line and then shows the set, prints it or
 * closes the window. Menus, buttons and child windows follow the global Datei, whose modules they
 * address by list index. Commands that replace the set pass the core a Satzwechsel, through which
 * it closes the child windows and has the new set displayed. Closing passes FormCloseQuery, then
 * FormClose removes the children and the logger.
 */
#include "host/gui/fmain.h"

#include "host/comm/uLogger.h"
#include "host/core/Hilfsroutinen.h"
#include "host/core/Katalog.h"
#include "host/core/Kommandozeile.h"
#include "host/core/Meldungen.h"
#include "host/core/Nachrichten.h"
#include "host/core/Satzbefehle.h"
#include "host/core/Satzwechsel.h"
#include "host/core/Startdaten.h"
#include "host/core/TDatei.h"
#include "host/core/TDLLModul.h"
#include "host/gui/feinstellungen.h"
#include "host/gui/FensterTexte.h"
#include "host/gui/Druckserver.h"
#include "host/gui/Finfo.h"
#include "host/gui/Fensterlage.h"
#include "host/gui/Hilfe.h"
#include "host/gui/Kindfenster.h"
#include "host/gui/Speicherdienst.h"
#include "host/gui/fneu.h"
#include "host/gui/fprotokoll.h"
#include "host/gui/uversion.h"
#include "platform/inifile.h"
#include "platform/paths.h"

#include "KitStrings.h"
#include "ModernMenu.h"
#include "NewCtrls.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPainter>
#include <QProgressBar>
#include <QScreen>
#include <QWindow>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <map>

namespace host {

// Set by the constructor; the destructor clears it only while it still points to the instance
// being destroyed.
TFmKivoParaMain* FmKivoParaMain = nullptr;

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Side length of a tool-bar button in pixels, 7 more than the 32-pixel picture it carries.
constexpr int Knopf = 39;
constexpr int Bild = 32;
// Name of the dynamic property that holds a menu's merge group. MenueLeisteAufbauen reads it with
// toInt(), so a child's menu without the property counts as group 0, the group of mDatei.
constexpr const char* Gruppe = "GroupIndex";
constexpr const char* InfoJahre = "2004-2026";

// The title stays empty here and is filled in by TexteSetzen. The parent owns the menu.
QMenu* Hauptmenue(QWidget* eltern, const char* name, int gruppe) {
    auto* m = new QMenu(eltern);
    m->setObjectName(QLatin1String(name));
    m->menuAction()->setObjectName(QLatin1String(name));
    m->menuAction()->setProperty(Gruppe, gruppe);
    return m;
}

// Creates the entry without text, which TexteSetzen supplies later; the menu owns the action.
QAction* Eintrag(QMenu* menue, const char* name) {
    QAction* a = menue->addAction(QString());
    a->setObjectName(QLatin1String(name));
    return a;
}

// The host's tool-bar pictures, drawn on silver: 1 save, 2-6 the five access
// flags, 7-9 the profiles Erweitert, Trivalux and Normal.
QImage HostBild(int nr) {
    QImage b(Bild, Bild, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so it must be cleared before painting. A number without a
    // case below therefore yields a fully transparent picture.
    b.fill(Qt::transparent);
    QPainter p(&b);
    p.setRenderHint(QPainter::Antialiasing);
    auto zeichen = [&](const QString& t, QColor farbe) {
        p.setBrush(farbe);
        p.setPen(farbe.darker(150));
        p.drawRoundedRect(QRectF(3, 3, 26, 26), 4, 4);
        QFont f = p.font();
        f.setBold(true);
        f.setPixelSize(15);
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(QRect(3, 3, 26, 26), Qt::AlignCenter, t);
    };
    switch (nr) {
    case 1:
    case 19: {  // a disk; 19 the disabled one
        const QColor c = nr == 1 ? QColor(40, 70, 150) : QColor(150, 150, 150);
        p.setBrush(c);
        p.setPen(c.darker(140));
        p.drawRect(4, 4, 24, 24);
        p.setBrush(Qt::white);
        p.drawRect(9, 5, 14, 9);
        p.setBrush(c.lighter(160));
        p.drawRect(10, 19, 12, 8);
        break;
    }
    case 2: zeichen(QStringLiteral("F"), QColor(170, 40, 40)); break;
    case 3: zeichen(QStringLiteral("E"), QColor(40, 120, 40)); break;
    case 4: zeichen(QStringLiteral("K"), QColor(180, 130, 20)); break;
    case 5: zeichen(QStringLiteral("O"), QColor(40, 100, 170)); break;
    case 6: zeichen(QStringLiteral("X"), QColor(110, 60, 150)); break;
    case 9: zeichen(QStringLiteral("N"), QColor(90, 90, 90)); break;
    case 7: zeichen(QStringLiteral("E"), QColor(20, 110, 130)); break;
    case 8: zeichen(QStringLiteral("T"), QColor(150, 30, 90)); break;
    default: break;
    }
    return b;
}

// A module's tool-bar picture: its short name on a colour of its list place.
QImage ModulBild(const TDLLModul& m, int i) {
    static const QColor farben[] = {{52, 101, 164}, {78, 154, 6}, {206, 92, 0}, {117, 80, 123},
                                    {196, 160, 0}, {164, 0, 0}, {32, 74, 135}, {85, 87, 83}};
    QImage b(Bild, Bild, QImage::Format_ARGB32);
    b.fill(Qt::transparent);
    QPainter p(&b);
    p.setRenderHint(QPainter::Antialiasing);
    // The palette has eight colours and repeats: place 9 takes entry 1 again, the same as place 1.
    // The divisor must match the number of entries.
    const QColor c = farben[i % 8];
    p.setBrush(c);
    p.setPen(c.darker(150));
    p.drawEllipse(QRectF(2, 2, 28, 28));
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(10);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(2, 2, 28, 28), Qt::AlignCenter, Q(m.Name).left(3));
    return b;
}

QIcon Symbol(const QImage& b) { return QIcon(QPixmap::fromImage(b)); }

// The window owns the bar. It can be neither moved nor floated, so the arrangement changes only
// through code, by showing and hiding bars.
QToolBar* Werkzeugleiste(QMainWindow* w, const char* name, Qt::ToolBarArea ort) {
    auto* t = new QToolBar(w);
    t->setObjectName(QLatin1String(name));
    t->setIconSize(QSize(Bild, Bild));
    t->setMovable(false);
    t->setFloatable(false);
    t->setToolButtonStyle(Qt::ToolButtonIconOnly);
    w->addToolBar(ort, t);
    return t;
}

} // namespace

TFmKivoParaMain::TFmKivoParaMain(QWidget* parent) : TFmG1_SK(parent) {
    setObjectName(QStringLiteral("FmKivoParaMain"));
    FmKivoParaMain = this;
    // Must exist before the window is first shown, because FormShow and the first activation use
    // it without a check.
    speichern_ = SpeicherDienstErzeugen();
    auto* druck = new TDruckSteuerung(this);
    // Set before any activation can happen: the printing mode of the command line calls this
    // function and closes the window when it returns true.
    DruckAusfuehren = [druck] { return druck->Drucken(); };
    FormCreate();
}

TFmKivoParaMain::~TFmKivoParaMain() {
    // A window destroyed without an accepted close event still needs its children, the storage
    // service and the logger released.
    if (!Geschlossen) FormClose();
    auto& ui = UI();
    // The hooks capture this window and its progress bar, so they are replaced by empty ones
    // before those objects go away.
    ui = Oberflaeche{};
    HauptfensterAbmelden();
    if (FmKivoParaMain == this) FmKivoParaMain = nullptr;
}

// The order matters: all actions must exist before TexteSetzen and BilderLaden fill them, and the
// MDI area and the six main menus before MenueLeisteAufbauen collects them.
void TFmKivoParaMain::FormCreate() {
    MenueKind = nullptr;
    Laufmodus = 0;
    ErsteAktivierung = true;
    resize(960, 730);

    Mdi = new QMdiArea(this);
    Mdi->setObjectName(QStringLiteral("MdiArea"));
    setCentralWidget(Mdi);
    connect(Mdi, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* s) {
        // Without an active window s is null: MenueKind then keeps its last value, while the menu
        // bar is still rebuilt, as it looks up the active window itself.
        auto* k = s ? qobject_cast<THostKindfenster*>(s->widget()) : nullptr;
        if (k) SetMDIChild(k);
        MenueLeisteAufbauen();
    });

    // Menus with their merge groups.
    mDatei = Hauptmenue(this, "mDatei", 0);
    mDateiSpeichern = Eintrag(mDatei, "mDateiSpeichern");
    mDateiSpeichernStandard = Eintrag(mDatei, "mDateiSpeichernStandard");
    mDateiSpeichernUnterStandard = Eintrag(mDatei, "mDateiSpeichernUnterStandard");
    mDateiKonvertieren = Eintrag(mDatei, "mDateiKonvertieren");
    mDatei->addSeparator();
    mDateiBeenden = Eintrag(mDatei, "mDateiBeenden");
    // These two entries stay hidden until MenuesEinstellen finds Laufmodus 1 and shows them in
    // place of the ordinary save entry.
    mDateiSpeichernStandard->setVisible(false);
    mDateiSpeichernUnterStandard->setVisible(false);
    mModule = Hauptmenue(this, "mModule", 1);
    mLaufzeit = Hauptmenue(this, "mLaufzeit", 2);
    mLaufzeit->menuAction()->setVisible(false);
    mLaufzeitExportDPs = Eintrag(mLaufzeit, "mLaufzeitExportDPs");
    mOptionen = Hauptmenue(this, "mOptionen", 97);
    mOptionenEinstellungen = Eintrag(mOptionen, "mOptionenEinstellungen");
    mOptionenAktualisieren = Eintrag(mOptionen, "mOptionenAktualisieren");
    mOptionenStrich = mOptionen->addSeparator();
    mOptionenStrich->setVisible(false);
    mOptionenProtokoll = Eintrag(mOptionen, "mOptionenProtokoll");
    mOptionenProtokoll->setVisible(false);
    mFenster = Hauptmenue(this, "mFenster", 98);
    mFensterStandard = Eintrag(mFenster, "mFensterStandard");
    mFensterNebeneinander = Eintrag(mFenster, "mFensterNebeneinander");
    mFensterUntereinander = Eintrag(mFenster, "mFensterUntereinander");
    mFensterUeberlappend = Eintrag(mFenster, "mFensterUeberlappend");
    mHilfe = Hauptmenue(this, "mHilfe", 99);
    mHilfeInhalt = Eintrag(mHilfe, "mHilfeInhalt");
    mHilfeInhalt->setShortcut(QKeySequence(Qt::Key_F1));
    mHilfeParameter = Eintrag(mHilfe, "mHilfeParameter");
    mHilfeParameter->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F1));
    mHilfe->addSeparator();
    mHilfeInfo = Eintrag(mHilfe, "mHilfeInfo");

    mPopupBenutzerprofil = new QMenu(this);
    mPopupBenutzerprofil->setObjectName(QStringLiteral("mPopupBenutzerprofil"));
    mProfilNormal = Eintrag(mPopupBenutzerprofil, "mProfilNormal");
    mProfilErweitert = Eintrag(mPopupBenutzerprofil, "mProfilErweitert");
    mProfilTrivalux = Eintrag(mPopupBenutzerprofil, "mProfilTrivalux");

    // Tool bars.
    cToolbarAllgemein = Werkzeugleiste(this, "cToolbarAllgemein", Qt::TopToolBarArea);
    cPbSpeichern = cToolbarAllgemein->addAction(QString());
    cPbSpeichern->setObjectName(QStringLiteral("cPbSpeichern"));
    cToolbarModule = Werkzeugleiste(this, "cToolbarModule", Qt::TopToolBarArea);
    // A fixed stock of sixteen hidden buttons, which ModulMenueAufbauen assigns and shows. A
    // seventeenth module has no button and is reached through the menu.
    for (int i = 1; i <= 16; ++i) {
        QAction* a = cToolbarModule->addAction(QString());
        a->setObjectName(QStringLiteral("cPbModul%1").arg(i));
        a->setVisible(false);
        // The module index is read from the action's data at the moment of the click, so
        // ModulMenueAufbauen can reassign a button without connecting it again.
        connect(a, &QAction::triggered, this, [this, a] {
            ModulFensterOeffnen(ModulNummer(static_cast<std::size_t>(a->data().toInt())));
        });
        cPbModul.push_back(a);
    }
    cToolbarFlags = Werkzeugleiste(this, "cToolbarFlags", Qt::TopToolBarArea);
    const char* flagNamen[] = {"cPbFest", "cPbEichschalter", "cPbKennwort", "cPbOnline", "cPbErweitert"};
    // The position in this array is the flag number given to FlagSetzen. TexteSetzen, BilderLaden
    // and ProfilAnzeigen repeat the same order, so a change here has to be made there too.
    QAction** flags[] = {&cPbFest, &cPbEichschalter, &cPbKennwort, &cPbOnline, &cPbErweitert};
    for (int i = 0; i < 5; ++i) {
        QAction* a = cToolbarFlags->addAction(QString());
        a->setObjectName(QLatin1String(flagNamen[i]));
        a->setCheckable(true);
        // Connected to triggered rather than toggled: the setChecked calls in ProfilAnzeigen do
        // not emit triggered and so do not write the flags back or refresh the windows.
        connect(a, &QAction::triggered, this, [this, i](bool an) { FlagSetzen(i, an); });
        *flags[i] = a;
    }
    cTrenner = cToolbarFlags->addSeparator();
    cPbProfil = new QToolButton(cToolbarFlags);
    cPbProfil->setObjectName(QStringLiteral("cPbProfil"));
    cPbProfil->setMenu(mPopupBenutzerprofil);
    cPbProfil->setPopupMode(QToolButton::InstantPopup);
    cPbProfil->setIconSize(QSize(Bild, Bild));
    // A widget in a tool bar is shown and hidden through its action, so the action is kept for
    // ToolbarsAnordnen.
    cPbProfilAktion = cToolbarFlags->addWidget(cPbProfil);
    addToolBarBreak(Qt::BottomToolBarArea);
    cToolbarPObjekte = Werkzeugleiste(this, "cToolbarPObjekte", Qt::BottomToolBarArea);
    for (int i = 1; i <= 16; ++i) {
        QAction* a = cToolbarPObjekte->addAction(QString());
        a->setObjectName(QStringLiteral("cPbPObjekt%1").arg(i));
        a->setVisible(false);
        connect(a, &QAction::triggered, this, [this, a] {
            ObjektFensterOeffnen(ModulNummer(static_cast<std::size_t>(a->data().toInt())));
        });
        cPbPObjekt.push_back(a);
    }
    cToolbarPObjekte->hide();
    cPbProfilAktion->setVisible(EntwicklerZugang);
    cTrenner->setVisible(EntwicklerZugang);
    // Gives every button, hidden ones included, the same square size. The separator also has a
    // widget, but must keep its narrow width.
    for (QToolBar* t : {cToolbarAllgemein, cToolbarModule, cToolbarFlags, cToolbarPObjekte})
        for (QAction* a : t->actions())
            if (QWidget* w = t->widgetForAction(a); w && a != cTrenner) w->setFixedSize(Knopf, Knopf);

    // Commands.
    connect(mDateiSpeichern, &QAction::triggered, this, [this] { mDateiSpeichernClick(); });
    connect(cPbSpeichern, &QAction::triggered, this, [this] { cPbSpeichernClick(); });
    connect(mDateiSpeichernStandard, &QAction::triggered, this, [this] { mDateiSpeichernStandardClick(); });
    connect(mDateiSpeichernUnterStandard, &QAction::triggered, this,
            [this] { mDateiSpeichernUnterStandardClick(); });
    connect(mDateiKonvertieren, &QAction::triggered, this, [this] { mDateiKonvertierenClick(); });
    // Goes through closeEvent, so the menu entry asks the same questions as the window's own close
    // button.
    connect(mDateiBeenden, &QAction::triggered, this, [this] { close(); });
    connect(mLaufzeitExportDPs, &QAction::triggered, this, [this] {
        if (Fenster().ExportDPs) Fenster().ExportDPs(*this);
    });
    connect(mOptionenEinstellungen, &QAction::triggered, this, [this] { mOptionenEinstellungenClick(); });
    connect(mOptionenAktualisieren, &QAction::triggered, this, [this] { AlleFensterAktualisieren(6, nullptr); });
    connect(mOptionenProtokoll, &QAction::triggered, this, [this] { mOptionenProtokollClick(); });
    connect(mFensterStandard, &QAction::triggered, this, [this] { mFensterStandardClick(); });
    connect(mFensterNebeneinander, &QAction::triggered, this, [this] { mFensterNebeneinanderClick(); });
    connect(mFensterUntereinander, &QAction::triggered, this, [this] { mFensterUntereinanderClick(); });
    connect(mFensterUeberlappend, &QAction::triggered, this, [this] { mFensterUeberlappendClick(); });
    connect(mHilfeInfo, &QAction::triggered, this, [this] { mHilfeInfoClick(); });
    connect(mProfilNormal, &QAction::triggered, this, [this] { ProfilSetzen(0); });
    connect(mProfilErweitert, &QAction::triggered, this, [this] { ProfilSetzen(1); });
    connect(mProfilTrivalux, &QAction::triggered, this, [this] { ProfilSetzen(2); });
    connect(mFenster, &QMenu::aboutToShow, this, [this] { FensterlisteAufbauen(); });

    // The core's window hooks.
    auto& ui = UI();
    ui.StatusText = [this](const std::string& t) {
        // An empty text ends the step: the line goes away again.
        if (t.empty()) {
            statusBar()->clearMessage();
            statusBar()->hide();
            return;
        }
        statusBar()->show();
        statusBar()->showMessage(Q(t));
    };
    // Runs pending events in the middle of a core step, user input included, so commands can
    // arrive before that step has returned. FormCloseQuery refuses to close while Datei reports
    // Beschaeftigt.
    ui.NachrichtenVerarbeiten = [] { QCoreApplication::processEvents(); };
    // Opening, saving, converting and the container steps, module by module.
    auto* fortschritt = new QProgressBar(statusBar());
    fortschritt->setObjectName(QStringLiteral("cFortschritt"));
    fortschritt->setMaximumWidth(200);
    fortschritt->setFormat(QStringLiteral("%v/%m"));
    fortschritt->hide();
    statusBar()->addPermanentWidget(fortschritt);
    ui.FortschrittZeigen = [this, fortschritt](const host::Fortschritt& f) {
        // An empty module name or a count of zero or less ends the display. Only the bar is
        // hidden; the status line itself is left as it is.
        if (f.Modul.empty() || f.Anzahl <= 0) {
            fortschritt->hide();
            return;
        }
        statusBar()->show();
        fortschritt->setRange(0, f.Anzahl);
        fortschritt->setValue(f.Nummer);
        fortschritt->show();
        fortschritt->repaint();  // painted now, without handling user input meanwhile
    };
    ui.FensterAktualisieren = [this](int art, TDLLModul* m) { AlleFensterAktualisieren(art, m); };
    ui.EingabenUebernehmen = [this] { EingabenUebernehmen(); };
    ui.Wiederherstellen = [this] {
        if (isMinimized()) showNormal();
        raise();
        activateWindow();
    };
    ui.Beenden = [this] { close(); };
    ui.Hilfe = [this](int kontext) { ModulHilfe(kontext); };
    // Captures nothing and tests Logger on each call, since FormClose deletes the logger while
    // this hook is still registered.
    ui.Protokoll = [](const std::string& t) {
        if (Logger) Logger->Meldung(t);
    };
    ui.Laufmodus = 0;
    // Called once the hooks are filled; the destructor makes the matching HauptfensterAbmelden
    // call after emptying them.
    HauptfensterAnmelden();

    // The program log.
    try {
        delete Logger;
        Logger = new TLogger("TL-KIVO", false, "xxx", "xxx");
        Logger->EinstellungenLesen();
        // The log entry and its separator appear only in this case, and mOptionenProtokollClick
        // does nothing while the entry is hidden.
        if (Logger->Debug) {
            Logger->DebugZeile("Start TL-Kivo");
            mOptionenStrich->setVisible(true);
            mOptionenProtokoll->setVisible(true);
        }
    } catch (const std::exception& e) {
        MeldungZeigen(e.what());
    }

    TexteSetzen();
    // The theme picture: "modern.bmp" beside the program, none when missing.
    delete kit::ModernImage;
    kit::ModernImage = new kit::TModernImage(QImage(Q(ProgrammVerzeichnis + "modern.bmp")));
    BilderLaden();

    // Created hidden; the menus the user sees are in the QMainWindow's own menu bar, which
    // MenueLeisteAufbauen fills.
    Menubar = new kit::TModernMenu(this);
    Menubar->setObjectName(QStringLiteral("Menubar"));
    Menubar->hide();
    MenueLeisteAufbauen();
    statusBar()->setObjectName(QStringLiteral("cStatus"));
    statusBar()->setSizeGripEnabled(false);
    statusBar()->show();
}

// Sets only texts, so it may run again at any time after FormCreate has created the actions. The
// title set here lacks the set's name, which CaptionSetzen adds.
void TFmKivoParaMain::TexteSetzen() {
    setWindowTitle(QText(168));
    mDatei->setTitle(QText(9));
    mDateiSpeichern->setText(QText(10));
    mDateiSpeichernStandard->setText(QText(39));
    mDateiSpeichernUnterStandard->setText(QText(40));
    mDateiKonvertieren->setText(QText(155));
    mDateiBeenden->setText(QText(12));
    mModule->setTitle(QText(13));
    mLaufzeit->setTitle(QStringLiteral("&Laufzeit"));
    mLaufzeitExportDPs->setText(QText(106));
    mOptionen->setTitle(QText(14));
    mOptionenEinstellungen->setText(QText(75));
    mOptionenAktualisieren->setText(QText(17));
    mOptionenProtokoll->setText(QText(218));
    mFenster->setTitle(QText(18));
    mFensterStandard->setText(QText(108));
    mFensterNebeneinander->setText(QText(19));
    mFensterUntereinander->setText(QText(20));
    mFensterUeberlappend->setText(QText(21));
    mHilfe->setTitle(QText(22));
    mHilfeInhalt->setText(QText(23));
    mHilfeParameter->setText(QText(24));
    mHilfeInfo->setText(QText(25));
    mProfilNormal->setText(QText(46));
    mProfilErweitert->setText(QText(47));
    mProfilTrivalux->setText(QText(48));
    cPbSpeichern->setToolTip(QText(76));
    QAction* flags[] = {cPbFest, cPbEichschalter, cPbKennwort, cPbOnline, cPbErweitert};
    // The flag texts are numbered consecutively: index 0 takes text 77 and index 4 text 81,
    // directly followed by 82 for the profile button.
    for (int i = 0; i < 5; ++i) flags[i]->setToolTip(QText(77 + i));
    cPbProfil->setToolTip(QText(82));
}

// Has to run before ProfilAnzeigen, which copies the icon of the profile's menu entry onto the
// profile button.
void TFmKivoParaMain::BilderLaden() {
    QIcon speichern;
    speichern.addPixmap(QPixmap::fromImage(HostBild(1)), QIcon::Normal);
    // Supplies the disabled look explicitly; otherwise Qt would derive one from the normal
    // picture.
    speichern.addPixmap(QPixmap::fromImage(HostBild(19)), QIcon::Disabled);
    cPbSpeichern->setIcon(speichern);
    mDateiSpeichern->setIcon(speichern);
    QAction* flags[] = {cPbFest, cPbEichschalter, cPbKennwort, cPbOnline, cPbErweitert};
    // Pictures 2 to 6 belong to flags 0 to 4, hence the offset of 2.
    for (int i = 0; i < 5; ++i) flags[i]->setIcon(Symbol(HostBild(2 + i)));
    mProfilNormal->setIcon(Symbol(HostBild(9)));
    mProfilErweitert->setIcon(Symbol(HostBild(7)));
    mProfilTrivalux->setIcon(Symbol(HostBild(8)));
}

void TFmKivoParaMain::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Show events come again, for instance after the window was hidden, but the position and the
    // storage service are to be set up once only.
    if (!gezeigt_) {
        gezeigt_ = true;
        // The native window exists only from the first show on. Its expose events tell
        // RahmenPruefen when the frame may be known.
        if (QWindow* f = windowHandle()) f->installEventFilter(this);
        FormShow();
        // The first activation; on platforms that never activate a window the
        // queued call stands in for it.
        QTimer::singleShot(0, this, [this] {
            // The activation event may have queued the same work already; whichever call comes
            // first clears the flag, and the other does nothing.
            if (ErsteAktivierung) ErsteAktivierungBearbeiten();
        });
    }
}

void TFmKivoParaMain::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // A further occasion to check the frame, in addition to the expose event.
    if (event->type() == QEvent::ActivationChange) RahmenPruefen();
    // Requires gezeigt_, because the first activation relies on what FormShow has set up.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && gezeigt_) {
        if (ErsteAktivierung)
            QTimer::singleShot(0, this, [this] {
                // Queued, not called directly: the work can open a modal dialog or close the
                // window, which should not happen inside the event handler.
                if (ErsteAktivierung) ErsteAktivierungBearbeiten();
            });
        else if (!Geschlossen) {
            // Each later activation removes a leftover status message. After FormClose the window
            // is left alone.
            statusBar()->clearMessage();
            statusBar()->hide();
        }
    }
}

bool TFmKivoParaMain::eventFilter(QObject* o, QEvent* event) {
    // The window manager has framed the window by the time it is exposed.
    if (o == windowHandle() && event->type() == QEvent::Expose) RahmenPruefen();
    // The event is only observed and goes on to its normal handling.
    return QMainWindow::eventFilter(o, event);
}

void TFmKivoParaMain::FormShow() {
    // The palette takes the picture's middle colour only when a theme picture was loaded;
    // otherwise the system colours remain. The status bar gets the palette explicitly.
    if (kit::ModernImage && !kit::ModernImage->OhneBild()) {
        QPalette p = palette();
        p.setColor(QPalette::Window, kit::ModernImage->GetMittelfarbe());
        setPalette(p);
        statusBar()->setPalette(p);
    }
    PositionLesen();
    speichern_->Init();
    speichern_->Praefix = "KVP";
    // The storage service calls back here to do the actual writing, so a save runs from
    // mDateiSpeichernClick through the service to SpeichernAusfuehren.
    speichern_->OnSpeichern = [this](const std::string& v) { return SpeichernAusfuehren(v); };
    // Both actions have to be disabled, since the button and the menu entry each check their own
    // state before saving.
    if (Datei && Datei->NurLesen) {
        mDateiSpeichern->setEnabled(false);
        cPbSpeichern->setEnabled(false);
    }
}

// The stored position is the client area's, read and written the same way: the frame's
// position is not known before the window manager has framed the window.
void TFmKivoParaMain::PositionLesen() {
    const platform::IniFile ini(EinstellungenDatei());
    const QRect r = geometry();
    // A value missing from the file falls back to the present geometry, so a first start keeps the
    // 960 by 730 given in FormCreate.
    const QRect gespeichert(ini.readInteger(EinstellungenSektion, "Left", r.x()),
                            ini.readInteger(EinstellungenSektion, "Top", r.y()),
                            ini.readInteger(EinstellungenSektion, "Width", r.width()),
                            ini.readInteger(EinstellungenSektion, "Height", r.height()));
    setGeometry(AufBildschirm(gespeichert, Rand(), Bildschirmflaechen()));
    // Requests one later check, since the margins used just above may still be zero. RahmenPruefen
    // clears the flag when it has seen a real frame.
    rahmenPruefen_ = true;
    RahmenPruefen();
}

// Once the window manager has framed the window its title bar is known: a
// frame whose title bar lies off the screens is put on the nearest one.
void TFmKivoParaMain::RahmenPruefen() {
    // Leaves the request pending in these states, because the geometry is then not that of the
    // normal window; a later expose or activation tries again.
    if (!rahmenPruefen_ || !isVisible() || isMaximized() || isMinimized() || isFullScreen()) return;
    const QMargins rand = Rand();
    // Margins of zero on all sides mean the window has not been framed yet.
    if (rand.isNull()) return;
    // Cleared before the correction so that it happens once; afterwards the user may move the
    // window wherever he likes.
    rahmenPruefen_ = false;
    const QRect r = AufBildschirm(geometry(), rand, Bildschirmflaechen());
    if (r != geometry()) setGeometry(r);
}

// Computes the frame's width on each side. With the client area's left at 100 and the frame's at
// 92 the left margin is 8. QRect's right() and bottom() lie one pixel inside, but that cancels out
// in the difference.
QMargins TFmKivoParaMain::Rand() const {
    const QRect f = frameGeometry(), g = geometry();
    return {g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom()};
}

// Uses the available areas, which leave out task bars and docks, so a window is not placed beneath
// them.
QList<QRect> TFmKivoParaMain::Bildschirmflaechen() {
    QList<QRect> flaechen;
    for (const QScreen* s : QGuiApplication::screens()) flaechen.append(s->availableGeometry());
    return flaechen;
}

void TFmKivoParaMain::PositionSchreiben() {
    // Keeps the last useful position: a maximized or minimized window has no normal geometry to
    // store, and the height limit excludes the 2 by 2 window of the command-line modes.
    if (isMaximized() || isMinimized() || height() <= 100 || EinstellungenDatei().empty()) return;
    const QRect r = geometry();
    try {
        platform::IniFile ini(EinstellungenDatei());
        // Taken before the four writes, so that updateFileIfChanged has the earlier content to
        // compare with.
        const std::string vorher = ini.toBytes();
        ini.writeInteger(EinstellungenSektion, "Left", r.x());
        ini.writeInteger(EinstellungenSektion, "Top", r.y());
        ini.writeInteger(EinstellungenSektion, "Width", r.width());
        ini.writeInteger(EinstellungenSektion, "Height", r.height());
        ini.updateFileIfChanged(vorher);
    } catch (const std::exception& e) {
        // A failure is only reported, so it does not stop the closing that FormClose is carrying
        // out.
        MeldungZeigen(e.what());
    }
}

// The close can still be refused, as it passes through closeEvent and FormCloseQuery like one
// requested by the user.
void TFmKivoParaMain::Schliessen() {
    close();
    QCoreApplication::processEvents();
}

void TFmKivoParaMain::ErsteAktivierungBearbeiten() {
    if (!ErsteAktivierung) return;
    // Cleared before anything else: dialogs and processEvents below run the event loop, where a
    // second queued call could otherwise start the work again.
    ErsteAktivierung = false;
    const std::vector<std::string>& p = Kommandozeile();
    if (!p.empty() && !p.front().empty())
        for (const std::string& s : p) {
            // The first matching switch decides. With "-fix" ahead of "-bin" the window keeps its
            // size; with "-bin" alone it shrinks to 2 by 2 before the command line is carried out.
            if (s == "-fix") break;
            if (s == "-bin" || s == "-prepare") {
                setGeometry(0, 0, 2, 2);
                break;
            }
        }
    using A = Kommandozeilenergebnis::Schritt;
    const Kommandozeilenergebnis e = KommandozeileBearbeiten(p);
    // The ending and printing modes run in a window nobody arranged: its size
    // is not the user's.
    if (e.Aktion == A::Beenden || e.Aktion == A::Drucken) interaktiv_ = false;
    // Without a file name in the result the service keeps the one it has.
    if (!e.Dateiname.empty()) speichern_->Dateiname = e.Dateiname;
    switch (e.Aktion) {
    case A::Beenden:
        // Has to be set before Schliessen, which takes the window through its whole closing
        // sequence.
        Exitcode = e.Erfolg ? 0 : 1;
        Schliessen();
        return;
    case A::OhneDatei:
        // No set: nothing to save or convert.
        mDateiSpeichern->setEnabled(false);
        cPbSpeichern->setEnabled(false);
        mDateiKonvertieren->setEnabled(false);
        statusBar()->hide();
        return;
    case A::Assistent:
        // A cancelled wizard and a set that could not be created both end the program window.
        if (!NeueParametrierung()) {
            Schliessen();
            return;
        }
        break;
    case A::Anzeigen:
    case A::Drucken:
        // Common to showing and printing: the storage service learns the name and version of the
        // loaded set before either goes on.
        speichern_->Bezeichnung = e.Bezeichnung;
        speichern_->Version = e.Version;
        try {
            speichern_->Versionen.clear();
            SpeicherVersionenLesen(Datei->Geraet, Datei->Version, speichern_->Versionen);
        } catch (const std::exception& x) {
            // A failure to read the versions is reported, but the set is still shown or printed.
            MeldungZeigen(x.what());
        }
        if (e.Aktion == A::Drucken) {
            statusBar()->show();
            statusBar()->showMessage(QText(184));
            QCoreApplication::processEvents();
            // Stays true when no print function is set, so the window closes after the message. A
            // print function returning false leaves it open.
            bool fertig = true;
            if (DruckAusfuehren)
                fertig = DruckAusfuehren();
            else
                MeldungZeigen(Text(TxtDruckFehlt), TxtDruckFehlt);
            if (fertig) Schliessen();
            return;
        }
        break;
    }
    // Reached by the wizard and the showing mode only; the other modes have returned above.
    ParametrierungAnzeigen();
    statusBar()->hide();
}

// Lets the user choose device, version and default in a dialog and has the core create the set.
// Returns false on cancel and on failure, which the first activation answers by closing.
bool TFmKivoParaMain::NeueParametrierung() {
    TFmNeu neu(this);
    if (neu.exec() != QDialog::Accepted) return false;
    NeuerSatz satz;
    const bool ok =
        host::NeueParametrierung({neu.Geraet(), neu.Version(), neu.StandardDatei, neu.cOptTXUser->Down()}, satz);
    // The core may switch to mode 1 while creating the set. The window copies the value, as its
    // own Laufmodus decides about menus, object buttons and the kind of saving. It is taken over
    // even when creation failed.
    if (UI().Laufmodus == 1) Laufmodus = 1;
    if (!ok) return false;
    // A new set has no file yet. An empty name here also makes mDateiSpeichernClick tell the user
    // where the first save went.
    speichern_->Dateiname.clear();
    speichern_->Version = satz.Version;
    speichern_->Versionen = std::move(satz.Versionen);
    return true;
}

void TFmKivoParaMain::CaptionSetzen() {
    QString t = QText(168);
    if (!DatensatzName.empty()) t += QStringLiteral(" ") + Q(TextFormat(183, {DatensatzName}));
    setWindowTitle(t);
}

// Brings the whole window in line with Datei and is used both at the start and after each change
// of set through Wechsel. Without a set it changes nothing.
void TFmKivoParaMain::ParametrierungAnzeigen() {
    if (!Datei) return;
    try {
        Datei->Bekanntgeben();
        Datei->AlleVerknuepfungenPruefen();
    } catch (const std::exception& x) {
        // Errors from announcing the set or checking its links are reported, and the display goes
        // on.
        MeldungZeigen(x.what());
    }
    ModulMenueAufbauen();
    // Runs before ProfilAnzeigen and after the module list; it depends on the Laufmodus and device
    // of the set now loaded.
    MenuesEinstellen();
    ProfilAnzeigen();
    // Deleting the frame deletes the overview inside it, which belongs to the previous display. If
    // no frame is found, the deletion of a null pointer does nothing.
    if (uebersicht_) delete Rahmen(uebersicht_);
    if (Fenster().Uebersicht) {
        THostKindfenster* u = Fenster().Uebersicht(*this);
        uebersicht_ = u;
        if (Datei->Ressourcen && Datei->Ressourcen->HatBudget()) u->RessourcenZeigen();
        KindAnzeigen(u, QRect(0, 0, 450, 400));
    }
    CaptionSetzen();
}

// Returns null without a set or for an index past the end, which both window openers accept by
// doing nothing.
TDLLModul* TFmKivoParaMain::ModulNummer(std::size_t i) const {
    // Entries hold the module's place, never the binding: a reloaded module
    // has a new one.
    return Datei && i < Datei->Module.size() ? Datei->Module[i].get() : nullptr;
}

// Numbers start at 1: number 1 gives element 0 and number 16 element 15. Anything outside gives
// null, which callers must test.
QAction* TFmKivoParaMain::ModulButton(int nummer) const {
    return nummer >= 1 && nummer <= 16 ? cPbModul[static_cast<std::size_t>(nummer - 1)] : nullptr;
}

QAction* TFmKivoParaMain::ObjektButton(int nummer) const {
    return nummer >= 1 && nummer <= 16 ? cPbPObjekt[static_cast<std::size_t>(nummer - 1)] : nullptr;
}

void TFmKivoParaMain::ModulMenueAufbauen() {
    // Deleting an action also removes it from its menu. The sixteen tool-bar buttons of each kind
    // are reused instead and only hidden.
    for (QAction* a : modulEintraege_) delete a;
    for (QAction* a : laufzeitEintraege_) delete a;
    modulEintraege_.clear();
    laufzeitEintraege_.clear();
    for (QAction* b : cPbModul) b->setVisible(false);
    for (QAction* b : cPbPObjekt) b->setVisible(false);
    if (!Datei) return;
    for (std::size_t i = 0; i < Datei->Module.size(); ++i) {
        TDLLModul* m = Datei->Module[i].get();
        const bool aus = m->IstAbgeschaltet();
        QString text = Q(m->MenueBezeichnung());
        // A module switched off is marked by parentheses around its text.
        if (aus) text = QStringLiteral("(") + text + QStringLiteral(")");
        // Switched-off modules are listed only with EntwicklerZugang, under the same condition as
        // their button below.
        if (EntwicklerZugang || !aus) {
            QAction* a = mModule->addAction(text);
            a->setData(static_cast<int>(i));
            // Captures the index, not m, and looks the module up on each click.
            connect(a, &QAction::triggered, this, [this, i] { ModulFensterOeffnen(ModulNummer(i)); });
            modulEintraege_.push_back(a);
        }
        // The runtime menu lists all modules, switched-off ones too, in their parentheses.
        if (Laufmodus == 1) {
            QAction* a = mLaufzeit->addAction(text);
            a->setData(static_cast<int>(i));
            connect(a, &QAction::triggered, this, [this, i] { ObjektFensterOeffnen(ModulNummer(i)); });
            laufzeitEintraege_.push_back(a);
        }
        const QIcon bild = Symbol(ModulBild(*m, static_cast<int>(i)));
        // Index 0 belongs to button 1. For index 16 the number is 17, ModulButton returns null and
        // the module has its menu entry alone.
        const int nr = static_cast<int>(i) + 1;
        if (QAction* b = ModulButton(nr); b && (!aus || EntwicklerZugang)) {
            b->setData(static_cast<int>(i));
            b->setIcon(bild);
            b->setToolTip(Q(m->Bezeichnung));
            b->setVisible(true);
        }
        if (QAction* b = ObjektButton(nr); b && Laufmodus == 1) {
            b->setData(static_cast<int>(i));
            b->setIcon(bild);
            b->setToolTip(Q(m->Bezeichnung));
            b->setVisible(true);
        }
    }
    ToolbarsAnordnen();
}

// Shows the profile button only with EntwicklerZugang and the object bar only in mode 1. Both
// module bars disappear when there is no module to put on them.
void TFmKivoParaMain::ToolbarsAnordnen() {
    cPbProfilAktion->setVisible(EntwicklerZugang);
    cTrenner->setVisible(EntwicklerZugang);
    cToolbarAllgemein->show();
    const bool mitModulen = Datei && !Datei->Module.empty();
    cToolbarModule->setVisible(mitModulen);
    cToolbarFlags->show();
    cToolbarPObjekte->setVisible(Laufmodus == 1 && mitModulen);
}

void TFmKivoParaMain::MenuesEinstellen() {
    mProfilTrivalux->setVisible(EntwicklerZugang);
    mDateiKonvertieren->setEnabled(Datei && KonvertierungMoeglich(Datei->Geraet));
    mHilfeInhalt->setEnabled(false);
    mHilfeParameter->setEnabled(false);
    // Mode 1 exchanges the ordinary save entry for the two standard ones. As mDateiSpeichernClick
    // tests visibility, it then refuses to run, and cPbSpeichernClick goes to the standard
    // command. Nothing here switches back.
    if (Laufmodus == 1) {
        mLaufzeit->menuAction()->setVisible(true);
        mDateiSpeichern->setVisible(false);
        mDateiKonvertieren->setVisible(false);
        mDateiSpeichernStandard->setVisible(true);
        mDateiSpeichernUnterStandard->setVisible(true);
    }
}

void TFmKivoParaMain::ProfilAnzeigen() {
    // Without Einstellungen the Normal profile and five raised flags are shown. Any profile value
    // other than 1 or 2 also appears as Normal.
    const int profil = Einstellungen ? Einstellungen->UserProfil : 0;
    QAction* eintrag = profil == 2 ? mProfilTrivalux : profil == 1 ? mProfilErweitert : mProfilNormal;
    cPbProfil->setIcon(eintrag->icon());
    QAction* flags[] = {cPbFest, cPbEichschalter, cPbKennwort, cPbOnline, cPbErweitert};
    for (int i = 0; i < 5; ++i)
        flags[i]->setChecked(Einstellungen && Einstellungen->GetFlagAnzeigen(i));
}

void TFmKivoParaMain::SetMDIChild(THostKindfenster* form) {
    if (form && form == MenueKind) return;
    MenueKind = form;
}

void TFmKivoParaMain::MenueLeisteAufbauen() {
    // Qt merges no menus: the bar is rebuilt from the main window's menus and
    // the active child's, a child's menus replacing those of their group.
    QMdiSubWindow* s = Mdi->activeSubWindow();
    auto* kind = s ? qobject_cast<THostKindfenster*>(s->widget()) : nullptr;
    // The multimap sorts the menus by group and keeps equal groups in order of insertion. A child
    // menu of group 1 thus takes the place of mModule, and one of group 5 stands between mLaufzeit
    // (2) and mOptionen (97).
    std::multimap<int, QAction*> eintraege;
    std::vector<int> kindGruppen;
    if (kind)
        for (QMenu* m : kind->Menues) {
            const int g = m->menuAction()->property(Gruppe).toInt();
            kindGruppen.push_back(g);
            eintraege.emplace(g, m->menuAction());
        }
    for (QMenu* m : {mDatei, mModule, mLaufzeit, mOptionen, mFenster, mHilfe}) {
        const int g = m->menuAction()->property(Gruppe).toInt();
        if (std::find(kindGruppen.begin(), kindGruppen.end(), g) == kindGruppen.end())
            eintraege.emplace(g, m->menuAction());
    }
    QMenuBar* leiste = menuBar();
    // Removing an action from the bar does not delete it; the menus keep their actions for the
    // next rebuild.
    for (QAction* a : leiste->actions()) leiste->removeAction(a);
    for (const auto& [g, a] : eintraege) leiste->addAction(a);
}

// Runs each time the menu is about to open, so the list reflects the windows present at that
// moment and holds no frame closed since the last opening.
void TFmKivoParaMain::FensterlisteAufbauen() {
    for (QAction* a : fensterliste_) delete a;
    fensterliste_.clear();
    const auto fenster = Mdi->subWindowList();
    if (!fenster.isEmpty()) fensterliste_.push_back(mFenster->addSeparator());
    int n = 1;
    for (QMdiSubWindow* s : fenster) {
        // The ampersand makes the number the access key, as in "&1" followed by the first window's
        // title.
        QAction* a = mFenster->addAction(QStringLiteral("&%1 %2").arg(n++).arg(s->windowTitle()));
        a->setCheckable(true);
        a->setChecked(s == Mdi->activeSubWindow());
        connect(a, &QAction::triggered, this, [this, s] { Mdi->setActiveSubWindow(s); });
        fensterliste_.push_back(a);
    }
}

// Returns the children in order of creation, on which KinderSchliessen relies. MDI windows with
// another kind of widget are passed over.
std::vector<THostKindfenster*> TFmKivoParaMain::Kinder() const {
    std::vector<THostKindfenster*> k;
    for (QMdiSubWindow* s : Mdi->subWindowList(QMdiArea::CreationOrder))
        if (auto* w = qobject_cast<THostKindfenster*>(s->widget())) k.push_back(w);
    return k;
}

THostKindfenster* TFmKivoParaMain::Uebersicht() const { return uebersicht_; }

TfmProtokoll* TFmKivoParaMain::Protokollfenster() const { return protokoll_; }

// Finds the MDI frame around a child; null when the widget is not, or no longer, in the MDI area.
QMdiSubWindow* TFmKivoParaMain::Rahmen(QWidget* kind) const {
    for (QMdiSubWindow* s : Mdi->subWindowList())
        if (s->widget() == kind) return s;
    return nullptr;
}

void TFmKivoParaMain::KindAnzeigen(THostKindfenster* kind, const QRect& g) {
    QMdiSubWindow* s = Mdi->addSubWindow(kind);
    // Closing a child then also deletes its frame and the widget in it, instead of merely hiding
    // them.
    s->setAttribute(Qt::WA_DeleteOnClose);
    kind->resize(g.size());
    s->show();
    // The wanted size is that of the client area, so the decoration is added, measured after the
    // frame is shown. A frame 408 wide around a child 400 wide becomes 458 when 450 is requested.
    s->resize(s->width() - kind->width() + g.width(), s->height() - kind->height() + g.height());
    s->move(g.topLeft());
    Mdi->setActiveSubWindow(s);
}

void TFmKivoParaMain::AlleFensterAktualisieren(int art, TDLLModul* modul) {
    for (THostKindfenster* k : Kinder()) k->Aktualisieren(art, modul);
    // Lets the windows repaint at once, before the caller goes on.
    QCoreApplication::processEvents();
}

void TFmKivoParaMain::EingabenUebernehmen() {
    for (THostKindfenster* k : Kinder())
        if (k->Art() == KindArt::Modul) k->LetzteEingabenUebernehmen();
}

// Decides whether the window may close and returns false to keep it open. FormClose must follow
// only after true.
bool TFmKivoParaMain::FormCloseQuery() {
    // A set in the middle of an operation must not lose its window.
    if (Datei && Datei->Beschaeftigt) return false;
    // The log window goes before the question is asked, so it is gone even if the user then
    // decides to stay.
    if (protokoll_) delete Rahmen(protokoll_);
    // Must come before the question, so that a value still being typed counts as a change and is
    // included in a save.
    EingabenUebernehmen();
    // Saving goes through the button's command, which picks the kind of saving that fits
    // Laufmodus.
    const Schliessfrage s = SchliessenFragen([this] { cPbSpeichernClick(); });
    if (s == Schliessfrage::Offen) return false;
    // The set is emptied only when the question was actually put and settled.
    if (s != Schliessfrage::Ungefragt) AllesLeeren();
    return true;
}

void TFmKivoParaMain::closeEvent(QCloseEvent* event) {
    // A further close event after FormClose is accepted without asking again.
    if (Geschlossen) {
        event->accept();
        return;
    }
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
}

void TFmKivoParaMain::FormClose() {
    // Set first, so that events arriving during the teardown find the window closed, and the
    // destructor does not run this a second time.
    Geschlossen = true;
    // A window that was not shown, or that ran in the ending or printing mode, has no position
    // chosen by the user.
    if (gezeigt_ && interaktiv_) PositionSchreiben();
    speichern_->Freigeben();
    // Walks over the copy of the list that Qt returns, so deleting the frames does not disturb the
    // loop.
    for (QMdiSubWindow* s : Mdi->subWindowList()) delete s;
    delete Logger;
    // The UI hook and mOptionenProtokollClick test for null, and the next main window deletes
    // whatever this points to.
    Logger = nullptr;
}

// ------------------------------------------------------------------ commands

void TFmKivoParaMain::mDateiSpeichernClick() {
    // The entry's own state is tested here because the tool-bar button calls this method directly.
    if (!SatzGeladen() || !mDateiSpeichern->isVisible() || !mDateiSpeichern->isEnabled()) return;
    // Noted before saving, since the storage service can assign a file name while it saves.
    const bool ohneDatei = speichern_->Dateiname.empty();
    // After an unsuccessful save the title and DatensatzName stay as they were.
    if (!speichern_->DateiSpeichern()) {
        SatzGeaendert();
        return;
    }
    DatensatzName = speichern_->Bezeichnung;
    CaptionSetzen();
    // A set that came without a file: the window and the program log say where it went.
    if (ohneDatei && !speichern_->Dateiname.empty()) {
        const std::string wohin = TextFormat(TxtGespeichertAls, {speichern_->Dateiname});
        ProtokollZeile(wohin);
        InfoZeigen(wohin, TxtGespeichertAls);
    }
}

void TFmKivoParaMain::cPbSpeichernClick() {
    if (!cPbSpeichern->isVisible() || !cPbSpeichern->isEnabled()) return;
    if (Laufmodus == 1)
        mDateiSpeichernStandardClick();
    else
        mDateiSpeichernClick();
}

bool TFmKivoParaMain::SpeichernAusfuehren(const std::string& version) {
    return KonvertiertSpeichern(version, speichern_->Dateiname, Wechsel());
}

void TFmKivoParaMain::mDateiSpeichernStandardClick() {
    if (!SatzGeladen()) return;
    // A set without a file cannot be written back to its place, so the command becomes "save as".
    if (Datei->Dateiname.empty()) {
        mDateiSpeichernUnterStandardClick();
        return;
    }
    StandardSpeichern(Wechsel());
}

void TFmKivoParaMain::mDateiSpeichernUnterStandardClick() {
    // Without a registered window for choosing the target there is nothing to do.
    if (!SatzGeladen() || !Fenster().SpeichernStandard) return;
    UnterStandardSpeichern(Fenster().SpeichernStandard, Wechsel());
}

void TFmKivoParaMain::mDateiKonvertierenClick() {
    if (!SatzGeladen() || !mDateiKonvertieren->isEnabled()) return;
    SatzKonvertieren(Wechsel());
}

std::string TFmKivoParaMain::KonvertierZielWaehlen(int art, const std::string& version) {
    // The qualification is needed: inside the class the member of the same name hides the free
    // function. VersionWechseln, Konvertieren and NeueParametrierung do the same.
    return host::KonvertierZielWaehlen(art, version, Wechsel());
}

// Bundles what the core needs from the window while it exchanges a set: closing the children,
// displaying the new set, asking for a choice and restoring the overview. The callbacks capture
// this, so the bundle must not outlive the window.
Satzwechsel TFmKivoParaMain::Wechsel() {
    Satzwechsel w;
    w.FensterSchliessen = [this] { KinderSchliessen(); };
    w.Anzeigen = [this] { ParametrierungAnzeigen(); };
    w.Auswahl = [](int art, const std::string& version, const std::vector<std::string>& liste) {
        // A missing selection window and a cancelled selection both give an empty string.
        return Fenster().Auswahl ? Fenster().Auswahl(art, version, liste).value_or(std::string())
                                 : std::string();
    };
    w.Danach = [this] { UebersichtNormal(); };
    return w;
}

void TFmKivoParaMain::KinderSchliessen() {
    auto kinder = Kinder();
    // Closes the newest windows first, and only module and object windows; the overview and the
    // log remain.
    for (auto it = kinder.rbegin(); it != kinder.rend(); ++it) {
        THostKindfenster* k = *it;
        if (k->Art() != KindArt::Modul && k->Art() != KindArt::Objekt) continue;
        // close() may destroy the frame, so a QPointer is held, which becomes null in that case.
        QPointer<QMdiSubWindow> s = Rahmen(k);
        if (s) s->close();
        // If the frame still exists, because its deletion is only scheduled or the close was
        // refused, it is deleted now, so no window stays behind for a module of the old set.
        if (s) delete s.data();
        QCoreApplication::processEvents();
    }
    if (uebersicht_)
        if (QMdiSubWindow* s = Rahmen(uebersicht_)) s->showMinimized();
    QCoreApplication::processEvents();
}

void TFmKivoParaMain::UebersichtNormal() {
    if (uebersicht_)
        if (QMdiSubWindow* s = Rahmen(uebersicht_)) s->showNormal();
}

bool TFmKivoParaMain::VersionWechseln(std::string version) {
    return host::VersionWechseln(std::move(version), Wechsel());
}

bool TFmKivoParaMain::Konvertieren(std::string standard, std::string version) {
    return host::Konvertieren(std::move(standard), std::move(version), Wechsel());
}

// Derives the cascade step from the overview's frame: the vertical decoration less one border and
// one pixel. With 30 vertically and 8 horizontally this gives 30 - 4 - 1 = 25. Without an
// overview, or with a result of zero or less, the last step stays in force.
int TFmKivoParaMain::KaskadenAbstandMessen() const {
    if (uebersicht_)
        if (QMdiSubWindow* s = Rahmen(uebersicht_)) {
            const QWidget* w = s->widget();
            const int a = s->height() - w->height() - (s->width() - w->width()) / 2 - 1;
            if (a > 0) return a;
        }
    return KaskadenAbstand;
}

int TFmKivoParaMain::ModulFensterHoehe(int top) const {
    // The design subtracted the hidden flat menu bar (29) and a second status bar (19).
    return std::max(100, Mdi->viewport()->height() - top - 29 - 19 - 4);
}

void TFmKivoParaMain::ModulFensterOeffnen(TDLLModul* modul) {
    if (!modul || !Fenster().ModulFenster) return;
    KaskadenAbstand = KaskadenAbstandMessen();
    int anzahl = 0;
    for (THostKindfenster* k : Kinder()) {
        // Each module has at most one module window; a second request brings the existing one
        // forward.
        if (k->Art() == KindArt::Modul && k->Modul() == modul) {
            Mdi->setActiveSubWindow(Rahmen(k));
            return;
        }
        // Only the overview and the module windows count as steps. With the overview and two
        // module windows open and a step of 25, the next window is placed at 75, 75.
        if (k->Art() == KindArt::Modul || k->Art() == KindArt::Uebersicht) ++anzahl;
    }
    THostKindfenster* f = Fenster().ModulFenster(*this, modul);
    f->ModulSetzen(modul);
    const int top = anzahl * KaskadenAbstand;
    KindAnzeigen(f, QRect(top, top, 650, ModulFensterHoehe(top)));
}

// Returns the window found or created, or null when there is no module or no such window is
// registered.
THostKindfenster* TFmKivoParaMain::ObjektFensterOeffnen(TDLLModul* modul) {
    if (!modul || !Fenster().ObjektFenster) return nullptr;
    for (THostKindfenster* k : Kinder())
        if (k->Art() == KindArt::Objekt && k->Modul() == modul) {
            Mdi->setActiveSubWindow(Rahmen(k));
            return k;
        }
    THostKindfenster* f = Fenster().ObjektFenster(*this, modul);
    f->ModulSetzen(modul);
    // Unlike a module window, it keeps the size it was built with.
    KindAnzeigen(f, QRect(QPoint(0, 0), f->size()));
    return f;
}

void TFmKivoParaMain::mFensterStandardClick() {
    std::vector<THostKindfenster*> liste;
    for (THostKindfenster* k : Kinder()) {
        if (k->Art() == KindArt::Uebersicht)
            liste.insert(liste.begin(), k);
        else
            liste.push_back(k);
    }
    KaskadenAbstand = KaskadenAbstandMessen();
    // Starts one step in, as the overview occupies the corner. With a step of 25 the module
    // windows stand at 25, 50, 75 and so on.
    int top = KaskadenAbstand, left = KaskadenAbstand;
    for (THostKindfenster* k : liste) {
        QMdiSubWindow* s = Rahmen(k);
        if (!s) continue;
        if (k->Art() == KindArt::Uebersicht) {
            s->showNormal();
            s->raise();
            s->move(0, 0);
            s->resize(s->width() - k->width() + 450, s->height() - k->height() + 400);
        } else if (k->Art() == KindArt::Modul) {
            s->showNormal();
            s->raise();
            // Here 650 is the outer width of the frame, whereas ModulFensterOeffnen requests it
            // for the client area.
            s->setGeometry(left, top, 650, std::max(100, Mdi->viewport()->height() - top - 4));
            top += KaskadenAbstand;
            left += KaskadenAbstand;
        }
    }
}

// Divides the viewport among the visible windows that are not minimized, as columns when senkrecht
// is true and as rows otherwise.
void TFmKivoParaMain::Nebeneinander(bool senkrecht) {
    QList<QMdiSubWindow*> fenster;
    for (QMdiSubWindow* s : Mdi->subWindowList())
        if (!s->isMinimized() && s->isVisible()) fenster << s;
    if (fenster.isEmpty()) return;
    const QRect r = Mdi->viewport()->rect();
    const int n = static_cast<int>(fenster.size());
    for (int i = 0; i < n; ++i) {
        QMdiSubWindow* s = fenster[i];
        s->showNormal();
        // Each edge is computed from the whole extent, so rounding leaves neither gap nor overlap.
        // Three columns in 1000 pixels start at 0, 333 and 666 and are 333, 333 and 334 wide.
        if (senkrecht)
            s->setGeometry(r.width() * i / n, 0, r.width() * (i + 1) / n - r.width() * i / n, r.height());
        else
            s->setGeometry(0, r.height() * i / n, r.width(), r.height() * (i + 1) / n - r.height() * i / n);
    }
}

void TFmKivoParaMain::mFensterUeberlappendClick() {
    // Qt's own cascade sizes each window to its size hint, which leaves a
    // module window little more than its title bar: here they keep their size.
    KaskadenAbstand = KaskadenAbstandMessen();
    const QRect r = Mdi->viewport()->rect();
    int n = 0;
    // Stacking order runs from back to front; raising the windows in that order keeps the active
    // one on top.
    for (QMdiSubWindow* s : Mdi->subWindowList(QMdiArea::StackingOrder)) {
        if (s->isMinimized() || !s->isVisible()) continue;
        // A maximized window would report the viewport's size and has to be restored before it is
        // measured.
        if (s->isMaximized()) s->showNormal();
        const int versatz = n++ * KaskadenAbstand;
        // Windows are only made smaller, never larger. In a viewport 800 wide with an offset of
        // 50, a width of 900 becomes 750, while 650 stays.
        const QSize groesse(std::min(s->width(), std::max(100, r.width() - versatz)),
                            std::min(s->height(), std::max(100, r.height() - versatz)));
        s->setGeometry(QRect(QPoint(versatz, versatz), groesse));
        s->raise();
    }
}

void TFmKivoParaMain::mFensterNebeneinanderClick() { Nebeneinander(true); }
void TFmKivoParaMain::mFensterUntereinanderClick() { Nebeneinander(false); }

void TFmKivoParaMain::mOptionenEinstellungenClick() {
    if (!Einstellungen) return;
    TFmEinstellungen d(this);
    // Limits the index to the list: in a list of two entries, profile 2 selects index 1.
    d.cLUserprofil->setCurrentIndex(std::min(Einstellungen->UserProfil, d.cLUserprofil->count() - 1));
    for (int i = 0; i < 5; ++i) d.cOptFlag[static_cast<std::size_t>(i)]->SetDown(Einstellungen->GetFlagAnzeigen(i));
    // Values are written back only after acceptance. The dialog overrides reject() to do nothing,
    // so Escape does not end it.
    if (d.exec() != QDialog::Accepted) return;
    Einstellungen->UserProfil = d.cLUserprofil->currentIndex();
    for (int i = 0; i < 5; ++i)
        Einstellungen->SetFlagAnzeigen(i, d.cOptFlag[static_cast<std::size_t>(i)]->Down());
    ProfilAnzeigen();
    // The same kind of refresh that ProfilSetzen and FlagSetzen send, with null standing for no
    // particular module.
    AlleFensterAktualisieren(7, nullptr);
}

void TFmKivoParaMain::mOptionenProtokollClick() {
    if (!Logger || !mOptionenProtokoll->isVisible()) return;
    // There is one log window at a time; a second request activates it.
    if (protokoll_) {
        Mdi->setActiveSubWindow(Rahmen(protokoll_));
        return;
    }
    auto* p = new TfmProtokoll(*this);
    protokoll_ = p;
    if (kit::ModernImage && !kit::ModernImage->OhneBild()) {
        QPalette pal = p->cMemo->palette();
        pal.setColor(QPalette::Base, kit::ModernImage->GetGrundfarbe());
        p->cMemo->setPalette(pal);
    }
    KindAnzeigen(p, QRect(0, 0, 600, 350));
}

void TFmKivoParaMain::mHilfeInfoClick() {
    TFmInfo info(this);
    info.ProgrammnameSetzen(kit::ApplicationTitle());
    info.VersionSetzen(Q(ProduktVersion()));
    info.HinweisSetzen(QString::fromLatin1(InfoJahre));
    info.exec();
}

void TFmKivoParaMain::ProfilSetzen(int profil) {
    if (!Einstellungen) return;
    // The menu entry is hidden without EntwicklerZugang, and the setter enforces the same
    // condition itself.
    if (profil == 2 && !EntwicklerZugang) return;
    Einstellungen->UserProfil = profil;
    ProfilAnzeigen();
    AlleFensterAktualisieren(7, nullptr);
}

// Takes the flag's place in the tool bar, 0 to 4. Qt has already changed the button's state, so
// unlike ProfilSetzen it need not call ProfilAnzeigen.
void TFmKivoParaMain::FlagSetzen(int nummer, bool an) {
    if (!Einstellungen) return;
    Einstellungen->SetFlagAnzeigen(nummer, an);
    AlleFensterAktualisieren(7, nullptr);
}

void TFmKivoParaMain::ModulHilfe(int kontext) {
    if (kontext == 0) return;  // the contents entry, which does nothing
    QMdiSubWindow* s = Mdi->activeSubWindow();
    auto* k = s ? qobject_cast<THostKindfenster*>(s->widget()) : nullptr;
    // Only an active module window can explain a parameter; with any other window in front the
    // request has no effect.
    if (k && k->Art() == KindArt::Modul) k->ParameterHilfe(kontext);
}

} // namespace host
