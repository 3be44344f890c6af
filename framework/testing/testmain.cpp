// The main of the plug-in tests: one Qt application for the process (headless
// unless a platform is chosen) and the kit's watch over every test.
#include "framework/testing/modal.h"
#include "framework/testing/tempordner.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// At the end of each test: an answer for a modal window that never opened
// fails the test and is disarmed; the test's temporary folder is removed.
class TModalWaechter : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override {
        if (const int n = fwtest::AntwortenZuruecksetzen())
            ADD_FAILURE() << n << " answer(s) for modal windows armed but never used";
        fwtest::TempOrdnerEntfernen();
    }
};

} // namespace

int main(int argc, char** argv) {
    // Headless also where CTest lists the tests, which runs without the
    // tests' environment.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::testing::InitGoogleTest(&argc, argv);
    // Listing needs no application (and so leaves no runtime folder behind).
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    QApplication app(argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new TModalWaechter);
    return RUN_ALL_TESTS();
}
