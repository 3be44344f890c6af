/*
 * Checks the message boxes: their layout, captions, keys, results and the ways to answer them
 * without a user. Layout tests call the builders directly and measure the dialog. Result and key
 * tests run the real modal box through a responder that queues an action before the box blocks.
 * Other tests replace the box by a list of answers or an environment variable, and the last ones
 * follow the modeless box through its global pointer. Responder, language, title and that pointer
 * are shared by the whole program, so tests restore or clear them.
 */
#include "FmModernDlg.h"
#include "KitStrings.h"
#include "KitTestApp.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace kit;

namespace {

using Action = std::function<void(TModernMsgDlg&)>;

// Runs a modal message function with the real dialog shown; act runs once
// the dialog is up. A dialog that stays open ends after five seconds with -1.
int mitDialog(const std::function<int()>& zeigen, const Action& act)
{
    // The earlier responder is kept and put back below. The lambda refers to act, which lives as
    // long as this call, so it must not stay installed longer.
    MessageResponder before = SetMessageResponder([&](TModernMsgDlg& dlg, const MessageRequest& req) {
        // Both timers are set before the blocking call, or they would start only after the box has
        // closed. With the dialog as context they lapse if it is destroyed.
        QTimer::singleShot(0, &dlg, [&dlg, &act] { act(dlg); });
        QTimer::singleShot(5000, &dlg, [&dlg] { dlg.done(-1); });
        return ShowModalDialog(dlg, req);
    });
    const int result = zeigen();
    SetMessageResponder(std::move(before));
    return result;
}

// Takes a pointer to member because the dialog does not exist yet when the table of cases is
// built.
Action klick(TModernBitBtn* TModernMsgDlg::*button)
{
    return [button](TModernMsgDlg& d) { QTest::mouseClick(d.*button, Qt::LeftButton); };
}

Action taste(Qt::Key key)
{
    return [key](TModernMsgDlg& d) {
        // Keys go to the widget with the focus, as they would for a user, and to the OK button if
        // there is none.
        QWidget* target = d.focusWidget() ? d.focusWidget() : d.OkBtn;
        QTest::keyClick(target, key);
    };
}

std::vector<int> sichtbareLinks(const TModernMsgDlg& d)
{
    std::vector<int> lefts;
    // Asks isHidden() and not isVisible(): the dialog itself is not shown in the layout test, so
    // isVisible() would be false for all its buttons.
    for (TModernBitBtn* b : {d.OkBtn, d.CancelBtn, d.NoBtn, d.AllBtn})
        if (!b->isHidden())
            lefts.push_back(b->x());
    std::sort(lefts.begin(), lefts.end());
    return lefts;
}

struct LayoutCase {
    const char* name;
    // The builder gets the pointer by reference: null makes it create a dialog, otherwise it fills
    // the one given.
    std::function<bool(TModernMsgDlg*&)> build;
    std::vector<int> lefts;
    QStringList captions;
};

} // namespace

TEST(MessageDialog, ButtonPositionsAndCaptionsAtDesignWidth)
{
    SetLanguage(Language::Deutsch);
    // One to three buttons stand 121 apart around the middle: 201 alone, 140 and 261, or 80, 201
    // and 322. Four stand 125 apart from 12. Asking for All without Cancel gives just the two
    // buttons of the plain question.
    const LayoutCase cases[] = {
        {"message", [](auto*& d) { return MeldungsDialogVorbereiten("t", 0, d, false); }, {201}, {"OK"}},
        {"message+cancel", [](auto*& d) { return MeldungsDialogVorbereiten("t", 0, d, true); },
         {140, 261}, {"OK", "&abbrechen"}},
        {"retry", [](auto*& d) { return WiederholenDialogVorbereiten("t", 0, d); }, {140, 261},
         {"Wiederholen", "&abbrechen"}},
        {"question", [](auto*& d) { return FrageDialogVorbereiten("t", 0, false, false, d); },
         {140, 261}, {"Ja", "Nein"}},
        {"question, all without cancel",
         [](auto*& d) { return FrageDialogVorbereiten("t", 0, false, true, d); }, {140, 261},
         {"Ja", "Nein"}},
        {"question+cancel", [](auto*& d) { return FrageDialogVorbereiten("t", 0, true, false, d); },
         {80, 201, 322}, {"Ja", "Nein", "Abbrechen"}},
        {"question+cancel+all", [](auto*& d) { return FrageDialogVorbereiten("t", 0, true, true, d); },
         {12, 137, 262, 387}, {"Ja", "Nein", "Abbrechen", "Alle"}},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        TModernMsgDlg* raw = nullptr;
        ASSERT_TRUE(c.build(raw));
        // The caller owns what the builder made. A failed build ends the test before this line.
        std::unique_ptr<TModernMsgDlg> d(raw);
        EXPECT_EQ(d->DlgPanel->width(), 515);
        EXPECT_EQ(sichtbareLinks(*d), c.lefts);
        EXPECT_EQ(VisibleButtonCaptions(*d), c.captions);
    }
}

TEST(MessageDialog, BuilderReusesTheDialogItIsGiven)
{
    TModernMsgDlg* d = nullptr;
    ASSERT_TRUE(FrageDialogVorbereiten("erst", 0, true, true, d));
    TModernMsgDlg* first = d;
    // Handlers left from an earlier question must not fire in the next box, so the builder has to
    // clear them.
    d->OnJa = [](QObject*) {};
    d->OnNein = [](QObject*) {};
    ASSERT_TRUE(MeldungsDialogVorbereiten("dann", 0, d, false));
    EXPECT_EQ(d, first);
    EXPECT_FALSE(d->OnJa);
    EXPECT_FALSE(d->OnNein);
    EXPECT_EQ(d->MessageLabel->text(), "dann");
    EXPECT_EQ(VisibleButtonCaptions(*d), QStringList{"OK"});
    // The question had used this same button for its Yes, so the kind must be set back too.
    EXPECT_EQ(d->OkBtn->Kind(), bkOK);
    delete d;
}

TEST(MessageDialog, EnglishEditionTranslatesStringsButNotKindCaptions)
{
    SetLanguage(Language::Englisch);
    TModernMsgDlg* d = nullptr;
    ASSERT_TRUE(FrageDialogVorbereiten("t", 0, true, true, d));
    EXPECT_EQ(VisibleButtonCaptions(*d), (QStringList{"Yes", "No", "Cancel", "All"}));
    ASSERT_TRUE(MeldungsDialogVorbereiten("t", 0, d, true));
    // The message's cancel caption comes from the button kind, which has the same text in every
    // language. The question sets its own, translated captions.
    EXPECT_EQ(VisibleButtonCaptions(*d), (QStringList{"OK", "&abbrechen"}));
    delete d;
    SetLanguage(Language::Deutsch);
}

TEST(MessageDialog, ResultsOfTheButtons)
{
    struct Case {
        const char* name;
        std::function<int()> zeigen;
        Action act;
        int expected;
    };
    // The same OkBtn ends with 1, 6 or 4, depending on the box it serves. The timeout value -1
    // matches no row.
    const Case cases[] = {
        {"info ok", [] { return InfoZeigen("i"); }, klick(&TModernMsgDlg::OkBtn), 1},
        {"message ok", [] { return MeldungZeigen("m", 0, true); }, klick(&TModernMsgDlg::OkBtn), 1},
        {"message cancel", [] { return MeldungZeigen("m", 0, true); }, klick(&TModernMsgDlg::CancelBtn), 2},
        {"question yes", [] { return FrageZeigen("f", 0, true, true); }, klick(&TModernMsgDlg::OkBtn), 6},
        {"question no", [] { return FrageZeigen("f", 0, true, true); }, klick(&TModernMsgDlg::NoBtn), 7},
        {"question cancel", [] { return FrageZeigen("f", 0, true, true); }, klick(&TModernMsgDlg::CancelBtn), 2},
        {"question all", [] { return FrageZeigen("f", 0, true, true); }, klick(&TModernMsgDlg::AllBtn), 8},
        {"retry", [] { return WiederholenZeigen("w"); }, klick(&TModernMsgDlg::OkBtn), 4},
        {"retry cancel", [] { return WiederholenZeigen("w"); }, klick(&TModernMsgDlg::CancelBtn), 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(mitDialog(c.zeigen, c.act), c.expected);
    }
}

TEST(MessageDialog, KeysOfTheQuestionBox)
{
    // Escape goes to the first visible cancel button: No without Cancel.
    EXPECT_EQ(mitDialog([] { return FrageZeigen("f"); }, taste(Qt::Key_Escape)), 7);
    EXPECT_EQ(mitDialog([] { return FrageZeigen("f", 0, true); }, taste(Qt::Key_Escape)), 2);
    EXPECT_EQ(mitDialog([] { return FrageZeigen("f", 0, true, true); }, taste(Qt::Key_Escape)), 2);
    // Return answers with Yes, the default button of the question.
    EXPECT_EQ(mitDialog([] { return FrageZeigen("f"); }, taste(Qt::Key_Return)), 6);
}

TEST(MessageDialog, TabFollowsTheButtonsAsShown)
{
    SetLanguage(Language::Deutsch);
    struct Case {
        const char* name;
        std::function<int()> zeigen;
        std::string folge;
    };
    // Each sequence ends with the caption it began with, which proves that Tab wraps round.
    const Case cases[] = {
        {"question", [] { return FrageZeigen("f"); }, "Ja > Nein > Ja"},
        {"question cancel", [] { return FrageZeigen("f", 0, true); }, "Ja > Nein > Abbrechen > Ja"},
        {"question all", [] { return FrageZeigen("f", 0, true, true); }, "Ja > Nein > Abbrechen > Alle > Ja"},
        {"message cancel", [] { return MeldungZeigen("m", 0, true); }, "OK > &abbrechen > OK"},
        {"retry", [] { return WiederholenZeigen("w"); }, "Wiederholen > &abbrechen > Wiederholen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList folge;
        mitDialog(c.zeigen, [&](TModernMsgDlg& d) {
            d.OkBtn->setFocus();
            // One step more than there are separators: "Ja > Nein > Ja" has two, so three captions
            // are read.
            for (std::size_t i = 0; i <= std::count(c.folge.begin(), c.folge.end(), '>'); ++i) {
                auto* b = qobject_cast<TModernBitBtn*>(d.focusWidget());
                folge << (b ? b->Caption() : QStringLiteral("?"));
                QTest::keyClick(d.focusWidget() ? d.focusWidget() : &d, Qt::Key_Tab);
            }
            // Ends the box by hand; its result is not used here.
            d.done(0);
        });
        EXPECT_EQ(folge.join(QStringLiteral(" > ")).toStdString(), c.folge);
    }
}

TEST(MessageDialog, EscapeWithoutCancelButtonDoesNothing)
{
    bool offenNachEscape = false;
    const int r = mitDialog([] { return MeldungZeigen("m"); }, [&](TModernMsgDlg& d) {
        QTest::keyClick(d.OkBtn, Qt::Key_Escape);
        offenNachEscape = d.isVisible();
        // Ends the box that Escape left open. The result 1 then comes from this click.
        QTest::mouseClick(d.OkBtn, Qt::LeftButton);
    });
    EXPECT_TRUE(offenNachEscape);
    EXPECT_EQ(r, 1);
}

TEST(MessageDialog, ShortTextIsCentredLongTextGrowsTheBox)
{
    TModernMsgDlg* raw = nullptr;
    ASSERT_TRUE(MeldungsDialogVorbereiten("Eine Zeile", 0, raw, false));
    std::unique_ptr<TModernMsgDlg> d(raw);
    // The sizes are read after showing, when the box has been laid out.
    d->show();
    EXPECT_EQ(d->ClientHeight(), 127);
    EXPECT_EQ(d->Bevel1->height(), 85);
    const int h = d->MessageLabel->height();
    EXPECT_GT(h, 0);
    // Centred in the 85 high frame, which starts at 1: a label of 17 would sit at 1 + 68 / 2 = 35.
    EXPECT_EQ(d->MessageLabel->y(), 1 + (85 - h) / 2);
    EXPECT_EQ(d->OkBtn->y(), 90);
    d->hide();

    QStringList zeilen;
    for (int i = 1; i <= 10; ++i)
        zeilen << QStringLiteral("Zeile %1").arg(i);
    // raw still points to the dialog that d owns, and the builder fills it again, so there is no
    // second owner.
    ASSERT_TRUE(MeldungsDialogVorbereiten(zeilen.join('\n'), 0, raw, false));
    d->show();
    const int lh = d->MessageLabel->height();
    // Makes sure the text is tall enough for the growing case; 85 - 12 = 73.
    ASSERT_GE(lh, 85 - 12);
    EXPECT_EQ(d->MessageLabel->y(), 12);
    // The text has 12 above and 12 below, and 42 remain for the button row. A label of 150 gives a
    // client height of 216, the button at 179 and a frame of 174. The short box keeps the same
    // distances: 127 - 37 = 90 and 127 - 42 = 85.
    EXPECT_EQ(d->ClientHeight(), lh + 42 + 24);
    EXPECT_EQ(d->OkBtn->y(), d->ClientHeight() - 37);
    EXPECT_EQ(d->Bevel1->height(), d->ClientHeight() - 42);
    d->hide();

    // The text is a short string: at most 255 characters.
    ASSERT_TRUE(MeldungsDialogVorbereiten(QString(300, 'x'), 0, raw, false));
    EXPECT_EQ(d->MessageLabel->text().size(), 255);
}

TEST(MessageDialog, CaptionIsTheApplicationTitle)
{
    // Holds one answer. The second box below finds the list used up, but is recorded all the same.
    ScriptedResponder antworten{6};
    EXPECT_EQ(FrageZeigen("Weiter?"), 6);
    ASSERT_EQ(antworten.Records().size(), 1u);
    EXPECT_EQ(antworten.Records()[0].Caption, "kit_msgdlg_test");
    SetApplicationTitle("KIVOPARA");
    MeldungZeigen("x");
    EXPECT_EQ(antworten.Records()[1].Caption, "KIVOPARA");
    // The title is global, so the name expected at the start is put back.
    SetApplicationTitle("kit_msgdlg_test");
}

TEST(MessageDialog, ScriptedResponderRecordsAndFallsBack)
{
    ScriptedResponder antworten{7, 8};
    EXPECT_EQ(FrageZeigen("Speichern?", 0, true, true), 7);
    EXPECT_EQ(FrageZeigen("Alle?", 0, true, true), 8);
    // List used up: the answer of a box that cannot be shown.
    EXPECT_EQ(InfoZeigen("i"), 1);
    // The fallback depends on the kind of box, not on its buttons: a message counts as confirmed
    // even with a cancel button, while question and retry count as cancelled.
    EXPECT_EQ(MeldungZeigen("m", 0, true), 1);
    EXPECT_EQ(FrageZeigen("f"), 2);
    EXPECT_EQ(WiederholenZeigen("w"), 2);
    const auto& r = antworten.Records();
    // Boxes answered by the fallback are recorded too: two from the list and four after it.
    ASSERT_EQ(r.size(), 6u);
    EXPECT_EQ(r[0].Kind, MessageKind::Frage);
    EXPECT_EQ(r[0].Text, "Speichern?");
    EXPECT_EQ(r[0].Buttons, (QStringList{"Ja", "Nein", "Abbrechen", "Alle"}));
    EXPECT_EQ(r[3].Kind, MessageKind::Meldung);
    EXPECT_EQ(r[3].Buttons, (QStringList{"OK", "&abbrechen"}));
    EXPECT_EQ(r[5].Buttons, (QStringList{"Wiederholen", "&abbrechen"}));
}

TEST(MessageDialog, NoDialogsModeAnswersWithoutShowing)
{
    // Set while the program runs, so the mode is looked up at the call. It must be unset again, or
    // later tests would get these answers instead of a dialog.
    qputenv("KIVO_NO_DIALOGS", "1");
    EXPECT_EQ(InfoZeigen("i"), 1);
    EXPECT_EQ(MeldungZeigen("m", 0, true), 1);
    EXPECT_EQ(FrageZeigen("f", 0, true, true), 2);
    EXPECT_EQ(WiederholenZeigen("w"), 2);
    qunsetenv("KIVO_NO_DIALOGS");
}

TEST(MessageDialog, ModelessMessageIsReused)
{
    MeldungZeigenNichtModal("erste");
    TModernMsgDlg* box = ModernMsgDlgNichtModal;
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    MeldungZeigenNichtModal("zweite");
    EXPECT_EQ(ModernMsgDlgNichtModal, box);
    EXPECT_EQ(box->MessageLabel->text(), "zweite");
    // Becomes null when the box is destroyed, so the deletion can be seen without touching the
    // dead object.
    QPointer<TModernMsgDlg> watch(box);
    QTest::mouseClick(box->OkBtn, Qt::LeftButton);
    // The global pointer is cleared at once, while the box itself is deleted later. No event loop
    // runs here, so the next line carries out the deferred deletion.
    EXPECT_EQ(ModernMsgDlgNichtModal, nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(watch.isNull());
}

TEST(MessageDialog, ModelessBoxAskedForOverAModalDialogTakesTheInput)
{
    QDialog aussen;
    QStringList gesehen;
    bool liegenGeblieben = false;
    int ja = 0, nein = 0;
    // Answers the next box that takes the input with a key.
    auto antworten = [&](int taste) {
        // The key is copied because the timer fires after this call has returned; the list is
        // taken by reference.
        QTimer::singleShot(50, [&gesehen, taste] {
            // Finds the box only if it is itself the active modal widget, which is what the test
            // wants to prove.
            if (auto* box = qobject_cast<TModernMsgDlg*>(QApplication::activeModalWidget())) {
                gesehen << box->MessageLabel->text();
                QTest::keyClick(box, static_cast<Qt::Key>(taste));
            }
        });
    };
    // Runs inside the outer dialog's event loop, so that dialog is modal when the boxes are asked
    // for.
    QTimer::singleShot(0, &aussen, [&] {
        antworten(Qt::Key_Return);
        MeldungZeigenNichtModal("Name leer");
        // Read straight after the call: a null pointer means the box was already answered and gone
        // when the call returned.
        liegenGeblieben = ModernMsgDlgNichtModal != nullptr;
        antworten(Qt::Key_Escape);
        FrageZeigenNichtModal("Weiter?", 0, [&](QObject*) { ++ja; }, [&](QObject*) { ++nein; });
        liegenGeblieben = liegenGeblieben || ModernMsgDlgNichtModal != nullptr;
        aussen.accept();
    });
    aussen.exec();
    // Clears a box that did stay open, so it cannot disturb the next test; deleting null does
    // nothing.
    delete ModernMsgDlgNichtModal;
    EXPECT_EQ(gesehen, (QStringList{"Name leer", "Weiter?"}));
    EXPECT_FALSE(liegenGeblieben);
    EXPECT_EQ(ja, 0);
    // Escape on a question without a cancel button counts as No, so that handler runs.
    EXPECT_EQ(nein, 1);
}

TEST(MessageDialog, ModelessQuestionCallsOnlyTheAnsweredHandler)
{
    int ja = 0, nein = 0;
    // Makes a handler for the counter it is given. The reference stays valid because both counters
    // outlive the boxes.
    auto zaehle = [](int& n) { return [&n](QObject*) { ++n; }; };

    FrageZeigenNichtModal("f", 0, zaehle(ja), zaehle(nein));
    ASSERT_NE(ModernMsgDlgNichtModal, nullptr);
    QTest::mouseClick(ModernMsgDlgNichtModal->NoBtn, Qt::LeftButton);
    EXPECT_EQ(ja, 0);
    EXPECT_EQ(nein, 1);
    EXPECT_EQ(ModernMsgDlgNichtModal, nullptr);

    FrageZeigenNichtModal("f", 0, zaehle(ja), zaehle(nein));
    QTest::keyClick(ModernMsgDlgNichtModal->OkBtn, Qt::Key_Escape); // through No
    EXPECT_EQ(nein, 2);

    FrageZeigenNichtModal("f", 0, zaehle(ja), zaehle(nein));
    QTest::mouseClick(ModernMsgDlgNichtModal->OkBtn, Qt::LeftButton);
    EXPECT_EQ(ja, 1);

    // Both handlers may be empty: the box still closes, and the sum stays at one Yes and two No.
    FrageZeigenNichtModal("f", 0, nullptr, nullptr);
    QTest::mouseClick(ModernMsgDlgNichtModal->NoBtn, Qt::LeftButton);
    EXPECT_EQ(ModernMsgDlgNichtModal, nullptr);
    EXPECT_EQ(ja + nein, 3);
    // Deletes the closed boxes now, before the test ends.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
