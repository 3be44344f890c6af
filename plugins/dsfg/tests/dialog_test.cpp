// The trigger dialog offscreen: what it shows, what it stores, and the entries
// it refuses.
#include "dsfg_test.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMouseEvent>

namespace {

using namespace dsfgtest;

// A query telegram made without a name gets a numbered caption, so the first one is found as
// "Abfrage 1".
const std::string kG = kAbfragen + "/Abfrage 1/";

QWidget* knopf(QWidget* w, const char* name) { return w->findChild<QWidget*>(name); }

// Clicks the named child as a user would. A failed ASSERT leaves only this helper, not the test
// that called it.
void klicken(QWidget* w, const char* name) {
    QWidget* k = knopf(w, name);
    ASSERT_NE(k, nullptr) << name;
    if (auto* b = qobject_cast<QAbstractButton*>(k)) b->click();
    else {
        // The kit's speed buttons react to the mouse.
        const QPointF mitte(k->width() / 2.0, k->height() / 2.0);
        for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            // The last button argument is the set of buttons held after the event, so it is the
            // left button for the press and none for the release.
            QMouseEvent e(t, mitte, k->mapToGlobal(mitte), Qt::LeftButton,
                          t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(k, &e);
        }
    }
}

TEST(DSfGTriggerDialog, LettersAndCycleAreStored) {
    TPlugin p("dsfg_200");
    ASSERT_TRUE(neu(p, kAbfragen));
    // The answer is set up before p.dialog, since that call returns only once the dialog has
    // closed. The lambda runs while the dialog is open.
    fwtest::ModalBeantworten([](QWidget* w) {
        klicken(w, "cOptAttention");
        for (const char* b : {"optAttentionY", "optAttentionW", "optAttentionB"}) klicken(w, b);
        klicken(w, "cPbOk");
    });
    ASSERT_TRUE(p.dialog(P(p, kG + "auslösen")));
    // Y is bit 0, W bit 3 and B bit 8, so the stored mask is 1 + 8 + 256 = 265.
    EXPECT_EQ(p.inhalt(P(p, kG + "Attention-Maske")), "265");
    EXPECT_EQ(p.inhalt(P(p, kG + "Zyklus")), "0 Sek.");
    EXPECT_EQ(p.inhalt(P(p, kG + "auslösen")), "bei Attentions Y,W,B");

    // Starts as true, so the later EXPECT_FALSE holds only if the lambda ran and saw the cycle
    // panel hidden.
    bool zyklusGezeigt = true;
    fwtest::ModalBeantworten([&](QWidget* w) {
        // Has to be read before the click on cOptZyklus, which makes this panel visible.
        zyklusGezeigt = knopf(w, "PanelZyklus")->isVisible();
        klicken(w, "cOptZyklus");
        w->findChild<QLineEdit*>("cSekunden")->setText("30");
        klicken(w, "cPbOk");
    });
    ASSERT_TRUE(p.dialog(P(p, kG + "auslösen")));
    EXPECT_FALSE(zyklusGezeigt);
    // The two triggers exclude each other in the stored data too: storing 30 seconds takes the
    // mask from 265 back to 0.
    EXPECT_EQ(p.inhalt(P(p, kG + "Attention-Maske")), "0");
    EXPECT_EQ(p.inhalt(P(p, kG + "Zyklus")), "30 Sek.");
    EXPECT_EQ(p.inhalt(P(p, kG + "auslösen")), "alle 30 Sekunden");

    // Opened again: the cycle panel with its seconds, no letter pressed.
    QString sekunden;
    bool attentionGezeigt = true;
    fwtest::ModalBeantworten([&](QWidget* w) {
        sekunden = w->findChild<QLineEdit*>("cSekunden")->text();
        attentionGezeigt = knopf(w, "PanelAttention")->isVisible();
        klicken(w, "cPbAbbrechen");
    });
    // Cancelling makes p.dialog return false; the values seen in the dialog were copied out before
    // it closed.
    EXPECT_FALSE(p.dialog(P(p, kG + "auslösen")));
    EXPECT_EQ(sekunden, "30");
    EXPECT_FALSE(attentionGezeigt);
}

// Refused entries keep the dialog open with their message; nothing is stored.
TEST(DSfGTriggerDialog, RefusedEntriesKeepTheDialogOpen) {
    TPlugin p("dsfg_200");
    ASSERT_TRUE(neu(p, kAbfragen));
    // The stored cycle of 60 opens the dialog on the cycle option, so the cases with seconds need
    // no click on it. It is also the value that must still be there after each refusal.
    p.setInhalt(P(p, kG + "Zyklus"), "60");
    struct {
        const char* sekunden;  // null: attention without a letter
        const char* meldung;
    } const kFaelle[] = {
        {"0", "Abstand muss größer als 0 Sekunden sein!"},
        {"-5", "Abstand muss größer als 0 Sekunden sein!"},
        {"zehn", "Abstand muss größer als 0 Sekunden sein!"},
        {"65536", "Abstand darf höchstens 65535 Sekunden sein!"},
        {nullptr, "Sie müssen mind. ein Attention-Telegramm auswählen!"},
    };
    for (const auto& f : kFaelle) {
        std::string meldung;
        bool offen = false;
        fwtest::ModalBeantworten([&](QWidget* w) {
            if (f.sekunden) w->findChild<QLineEdit*>("cSekunden")->setText(f.sekunden);
            else klicken(w, "cOptAttention");
            // The message opens inside the OK click, so its answer must be waiting before that
            // click.
            fwtest::MeldungBestaetigen(&meldung);
            klicken(w, "cPbOk");
            offen = w->isVisible();
            // The refused dialog is still open, and without this cancel p.dialog would not return.
            klicken(w, "cPbAbbrechen");
        });
        EXPECT_FALSE(p.dialog(P(p, kG + "auslösen")));
        EXPECT_NE(meldung.find(f.meldung), std::string::npos) << meldung;
        EXPECT_TRUE(offen);
        EXPECT_EQ(p.inhalt(P(p, kG + "auslösen")), "alle 60 Sekunden");
    }
    // The largest cycle is taken; read-only leaves OK disabled.
    fwtest::ModalBeantworten([](QWidget* w) {
        // 65535 is the largest value of a 16-bit item, one below the refused 65536.
        w->findChild<QLineEdit*>("cSekunden")->setText("65535");
        klicken(w, "cPbOk");
    });
    EXPECT_TRUE(p.dialog(P(p, kG + "auslösen")));
    EXPECT_EQ(p.inhalt(P(p, kG + "auslösen")), "alle 65535 Sekunden");
    bool okAktiv = true;
    fwtest::ModalBeantworten([&](QWidget* w) {
        okAktiv = knopf(w, "cPbOk")->isEnabled();
        klicken(w, "cPbAbbrechen");
    });
    // The second argument opens the dialog read-only; cancel still works there and ends it.
    EXPECT_FALSE(p.dialog(P(p, kG + "auslösen"), true));
    EXPECT_FALSE(okAktiv);
}

// The two oldest editions keep one attention letter at most.
TEST(DSfGTriggerDialog, OlderEditionsTakeOneLetter) {
    for (const char* name : {"dsfg", "dsfg_102_e"}) {
        TPlugin p(name);
        // Collections and entries are reached by place here, because the captions are German in
        // one edition and English in the other.
        ASSERT_TRUE(neu(p, p.modulPListe().at(1)));
        const int trigger = p.blockPListe(p.blockPListe(p.modulPListe().at(1)).at(0)).at(3);
        fwtest::ModalBeantworten([&](QWidget* w) {
            klicken(w, "cOptAttention");
            // In these editions the letters form one group, so pressing W releases Y and the mask
            // becomes 1 << 3 = 8.
            for (const char* b : {"optAttentionY", "optAttentionW"}) klicken(w, b);
            klicken(w, "cPbOk");
        });
        ASSERT_TRUE(p.dialog(trigger)) << name;
        EXPECT_EQ(p.inhaltVonName("GRUPPE1.ATT_MASKE"), "8") << name;  // W alone
        EXPECT_EQ(p.inhalt(trigger), name == std::string("dsfg") ? "bei Attentions W" : "on attention telegrams W");
    }
}

} // namespace
