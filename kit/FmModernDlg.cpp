/*
 * Builds one message box with four buttons and shows it either modally, returning the chosen
 * result, or modeless, reporting through callbacks. The message functions let a builder set text,
 * captions, results and button positions. The modal path makes a fresh box for each call, passes
 * it to the installed responder and destroys it afterwards. The modeless path keeps a single box
 * in ModernMsgDlgNichtModal and refills it, so the builders must reset what an earlier message
 * left behind. Text is measured and the height settled in FormShow(), which has to run after the
 * text is set.
 */
#include "FmModernDlg.h"

#include "KitResources.h"
#include "KitStrings.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QScreen>

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <new>

namespace kit {

// Nobody else owns this box: closing it deletes it, and FormClose() and the destructor clear the
// pointer so that the next message creates a new one.
TModernMsgDlg* ModernMsgDlgNichtModal = nullptr;

namespace {

// Design distances from the lower edge of the client area.
constexpr int kBevelBottomGap = TModernMsgDlg::DesignHeight - 86; // below Bevel1
// 127 - 90 = 37: a button 31 high keeps 6 pixels free below it at any box height.
constexpr int kButtonTopFromBottom = TModernMsgDlg::DesignHeight - 90;

// A function-local static is constructed on first use, so a responder can be installed even during
// static initialisation. An empty one stands for ShowModalDialog().
MessageResponder& installedResponder()
{
    static MessageResponder responder;
    return responder;
}

bool dialogsSuppressed()
{
    // Read on each call, so a change of the variable takes effect with the next message. Unset and
    // empty both come back as an empty array and leave dialogs on.
    const QByteArray v = qgetenv("KIVO_NO_DIALOGS");
    return !v.isEmpty() && v != "0";
}

TModernBitBtn* makeButton(QWidget* parent, int x, int y)
{
    auto* b = new TModernBitBtn(parent);
    b->setGeometry(x, y, 113, 31);
    return b;
}

// Steps common to the three builders.
bool vorbereiten(const QString& text, TModernMsgDlg*& dlg, bool onNeinLeeren)
{
    if (!dlg) {
        // Without a widget application there is no form to make.
        if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
            return false;
        // Running out of memory is reported as false, which makes the modal functions return their
        // fallback instead of throwing.
        try {
            dlg = new TModernMsgDlg();
        } catch (const std::bad_alloc&) {
            dlg = nullptr;
        }
        if (!dlg)
            return false;
    }
    // A reused box may still hold the callback of an earlier question. OnNein is cleared only on
    // request; FrageZeigenNichtModal() overwrites both callbacks after its builder has run.
    dlg->OnJa = nullptr;
    if (onNeinLeeren)
        dlg->OnNein = nullptr;
    dlg->setWindowTitle(ApplicationTitle());
    // The same cut at 255 characters is made for MessageRequest::Text, so responders see exactly
    // what the label shows.
    dlg->MessageLabel->setText(text.left(255));
    return true;
}

// True while a modal dialog other than the modeless box runs its loop.
bool modalerDialogLaeuft()
{
    QWidget* m = QApplication::activeModalWidget();
    return m && m != ModernMsgDlgNichtModal;
}

void setLeft(QWidget* w, int left) { w->move(left, w->y()); }

int modalZeigen(const MessageRequest& request, int bild,
                const std::function<bool(TModernMsgDlg*&)>& builder)
{
    // Starting from null forces the builder to create a new box, so an open modeless one is left
    // untouched.
    TModernMsgDlg* raw = nullptr;
    if (!builder(raw))
        return request.Fallback;
    std::unique_ptr<TModernMsgDlg> dlg(raw);
    // Must stay false here: FormClose() would otherwise request deletion on close for a box that
    // the unique_ptr also deletes.
    dlg->NichtModal = false;
    dlg->BildLaden(bild);
    const MessageResponder& responder = installedResponder();
    return responder ? responder(*dlg, request) : ShowModalDialog(*dlg, request);
}

void nichtModalZeigen(TModernMsgDlg& dlg, int bild)
{
    // Set before showing, because the click handlers and FormClose() do their work only when this
    // is true.
    dlg.NichtModal = true;
    dlg.BildLaden(bild);
    // show() on a visible widget sends no show event, so the layout for the new text has to be
    // started by hand.
    if (dlg.isVisible())
        dlg.FormShow(); // new text: lay the box out again
    dlg.show();
    dlg.raise();
    dlg.activateWindow();
}

} // namespace

// ---------------------------------------------------------------- TModernMsgDlg

TModernMsgDlg::TModernMsgDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowMaximizeButtonHint)
{
    setWindowTitle(QStringLiteral("Dialog"));
    // Qt holds back the resize event of a hidden widget until it is shown, so resizeEvent() does
    // not run before the children below exist.
    setFixedSize(DesignWidth, DesignHeight);

    DlgPanel = new TModernPanel(this);
    DlgPanel->SetBevelOuter(bvLowered);
    DlgPanel->setGeometry(0, 0, DesignWidth, DesignHeight);
    DlgPanel->setMinimumHeight(DesignHeight);

    Bevel1 = new QFrame(DlgPanel);
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Bevel1->setGeometry(1, 1, 513, 85);

    MessageLabel = new QLabel(DlgPanel);
    // Plain text keeps Qt from reading markup in a message: "<b>" appears as those three
    // characters.
    MessageLabel->setTextFormat(Qt::PlainText);
    MessageLabel->setAlignment(Qt::AlignCenter);
    MessageLabel->setWordWrap(true);
    // The width never changes, so the wrapped text decides the height alone; FormShow() relies on
    // this.
    MessageLabel->setFixedWidth(366);
    MessageLabel->move(80, 12);

    OkBtn = makeButton(DlgPanel, 8, 90);
    OkBtn->SetCaption(QStringLiteral("&Ok"));
    OkBtn->SetDefault(true);
    OkBtn->SetModalResult(mrOk);
    connect(OkBtn, &QPushButton::clicked, this, &TModernMsgDlg::OkBtnClick);

    CancelBtn = makeButton(DlgPanel, 248, 90);
    CancelBtn->SetKind(bkCancel);

    NoBtn = makeButton(DlgPanel, 128, 90);
    NoBtn->SetKind(bkNo);
    connect(NoBtn, &QPushButton::clicked, this, &TModernMsgDlg::NoBtnClick);

    Image1 = new QLabel(DlgPanel);
    Image1->setGeometry(8, 12, 60, 60);
    Image1->setScaledContents(true);

    AllBtn = makeButton(DlgPanel, 368, 90);
    AllBtn->SetCaption(QStringLiteral("a&lle"));
    // The question builder replaces this value with mrAll (8) whenever it shows the button.
    AllBtn->SetModalResult(10);
    connect(AllBtn, &QPushButton::clicked, this, &TModernMsgDlg::OkBtnClick);

    OkBtn->setFocus();
}

TModernMsgDlg::~TModernMsgDlg()
{
    // Modal boxes are destroyed while a modeless one may be open, so the pointer is cleared only
    // by the box it refers to.
    if (ModernMsgDlgNichtModal == this)
        ModernMsgDlgNichtModal = nullptr;
}

// Callers pass 11000 for Info, 11001 for Meldung and Wiederholen, and 11002 for Frage. The label
// scales the picture to 60 x 60.
void TModernMsgDlg::BildLaden(int id)
{
    Image1->setPixmap(QPixmap::fromImage(TransparentFromBottomLeft(KitBitmap(id))));
}

// Fixing the size also stops the user from resizing the box. A request of 1 gives 127.
void TModernMsgDlg::SetClientHeight(int h)
{
    setFixedSize(DesignWidth, qMax(h, DesignHeight));
}

void TModernMsgDlg::resizeEvent(QResizeEvent* event)
{
    // Bevel1 is anchored on all sides, the buttons to the bottom.
    const int h = height();
    DlgPanel->setGeometry(0, 0, width(), h);
    // At the design height this gives 127 - 1 - 41 = 85, the height set in the constructor. Panel
    // height minus bevel height is therefore 42 at every size, which FormShow() uses.
    Bevel1->setGeometry(Bevel1->x(), Bevel1->y(), width() - 2, h - Bevel1->y() - kBevelBottomGap);
    for (TModernBitBtn* b : {OkBtn, CancelBtn, NoBtn, AllBtn})
        b->move(b->x(), h - kButtonTopFromBottom);
    QDialog::resizeEvent(event);
}

// Lays the box out for its current text: font first, then label height, box height, tab order and
// screen position, each depending on the steps before it.
void TModernMsgDlg::FormShow()
{
    setFont(QApplication::font("QMessageBox"));
    // heightForWidth() may return -1 when there is no height to derive; that becomes 0.
    const int labelHeight = qMax(0, MessageLabel->heightForWidth(MessageLabel->width()));
    MessageLabel->resize(MessageLabel->width(), labelHeight);
    if (labelHeight < Bevel1->height() - 12) {
        // Falls back to the minimum height. With a bevel of 85 and a label of 72, the label is
        // then centred at 1 + 13 / 2 = 7.
        SetClientHeight(1);
        MessageLabel->move(MessageLabel->x(), Bevel1->y() + (Bevel1->height() - labelHeight) / 2);
    } else {
        MessageLabel->move(MessageLabel->x(), 12);
        // A label of 100 gives 100 + 42 + 24 = 166. The bevel then ends at 125 and the label,
        // starting at 12, ends at 112.
        SetClientHeight(labelHeight + (DlgPanel->height() - Bevel1->height()) + 24);
    }
    // Tab goes from button to button as they stand, left to right.
    std::array<TModernBitBtn*, 4> buttons{OkBtn, CancelBtn, NoBtn, AllBtn};
    // Builders place the buttons in different orders, so the order is taken from their positions.
    // Hidden buttons take part too, but Tab skips them.
    std::stable_sort(buttons.begin(), buttons.end(), [](auto* a, auto* b) { return a->x() < b->x(); });
    for (std::size_t i = 1; i < buttons.size(); ++i)
        setTabOrder(buttons[i - 1], buttons[i]);
    if (QScreen* s = screen()) {
        const QRect area = s->availableGeometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
}

void TModernMsgDlg::showEvent(QShowEvent* event)
{
    FormShow();
    QDialog::showEvent(event);
}

void TModernMsgDlg::FormClose()
{
    if (NichtModal) {
        // Set before the base class handles the event, so that Qt deletes the box once the close
        // has gone through.
        setAttribute(Qt::WA_DeleteOnClose);
        if (ModernMsgDlgNichtModal == this)
            ModernMsgDlgNichtModal = nullptr;
    }
}

void TModernMsgDlg::closeEvent(QCloseEvent* event)
{
    FormClose();
    // For a visible dialog the base handler calls reject(), so closing the window ends with
    // mrCancel.
    QDialog::closeEvent(event);
}

// QDialog's own reject() would end with 0, which is mrNone here; callers expect 2.
void TModernMsgDlg::reject()
{
    // Closing the box any other way counts as Cancel.
    done(mrCancel);
}

void TModernMsgDlg::keyPressEvent(QKeyEvent* event)
{
    // Escape acts only through a cancel button (see the dialog key filter);
    // without one it does nothing.
    if (event->key() == Qt::Key_Escape) {
        // The event must not reach QDialog, whose handler calls reject() on Escape.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TModernMsgDlg::OkBtnClick()
{
    if (!NichtModal)
        return;
    // Called before close(), so the sender is still a live, open box. Without a callback the box
    // simply closes.
    if (OnJa)
        OnJa(this);
    close();
}

void TModernMsgDlg::NoBtnClick()
{
    if (!NichtModal)
        return;
    if (OnNein)
        OnNein(this);
    close();
}

// ---------------------------------------------------------------- builders

bool MeldungsDialogVorbereiten(const QString& Text, int, TModernMsgDlg*& Dlg, bool MitAbbrechen)
{
    if (!vorbereiten(Text, Dlg, true))
        return false;
    TModernMsgDlg& d = *Dlg;
    const int w = d.DlgPanel->width();
    d.OkBtn->SetKind(bkOK);
    d.OkBtn->SetCaption(KitString(11604));
    d.OkBtn->SetModalResult(mrOk);
    // Visibility is set for every optional button, because a reused box may last have shown a
    // question.
    d.CancelBtn->setVisible(MitAbbrechen);
    d.CancelBtn->SetModalResult(mrCancel);
    d.CancelBtn->SetCaption(QString::fromUtf8(BitBtnKindInfo(bkCancel).Caption));
    d.NoBtn->hide();
    d.AllBtn->hide();
    if (MitAbbrechen) {
        // With a panel width of 515, Ok goes to 257 - 113 - 4 = 140 and Cancel to 261, leaving 8
        // pixels between them. A lone Ok goes to 201.
        setLeft(d.OkBtn, w / 2 - d.OkBtn->width() - 4);
        setLeft(d.CancelBtn, w / 2 + 4);
    } else {
        setLeft(d.OkBtn, (w - d.OkBtn->width()) / 2);
    }
    return true;
}

bool WiederholenDialogVorbereiten(const QString& Text, int, TModernMsgDlg*& Dlg)
{
    if (!vorbereiten(Text, Dlg, false))
        return false;
    TModernMsgDlg& d = *Dlg;
    const int w = d.DlgPanel->width();
    d.OkBtn->SetKind(bkRetry);
    d.OkBtn->SetCaption(KitString(11607));
    d.OkBtn->SetModalResult(mrRetry);
    d.CancelBtn->show();
    d.CancelBtn->SetModalResult(mrCancel);
    d.CancelBtn->SetCaption(QString::fromUtf8(BitBtnKindInfo(bkCancel).Caption));
    d.NoBtn->hide();
    d.AllBtn->hide();
    setLeft(d.OkBtn, w / 2 - d.OkBtn->width() - 4);
    setLeft(d.CancelBtn, w / 2 + 4);
    return true;
}

bool FrageDialogVorbereiten(const QString& Text, int, bool MitAbbrechen, bool MitAlle,
                            TModernMsgDlg*& Dlg)
{
    if (!vorbereiten(Text, Dlg, false))
        return false;
    TModernMsgDlg& d = *Dlg;
    const int w = d.DlgPanel->width();
    d.OkBtn->SetKind(bkYes);
    d.OkBtn->SetCaption(KitString(11602));
    d.OkBtn->SetModalResult(mrYes);
    d.NoBtn->SetCaption(KitString(11603));
    d.NoBtn->show();
    d.NoBtn->SetModalResult(mrNo);
    // MitAlle counts only together with MitAbbrechen; without it the box has just Yes and No.
    if (!MitAbbrechen) {
        setLeft(d.OkBtn, w / 2 - d.OkBtn->width() - 4);
        setLeft(d.NoBtn, w / 2 + 4);
        d.CancelBtn->hide();
        d.AllBtn->hide();
    } else if (!MitAlle) {
        // No is centred first and the others are placed from it: No at 201, Yes at 80, Cancel at
        // 322.
        setLeft(d.NoBtn, (w - d.NoBtn->width()) / 2);
        setLeft(d.OkBtn, d.NoBtn->x() - d.OkBtn->width() - 8);
        d.CancelBtn->show();
        d.CancelBtn->SetCaption(KitString(11605));
        setLeft(d.CancelBtn, d.NoBtn->x() + d.NoBtn->width() + 8);
        d.CancelBtn->SetModalResult(mrCancel);
        d.AllBtn->hide();
    } else {
        // Four buttons leave five gaps: (515 - 452) / 5 = 12. The buttons start at 12, 137, 262
        // and 387, and the 3 pixels lost in the division widen the right margin.
        const int gap = (w - (d.OkBtn->width() + d.NoBtn->width() + d.CancelBtn->width()
                              + d.AllBtn->width()))
            / 5;
        setLeft(d.OkBtn, gap);
        setLeft(d.NoBtn, d.OkBtn->x() + d.OkBtn->width() + gap);
        d.CancelBtn->show();
        d.CancelBtn->SetCaption(KitString(11605));
        setLeft(d.CancelBtn, d.NoBtn->x() + d.NoBtn->width() + gap);
        d.CancelBtn->SetModalResult(mrCancel);
        d.AllBtn->show();
        d.AllBtn->SetCaption(KitString(11609));
        setLeft(d.AllBtn, d.CancelBtn->x() + d.CancelBtn->width() + gap);
        d.AllBtn->SetModalResult(mrAll);
    }
    return true;
}

// ---------------------------------------------------------------- functions

int InfoZeigen(const QString& Text, int Reserve)
{
    const MessageRequest request{MessageKind::Info, Text.left(255), false, false, mrOk};
    return modalZeigen(request, 11000, [&](TModernMsgDlg*& d) {
        return MeldungsDialogVorbereiten(Text, Reserve, d, false);
    });
}

int MeldungZeigen(const QString& Text, int Reserve, bool MitAbbrechen)
{
    const MessageRequest request{MessageKind::Meldung, Text.left(255), MitAbbrechen, false, mrOk};
    return modalZeigen(request, 11001, [&](TModernMsgDlg*& d) {
        return MeldungsDialogVorbereiten(Text, Reserve, d, MitAbbrechen);
    });
}

int FrageZeigen(const QString& Text, int Reserve, bool MitAbbrechen, bool MitAlle)
{
    // The fallback is mrCancel even when the box has no Cancel button, so callers must expect 2
    // from a plain Yes/No question.
    const MessageRequest request{MessageKind::Frage, Text.left(255), MitAbbrechen, MitAlle, mrCancel};
    return modalZeigen(request, 11002, [&](TModernMsgDlg*& d) {
        return FrageDialogVorbereiten(Text, Reserve, MitAbbrechen, MitAlle, d);
    });
}

int WiederholenZeigen(const QString& Text, int Reserve)
{
    // MitAbbrechen is true because this box always offers Cancel.
    const MessageRequest request{MessageKind::Wiederholen, Text.left(255), true, false, mrCancel};
    return modalZeigen(request, 11001, [&](TModernMsgDlg*& d) {
        return WiederholenDialogVorbereiten(Text, Reserve, d);
    });
}

void MeldungZeigenNichtModal(const QString& Text, int Reserve)
{
    // A modal dialog that runs would block a modeless box: the box is then
    // modal to that dialog and takes the input.
    if (modalerDialogLaeuft()) {
        MeldungZeigen(Text, Reserve, false);
        return;
    }
    // The global pointer is passed by reference: the builder creates the box in it or refills the
    // open one.
    if (!MeldungsDialogVorbereiten(Text, Reserve, ModernMsgDlgNichtModal, false))
        return;
    nichtModalZeigen(*ModernMsgDlgNichtModal, 11001);
}

void FrageZeigenNichtModal(const QString& Text, int Reserve, TNotifyEvent OnJa, TNotifyEvent OnNein)
{
    if (modalerDialogLaeuft()) {
        const int r = FrageZeigen(Text, Reserve, false, false);
        // The modal box is already gone, so callbacks get a null sender. Any answer but mrYes,
        // including a window closed without choosing, runs OnNein.
        if (r == mrYes && OnJa)
            OnJa(nullptr);
        else if (r != mrYes && OnNein)
            OnNein(nullptr);
        return;
    }
    if (!FrageDialogVorbereiten(Text, Reserve, false, false, ModernMsgDlgNichtModal))
        return;
    TModernMsgDlg& d = *ModernMsgDlgNichtModal;
    // Must follow the builder, which clears OnJa.
    d.OnJa = std::move(OnJa);
    d.OnNein = std::move(OnNein);
    nichtModalZeigen(d, 11002);
}

// ---------------------------------------------------------------- responder

MessageResponder SetMessageResponder(MessageResponder responder)
{
    MessageResponder previous = std::move(installedResponder());
    // A moved-from std::function has an unspecified value, so the slot is assigned at once, even
    // if only with an empty responder.
    installedResponder() = std::move(responder);
    return previous;
}

int ShowModalDialog(TModernMsgDlg& dlg, const MessageRequest& request)
{
    // Checked here and not in modalZeigen(), so an installed responder still gets the request when
    // dialogs are suppressed.
    if (dialogsSuppressed()) {
        const QByteArray line = (dlg.windowTitle() + QStringLiteral(": ") + request.Text).toUtf8();
        std::fprintf(stderr, "%s\n", line.constData());
        return request.Fallback;
    }
    return dlg.exec();
}

QStringList VisibleButtonCaptions(const TModernMsgDlg& dlg)
{
    std::vector<TModernBitBtn*> shown;
    for (TModernBitBtn* b : {dlg.OkBtn, dlg.CancelBtn, dlg.NoBtn, dlg.AllBtn})
        if (!b->isHidden())
            shown.push_back(b);
    std::sort(shown.begin(), shown.end(), [](auto* a, auto* b) { return a->x() < b->x(); });
    QStringList captions;
    for (TModernBitBtn* b : shown)
        captions << b->Caption();
    return captions;
}

ScriptedResponder::ScriptedResponder(std::initializer_list<int> answers) : m_answers(answers)
{
    // The lambda holds this, so the object must stay in place while installed; copying is deleted
    // for that reason.
    m_previous = SetMessageResponder(
        [this](TModernMsgDlg& dlg, const MessageRequest& request) { return respond(dlg, request); });
}

// Puts back the responder found at construction, so nested instances must be destroyed in reverse
// order.
ScriptedResponder::~ScriptedResponder() { SetMessageResponder(std::move(m_previous)); }

int ScriptedResponder::respond(TModernMsgDlg& dlg, const MessageRequest& request)
{
    // Answers are consumed by index, so Answer() can append more at any time. With {6} and two
    // questions, the first gets 6 and the second its fallback, 2. An answer is not checked against
    // the buttons on offer.
    const int answer = m_next < m_answers.size() ? m_answers[m_next++] : request.Fallback;
    m_records.push_back({request.Kind, request.Text, dlg.windowTitle(), VisibleButtonCaptions(dlg), answer});
    return answer;
}

} // namespace kit
