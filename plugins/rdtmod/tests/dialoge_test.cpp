// The participant and attention dialogs, driven by their widgets offscreen.
#include "fixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>

#include <cstdlib>

namespace rdttest {
namespace {

// Opens the module's dialogs without a user and checks what reaches the module. Each test first
// hands ModalBeantworten a function and then calls dialog, which runs until that function has
// worked the widgets, found by object name, and clicked a button. The result of dialog tells
// confirm from cancel, and the stored values are checked afterwards. SetUp gives every test the
// same start, with participants A, B and C ticked.
constexpr const char* kMaske = "Teilnehmer 1/DSfG-Teilnehmer am Bus";
constexpr const char* kAttention = "Teilnehmer 1/Aufmerksamkeits-Telegramm-Maske";

// Saves a picture of the dialog when the run collects artifacts.
void Bildschirmfoto(QWidget* w, const std::string& Name) {
    const char* ordner = std::getenv("KIVO_ARTIFACT_DIR");
    if (!ordner || !*ordner) return;
    w->grab().save(QString::fromStdString(std::string(ordner) + "/rdtmod_" + Name + ".png"));
}

class RdtDialoge : public RdtTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(laden("rdtmod_403"));
        std::string text = "[RDTMOD_SAP1]\r\nTeilnehmerMaske_Inhalt=7\r\n";
        // Odd kinds get 5, bits 0 and 2 for A and C, and even kinds get 4 for C alone. The mask 7
        // above is A, B and C, so each attention letter belongs to a ticked participant.
        for (int k = 1; k <= 9; ++k) text += "Attention" + std::to_string(k) + "_Inhalt=" + std::to_string(4 + k % 2) + "\r\n";
        lesenAus(text);
    }
    // Reads the raw numbers, because the attention item shows the same request text whatever its
    // masks hold.
    std::string attentions() {
        std::string t;
        for (int k = 1; k <= 9; ++k) t += wert("SAP1.ATTENTIONS" + std::to_string(k)) + " ";
        return t;
    }
};

// C is bit 2, worth 4. Unticking it takes 5 to 1 and 4 to 0 in the attention masks, while the
// participant mask goes from 7 to 11, which is A, B and D. Ticking D adds nothing to the attention
// masks.
TEST_F(RdtDialoge, UntickingAParticipantClearsItsBitInEveryAttentionMask) {
    const std::string vorher = attentions();
    EXPECT_EQ(vorher, "5 4 5 4 5 4 5 4 5 ");
    bool ok = false;
    fwtest::ModalBeantworten([&](QWidget* w) {
        auto* liste = w->findChild<QListWidget*>("cOptEadrs");
        ASSERT_NE(liste, nullptr);
        ASSERT_EQ(liste->count(), 31);
        EXPECT_EQ(liste->item(27)->text().toStdString(), "Ö");
        // Six rows a column, filled top to bottom: every participant is in
        // view, "_" opens the sixth column.
        for (int i = 0; i < 31; ++i)
            EXPECT_TRUE(liste->viewport()->rect().contains(liste->visualItemRect(liste->item(i)))) << i;
        // Item 30 is 5 * 6, so it starts a new column at the height of item 0.
        EXPECT_EQ(liste->visualItemRect(liste->item(30)).top(), liste->visualItemRect(liste->item(0)).top());
        EXPECT_GT(liste->visualItemRect(liste->item(30)).left(), liste->visualItemRect(liste->item(29)).left());
        EXPECT_EQ(liste->visualItemRect(liste->item(5)).left(), liste->visualItemRect(liste->item(0)).left());
        EXPECT_EQ(liste->item(2)->checkState(), Qt::Checked);
        liste->item(2)->setCheckState(Qt::Unchecked);  // C
        liste->item(3)->setCheckState(Qt::Checked);    // D
        Bildschirmfoto(w, "maske");
        // Asked before the click, as click on a disabled button does nothing and would leave the
        // dialog open.
        ok = w->findChild<QPushButton*>("cPbOk")->isEnabled();
        w->findChild<QPushButton*>("cPbOk")->click();
    });
    EXPECT_TRUE(p().dialog(pnr(kMaske)));
    EXPECT_TRUE(ok);
    EXPECT_EQ(inhalt(kMaske), "ABD");
    EXPECT_EQ(attentions(), "1 0 1 0 1 0 1 0 1 ");
}

TEST_F(RdtDialoge, AllButtonsAndCancelInTheMaskDialog) {
    fwtest::ModalBeantworten([&](QWidget* w) {
        w->findChild<QPushButton*>("cPbAlleAn")->click();
        auto* liste = w->findChild<QListWidget*>("cOptEadrs");
        for (int i = 0; i < 31; ++i) EXPECT_EQ(liste->item(i)->checkState(), Qt::Checked);
        w->findChild<QPushButton*>("cPbAlleAus")->click();
        EXPECT_EQ(liste->item(0)->checkState(), Qt::Unchecked);
        // Cancel comes after everything was unticked. Had that state been taken over, the mask
        // would be empty and the attention masks 0.
        w->findChild<QPushButton*>("cPbAbbrechen")->click();
    });
    EXPECT_FALSE(p().dialog(pnr(kMaske)));
    EXPECT_EQ(inhalt(kMaske), "ABC");
    EXPECT_EQ(attentions(), "5 4 5 4 5 4 5 4 5 ");
}

TEST_F(RdtDialoge, AttentionGridShowsTheMaskParticipantsAndWritesTheCells) {
    fwtest::ModalBeantworten([&](QWidget* w) {
        auto* grid = w->findChild<QTableWidget*>("cGrid");
        ASSERT_NE(grid, nullptr);
        // Nine kinds by 31 participants, with the letters and kinds as fixed row and column.
        EXPECT_EQ(grid->columnCount(), 31);
        EXPECT_EQ(grid->rowCount(), 9);
        // Columns outside the mask 7 are hidden, not removed, so the column index stays the bit
        // number.
        for (int j = 0; j < 31; ++j) EXPECT_EQ(grid->isColumnHidden(j), j > 2) << j;
        EXPECT_EQ(grid->verticalHeaderItem(0)->text().toStdString(), "Y: Attention Y");
        EXPECT_EQ(grid->verticalHeaderItem(8)->text().toStdString(), "B: Bus-Alarm");
        EXPECT_EQ(grid->horizontalHeaderItem(2)->text().toStdString(), "C");
        EXPECT_EQ(grid->horizontalHeaderItem(28)->text().toStdString(), "Ü");
        EXPECT_EQ(grid->item(0, 0)->text().toStdString(), "X");
        EXPECT_EQ(grid->item(1, 0)->text().toStdString(), "");
        // Kind I gets participant B; kind Y loses A.
        emit grid->cellDoubleClicked(1, 1);
        // A double click toggles the cell's bit. Row 1 had 4 and gains B, worth 2, giving 6; row 0
        // had 5 and loses A, worth 1, giving 4.
        emit grid->cellDoubleClicked(0, 0);
        Bildschirmfoto(w, "attention");
        w->findChild<QPushButton*>("cPbOk")->click();
    });
    EXPECT_TRUE(p().dialog(pnr(kAttention)));
    EXPECT_EQ(attentions(), "4 6 5 4 5 4 5 4 5 ");
}

// With every participant the columns do not fit: the first one cut off at the
// right fills the rest, so the grid ends flush at its frame.
TEST_F(RdtDialoge, AttentionGridWithAllParticipantsEndsFlush) {
    lesenAus("[RDTMOD_SAP1]\r\nTeilnehmerMaske_Inhalt=2147483647\r\n");
    fwtest::ModalBeantworten([&](QWidget* w) {
        auto* grid = w->findChild<QTableWidget*>("cGrid");
        const int client = grid->viewport()->width();
        // Adds up the columns that end before the right edge. The comparison is strict, so the
        // loop stops at the column that reaches the edge, and that column must end exactly there.
        int summe = 0, j = 0;
        while (j < 31 && summe + grid->columnWidth(j) < client) summe += grid->columnWidth(j++);
        EXPECT_EQ(summe + grid->columnWidth(j), client);
        EXPECT_EQ(grid->columnWidth(0), 22);
        w->findChild<QPushButton*>("cPbAbbrechen")->click();
    });
    EXPECT_FALSE(p().dialog(pnr(kAttention)));
}

TEST_F(RdtDialoge, WithAnEmptyMaskAllColumnsHideAndOkKeepsTheValues) {
    // 2147483653 is bit 31 plus 5. None of its bits has a visible column, and OK still keeps them:
    // the grid drops no bit it does not show. Unticking in the participant dialog is what clears
    // one.
    lesenAus("[RDTMOD_SAP1]\r\nTeilnehmerMaske_Inhalt=0\r\nAttention9_Inhalt=2147483653\r\n");
    fwtest::ModalBeantworten([&](QWidget* w) {
        auto* grid = w->findChild<QTableWidget*>("cGrid");
        for (int j = 0; j < 31; ++j) EXPECT_TRUE(grid->isColumnHidden(j)) << j;
        EXPECT_FALSE(grid->horizontalScrollBar()->isVisible());
        EXPECT_FALSE(grid->verticalScrollBar()->isVisible());
        w->findChild<QPushButton*>("cPbOk")->click();
    });
    EXPECT_TRUE(p().dialog(pnr(kAttention)));
    EXPECT_EQ(attentions(), "5 4 5 4 5 4 5 4 2147483653 ");
}

TEST_F(RdtDialoge, ReadOnlyDialogsShowButCannotConfirm) {
    for (const char* pfad : {kMaske, kAttention}) {
        // Starts as true so that the test fails if the function is not run.
        bool okAktiv = true;
        fwtest::ModalBeantworten([&](QWidget* w) {
            okAktiv = w->findChild<QPushButton*>("cPbOk")->isEnabled();
            w->findChild<QPushButton*>("cPbAbbrechen")->click();
        });
        EXPECT_FALSE(p().dialog(pnr(pfad), true)) << pfad;
        EXPECT_FALSE(okAktiv) << pfad;
    }
    EXPECT_EQ(inhalt(kMaske), "ABC");
    EXPECT_EQ(attentions(), "5 4 5 4 5 4 5 4 5 ");
}

// The PIN dialog with this family's texts and length: different entries and
// letters are refused with the family's messages, the dialog stays open.
TEST_F(RdtDialoge, PinDialogRefusesDifferentEntriesAndLetters) {
    std::string ungleich, buchstaben, titel;
    int laenge = 0;
    fwtest::ModalBeantworten([&](QWidget* w) {
        titel = w->windowTitle().toStdString();
        auto* pin = w->findChild<QLineEdit*>("cPIN");
        auto* kontrolle = w->findChild<QLineEdit*>("cKontrolle");
        auto* ok = w->findChild<QPushButton*>("cPbOk");
        laenge = pin->maxLength();
        pin->setText("1234");
        kontrolle->setText("1243");
        // Each answer is set before the click, because the message opens inside it. The first pair
        // breaks only the rule of equal entries, the second only the rule of digits, so each
        // message has one cause.
        fwtest::MeldungBestaetigen(&ungleich);
        ok->click();
        pin->setText("12a4");
        kontrolle->setText("12a4");
        fwtest::MeldungBestaetigen(&buchstaben);
        ok->click();
        kontrolle->setText("2468");
        pin->setText("2468");
        ok->click();
    });
    EXPECT_TRUE(p().dialog(pnr("DFÜ-Parameter/PIN")));
    EXPECT_EQ(titel, "PIN eingeben");
    EXPECT_EQ(laenge, 16);
    EXPECT_NE(ungleich.find("PIN und Kontroll-PIN sind nicht identisch."), std::string::npos) << ungleich;
    EXPECT_NE(buchstaben.find("PIN darf nur numerische Ziffern enthalten."), std::string::npos) << buchstaben;
    // 2468 reversed is 8642, and 9 minus each digit gives 1357.
    EXPECT_NE(speichern().find("PIN_Inhalt=1357\r\n"), std::string::npos);
}

} // namespace
} // namespace rdttest
