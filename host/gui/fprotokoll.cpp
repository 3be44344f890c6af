/*
 * Shows the log in a child window and lets the user change how the logger works. The window
 * attaches itself to Logger as its view when shown, unless the display is stopped, and detaches on
 * stop, close and destruction. Buttons and menu entries lead to the same handlers; those for
 * extent and saving change the logger, and ZustandAnzeigen then reads its settings back into both
 * sets of controls. The methods at the end treat the text as a list of lines, one text block each.
 */
#include "host/gui/fprotokoll.h"

#include "host/core/Meldungen.h"
#include "host/gui/FensterTexte.h"
#include "host/gui/fmain.h"

#include "ModernButtons.h"
#include "NewCtrls.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QVBoxLayout>

namespace host {
namespace {

// Runs a logger operation; a file error is reported, not passed on.
template <typename F>
void Sicher(F f) {
    // Exceptions derived from std::exception end here, so the caller can go on and refresh its
    // controls.
    try {
        f();
    } catch (const std::exception& e) {
        MeldungZeigen(e.what());
    }
}

} // namespace

// The main window is kept by reference and used again in the destructor, so it must outlive this
// window.
TfmProtokoll::TfmProtokoll(TFmKivoParaMain& haupt, QWidget* parent)
    : THostKindfenster(KindArt::Protokoll, parent), haupt_(haupt) {
    setObjectName(QStringLiteral("fmProtokoll"));
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    Panel1 = new kit::TModernPanel(this);
    Panel1->setFixedHeight(30);
    l->addWidget(Panel1);
    Label1 = new QLabel(Panel1);
    Label1->setGeometry(8, 6, 180, 18);
    auto knopf = [this](const char* name, const QString& text, int x) {
        auto* b = new kit::TModernSpeedBtn(Panel1);
        b->setObjectName(QLatin1String(name));
        b->SetCaption(text);
        b->SetFlat(true);
        b->setGeometry(x, 3, 24, 24);
        return b;
    };
    Umfang1 = knopf("Umfang1", QStringLiteral("-"), 200);
    Umfang2 = knopf("Umfang2", QStringLiteral("o"), 226);
    Umfang3 = knopf("Umfang3", QStringLiteral("+"), 252);
    LoggerSaveBtn = knopf("LoggerSaveBtn", QStringLiteral("S"), 290);
    LoggerLockBtn = knopf("LoggerLockBtn", QStringLiteral("||"), 316);
    LoggerClearBtn = knopf("LoggerClearBtn", QStringLiteral("C"), 342);
    // The number is the extent passed to the logger and also picks the hint: 1 gives text 11625, 2
    // gives 11626 and 3 gives 11627, the same texts as the menu entries. Each lambda copies it,
    // since tag goes on counting.
    int tag = 1;
    for (kit::TModernSpeedBtn* b : {Umfang1, Umfang2, Umfang3}) {
        b->SetGroupIndex(1);
        b->SetTag(tag);
        b->setToolTip(QText(11624 + tag));
        connect(b, &kit::TModernSpeedBtn::clicked, this, [this, tag] { UmfangClick(tag); });
        ++tag;
    }
    LoggerSaveBtn->SetGroupIndex(2);
    LoggerSaveBtn->SetAllowAllUp(true);
    LoggerSaveBtn->setToolTip(QText(11628));
    // Down() of this button records that the display is stopped; showEvent and StopBtnClick go by
    // it.
    LoggerLockBtn->SetGroupIndex(3);
    LoggerLockBtn->SetAllowAllUp(true);
    LoggerLockBtn->setToolTip(QText(11629));
    LoggerClearBtn->setToolTip(QText(11630));
    connect(LoggerSaveBtn, &kit::TModernSpeedBtn::clicked, this, [this] { mOptionenProtokollSpeichernClick(); });
    connect(LoggerLockBtn, &kit::TModernSpeedBtn::clicked, this, [this] { StopBtnClick(); });
    connect(LoggerClearBtn, &kit::TModernSpeedBtn::clicked, this, [this] { LoggerClearBtnClick(); });

    cMemo = new QPlainTextEdit(this);
    cMemo->setObjectName(QStringLiteral("cMemo"));
    cMemo->setReadOnly(true);
    cMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
    cMemo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    cMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    l->addWidget(cMemo, 1);

    // The menu merged into the main window's bar while the window is active;
    // its group lies between the main window's module and options menus.
    mProtokoll = new QMenu(this);
    mProtokoll->setObjectName(QStringLiteral("mProtokoll"));
    mProtokoll->menuAction()->setProperty("GroupIndex", 3);
    Stopp1 = mProtokoll->addAction(QString());
    mOptionenProtokoll = mProtokoll->addMenu(QString());
    auto* gruppe = new QActionGroup(this);
    mProtokollMinimal = mOptionenProtokoll->addAction(QString());
    mProtokollNormal = mOptionenProtokoll->addAction(QString());
    mProtokollKomplett = mOptionenProtokoll->addAction(QString());
    // The same numbers as for the buttons, so that button and menu entry meet in UmfangClick. The
    // handlers hang on triggered, which setChecked does not send, so ZustandAnzeigen can set the
    // ticks without calling them.
    tag = 1;
    for (QAction* a : {mProtokollMinimal, mProtokollNormal, mProtokollKomplett}) {
        a->setCheckable(true);
        a->setData(tag);
        gruppe->addAction(a);
        connect(a, &QAction::triggered, this, [this, tag] { UmfangClick(tag); });
        ++tag;
    }
    mOptionenProtokollSpeichern = mProtokoll->addAction(QString());
    mOptionenProtokollSpeichern->setCheckable(true);
    loeschen1 = mProtokoll->addAction(QString());
    schliessen1 = mProtokoll->addAction(QString());
    connect(Stopp1, &QAction::triggered, this, [this] { Stopp1Click(); });
    connect(mOptionenProtokollSpeichern, &QAction::triggered, this,
            [this] { mOptionenProtokollSpeichernClick(); });
    connect(loeschen1, &QAction::triggered, this, [this] { LoggerClearBtnClick(); });
    // Inside the MDI area the frame has to be closed, as it passes the close on to this widget;
    // without a frame the window closes itself.
    connect(schliessen1, &QAction::triggered, this, [this] {
        if (QWidget* r = parentWidget(); qobject_cast<QMdiSubWindow*>(r))
            r->close();
        else
            close();
    });
    Menues = {mProtokoll};

    // FormCreate: the texts.
    setWindowTitle(QText(219));
    Label1->setText(QText(223));
    mProtokoll->setTitle(QText(219));
    Stopp1->setText(QText(220));
    mOptionenProtokoll->setTitle(QText(218));
    mProtokollMinimal->setText(QText(11625));
    mProtokollNormal->setText(QText(11626));
    mProtokollKomplett->setText(QText(11627));
    mOptionenProtokollSpeichern->setText(QText(11628));
    loeschen1->setText(QText(11630));
    schliessen1->setText(QText(222));
}

TfmProtokoll::~TfmProtokoll() {
    // Leaves the logger without a pointer to a deleted window. The comparison spares another view
    // that has taken this one's place.
    if (Logger && Logger->Ansicht == static_cast<TLoggerAnsicht*>(this)) Logger->AnsichtLoesen();
    haupt_.SetMDIChild(nullptr);
}

// Tells the main window which child is current before the base class handles the activation.
bool TfmProtokoll::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) haupt_.SetMDIChild(this);
    return THostKindfenster::event(e);
}

void TfmProtokoll::showEvent(QShowEvent* event) {
    THostKindfenster::showEvent(event);
    if (!Logger) return;
    // A display the user has stopped stays stopped when the window is hidden and shown again.
    if (!LoggerLockBtn->Down()) Logger->AnsichtSetzen(this);
    ZustandAnzeigen();
}

// A closed window can live on hidden, so the view is detached here already; the destructor covers
// deletion without a close, and the next show attaches it again.
void TfmProtokoll::closeEvent(QCloseEvent* event) {
    if (Logger && Logger->Ansicht == static_cast<TLoggerAnsicht*>(this)) Logger->AnsichtLoesen();
    THostKindfenster::closeEvent(event);
}

// The logger's settings decide, not what was clicked: extent 2 ticks mProtokollNormal and presses
// Umfang2. It must run after each attempt to change them, even a failed one.
void TfmProtokoll::ZustandAnzeigen() {
    if (!Logger) return;
    const int u = Logger->ProtokollUmfang;
    mProtokollMinimal->setChecked(u == 1);
    mProtokollNormal->setChecked(u == 2);
    mProtokollKomplett->setChecked(u == 3);
    mOptionenProtokollSpeichern->setChecked(Logger->ProtokollSpeichern);
    Umfang1->SetDown(u == 1);
    Umfang2->SetDown(u == 2);
    Umfang3->SetDown(u == 3);
    LoggerSaveBtn->SetDown(Logger->ProtokollSpeichern);
}

// Runs after the button has changed, so Down() is the new state: down detaches the view, up
// attaches it. The menu text switches between 221 and 220 to match.
void TfmProtokoll::StopBtnClick() {
    if (!Logger) return;
    if (LoggerLockBtn->Down()) {
        Logger->AnsichtLoesen();
        Stopp1->setText(QText(221));
    } else {
        Logger->AnsichtSetzen(this);
        Stopp1->setText(QText(220));
    }
}

void TfmProtokoll::Stopp1Click() {
    // The button has to flip first, because StopBtnClick reads the new state from it and the menu
    // entry holds none.
    LoggerLockBtn->SetDown(!LoggerLockBtn->Down());
    StopBtnClick();
}

void TfmProtokoll::UmfangClick(int umfang) {
    if (!Logger) return;
    // If the logger throws, the refresh below takes the controls from the clicked extent back to
    // the one in force.
    Sicher([&] { Logger->SetProtokollUmfang(umfang); });
    ZustandAnzeigen();
}

void TfmProtokoll::mOptionenProtokollSpeichernClick() {
    if (!Logger) return;
    // Inverts the logger's own state, since the tick or button clicked has already changed by now
    // and the other one has not; the refresh then brings both into line.
    Sicher([&] { Logger->DateiSetzen(!Logger->ProtokollSpeichern); });
    ZustandAnzeigen();
}

// Clearing goes to the logger and not straight to cMemo; the window's own Leeren is what empties
// the text.
void TfmProtokoll::LoggerClearBtnClick() {
    if (Logger) Logger->Leeren();
}

void TfmProtokoll::Leeren() { cMemo->clear(); }

// An empty text document still has one block, so blockCount alone would report 1 for an empty log.
int TfmProtokoll::Anzahl() const {
    return cMemo->document()->isEmpty() ? 0 : cMemo->document()->blockCount();
}

// For the first block the selection covers just its text; the step to the next character adds the
// line break. From "a", "b", "c" this leaves "b", "c", while without that step an empty first line
// would remain. With a single line there is no break to take, and the document ends up empty.
void TfmProtokoll::ErsteEntfernen() {
    QTextCursor c(cMemo->document()->firstBlock());
    c.select(QTextCursor::BlockUnderCursor);
    c.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
    c.removeSelectedText();
}

// Starts a new block for the line. Line breaks inside zeile make further blocks, which Anzahl
// counts and ErsteEntfernen removes one by one.
void TfmProtokoll::Anhaengen(const std::string& zeile) {
    cMemo->appendPlainText(QString::fromStdString(zeile));
}

} // namespace host
