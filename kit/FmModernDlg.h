#pragma once

// The message dialog and the message functions built on it.
//
// Every modal function hands its prepared dialog to one replaceable
// responder. The default one shows the dialog modally; tests and the
// host's unattended modes install their own (see ScriptedResponder) so that
// no person is needed. With the environment variable KIVO_NO_DIALOGS set
// (and not "0") the default one writes the text to stderr instead and
// answers the result a box gives when it cannot be shown.

#include "ModernButtons.h"
#include "NewCtrls.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <vector>

class QFrame;
class QLabel;

namespace kit {

// Modal results.
enum : int { mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5, mrYes = 6, mrNo = 7, mrAll = 8 };

using TNotifyEvent = std::function<void(QObject* sender)>;

class TModernMsgDlg : public QDialog
{
    Q_OBJECT
public:
    static constexpr int DesignWidth = 515;
    static constexpr int DesignHeight = 127;

    explicit TModernMsgDlg(QWidget* parent = nullptr);
    ~TModernMsgDlg() override;

    TModernPanel* DlgPanel;
    QFrame* Bevel1;
    QLabel* MessageLabel;
    TModernBitBtn* OkBtn;
    TModernBitBtn* CancelBtn;
    TModernBitBtn* NoBtn;
    QLabel* Image1;
    TModernBitBtn* AllBtn;

    TNotifyEvent OnJa;
    TNotifyEvent OnNein;
    bool NichtModal = false;

    // Shows picture resource 11000, 11001 or 11002 in Image1.
    void BildLaden(int id);

    int ClientHeight() const { return height(); }
    // Never below the panel's minimum height of 127.
    void SetClientHeight(int h);

    void FormShow();
    void FormClose();
    void OkBtnClick();
    void NoBtnClick();

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
};

// The open modeless box, or null.
extern TModernMsgDlg* ModernMsgDlgNichtModal;

// Builders: fill the dialog in dlg, creating it there when dlg is null.
// False only when dlg is still null afterwards.
bool MeldungsDialogVorbereiten(const QString& Text, int Reserve, TModernMsgDlg*& Dlg, bool MitAbbrechen);
bool WiederholenDialogVorbereiten(const QString& Text, int Reserve, TModernMsgDlg*& Dlg);
bool FrageDialogVorbereiten(const QString& Text, int Reserve, bool MitAbbrechen, bool MitAlle,
                            TModernMsgDlg*& Dlg);

// Modal message functions; Reserve is accepted and ignored.
int InfoZeigen(const QString& Text, int Reserve = 0);
int MeldungZeigen(const QString& Text, int Reserve = 0, bool MitAbbrechen = false);
int FrageZeigen(const QString& Text, int Reserve = 0, bool MitAbbrechen = false, bool MitAlle = false);
int WiederholenZeigen(const QString& Text, int Reserve = 0);

// Modeless editions: return at once; an open box is reused.
void MeldungZeigenNichtModal(const QString& Text, int Reserve = 0);
void FrageZeigenNichtModal(const QString& Text, int Reserve, TNotifyEvent OnJa, TNotifyEvent OnNein);

// ---------------------------------------------------------------- responder

enum class MessageKind { Info, Meldung, Frage, Wiederholen };

struct MessageRequest {
    MessageKind Kind;
    QString Text;
    bool MitAbbrechen = false;
    bool MitAlle = false;
    // The answer of a box that cannot be shown: 1 for Info and Meldung, 2
    // for Frage and Wiederholen.
    int Fallback = mrOk;
};

// Shows (or answers) a prepared dialog and returns its modal result.
using MessageResponder = std::function<int(TModernMsgDlg& dlg, const MessageRequest& request)>;

// Installs a responder for this copy of the kit; an empty one restores the
// default. Returns the one installed before.
MessageResponder SetMessageResponder(MessageResponder responder);

// The default: the dialog shown modally.
int ShowModalDialog(TModernMsgDlg& dlg, const MessageRequest& request);

// Captions of the visible buttons, left to right.
QStringList VisibleButtonCaptions(const TModernMsgDlg& dlg);

// Answers every modal message from a list, without showing anything, and
// records what was asked. Installed while it lives; when the list is used
// up, each further message gets its fallback answer.
class ScriptedResponder
{
public:
    struct Record {
        MessageKind Kind;
        QString Text;
        QString Caption;
        QStringList Buttons;
        int Answer;
    };

    explicit ScriptedResponder(std::initializer_list<int> answers = {});
    ~ScriptedResponder();
    ScriptedResponder(const ScriptedResponder&) = delete;
    ScriptedResponder& operator=(const ScriptedResponder&) = delete;

    void Answer(int result) { m_answers.push_back(result); }
    const std::vector<Record>& Records() const { return m_records; }

private:
    int respond(TModernMsgDlg& dlg, const MessageRequest& request);

    std::vector<int> m_answers;
    size_t m_next = 0;
    std::vector<Record> m_records;
    MessageResponder m_previous;
};

} // namespace kit
