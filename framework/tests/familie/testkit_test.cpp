// The test kit itself: answers for modal windows give up after their deadline
// and can be disarmed; each test has a temporary folder of its own.
#include "framework/testing/modal.h"
#include "framework/testing/tempordner.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace {

void warten(int ms) {
    QElapsedTimer uhr;
    uhr.start();
    while (uhr.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 10);
}

TEST(TestKit, AnAnswerWhoseWindowNeverOpensFailsAfterItsDeadline) {
    EXPECT_NONFATAL_FAILURE(
        {
            fwtest::ModalBeantworten([](QWidget*) {}, 50);
            warten(200);
        },
        "no modal window opened within 50 ms");
    EXPECT_EQ(fwtest::OffeneAntworten(), 0);
}

TEST(TestKit, AnArmedAnswerCanBeDisarmed) {
    fwtest::MeldungBestaetigen();
    fwtest::MeldungBestaetigen();
    EXPECT_EQ(fwtest::OffeneAntworten(), 2);
    EXPECT_EQ(fwtest::AntwortenZuruecksetzen(), 2);
    EXPECT_EQ(fwtest::OffeneAntworten(), 0);
}

TEST(TestKit, AMessageBoxIsAnsweredWithItsText) {
    std::string text;
    fwtest::MeldungBestaetigen(&text);
    QMessageBox box(QMessageBox::Information, "Probe", "Gespeichert", QMessageBox::Ok);
    box.exec();
    EXPECT_NE(text.find("Gespeichert"), std::string::npos);
    EXPECT_EQ(fwtest::OffeneAntworten(), 0);
}

std::string vorigerOrdner;

TEST(TestKit, ATestWritesInAFolderOfItsOwn) {
    vorigerOrdner = fwtest::TempOrdner();
    fwtest::DateiSchreiben(fwtest::TempDatei("a.txt"), "x");
    EXPECT_EQ(fwtest::DateiText(vorigerOrdner + "/a.txt"), "x");
}

TEST(TestKit, TheFolderOfTheTestBeforeIsGone) {
    // Runs after the test above in the same process (declaration order).
    if (vorigerOrdner.empty()) GTEST_SKIP() << "run alone";
    EXPECT_FALSE(std::filesystem::exists(vorigerOrdner));
    EXPECT_NE(fwtest::TempOrdner(), vorigerOrdner);
}

} // namespace
