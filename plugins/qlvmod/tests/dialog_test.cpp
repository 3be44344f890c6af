// The analysis dialog in process: its checks as one table of cases, the Rest
// buttons, and a screenshot.
#include "plugins/qlvmod/edition_tabellen.h"
#include "plugins/qlvmod/fdlg_analyse.h"
#include "qlvmod/strings.h"
#include "plugins/qlvmod/u_qlv_ctr.h"
#include "platform/decimal.h"

#include "ModernButtons.h"
#include "NewCtrls.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

namespace {

using qlvmod::TFmAnalyse;

class Analysedialog : public ::testing::Test {
protected:
    // The module is made before the form, whose constructor reads its captions. The separator is
    // process-wide, so it is set for each test anew.
    void SetUp() override {
        platform::setDecimalSeparator(',');
        const qlvmod::TQlvEdition& e = *qlvmod::Familie().NachDeliverable("qlvmod_301");
        modul_ = qlvmod::ModulErzeugen("qlvmod_301", {qlvmod::StringsDeutsch, qlvmod::StringsDeutschAnzahl});
        form_ = std::make_unique<TFmAnalyse>(e.RestText);
        qlvmod::SignaltonSetzen([this] { ++signaltoene_; });
    }
    void TearDown() override {
        // The hook captures this fixture and must be gone before the fixture is. The form is then
        // destroyed before the module, the reverse of the order in SetUp.
        qlvmod::SignaltonSetzen({});
        form_.reset();
        modul_.reset();
        platform::setDecimalSeparator(',');
    }
    // Component texts by index; the rest stay empty.
    void fuellen(const std::string& flasche, const std::string& zert, std::vector<std::string> komp) {
        form_->Flasche->setText(QString::fromStdString(flasche));
        form_->Zertifikat->setText(QString::fromStdString(zert));
        // Padding with empty strings clears what an earlier case left in the later components.
        komp.resize(qlvmod::AnzahlKomponenten);
        for (int i = 0; i < qlvmod::AnzahlKomponenten; ++i)
            form_->Komp[static_cast<std::size_t>(i)]->setText(QString::fromStdString(komp[static_cast<std::size_t>(i)]));
        // Texts equal to the old ones send no signal, and neither does a changed NurLesen, so the
        // check is called directly.
        form_->KompChange();
    }
    // The component indexes shown in red, read back from the same palette role that KompChange
    // sets. The sum is a label and uses WindowText instead.
    std::set<int> rote() const {
        std::set<int> r;
        for (int i = 0; i < qlvmod::AnzahlKomponenten; ++i)
            if (form_->Komp[static_cast<std::size_t>(i)]->palette().color(QPalette::Text) == QColor(Qt::red)) r.insert(i);
        return r;
    }
    bool summeRot() const { return form_->Summe->palette().color(QPalette::WindowText) == QColor(Qt::red); }

    std::unique_ptr<fw::TModul> modul_;
    std::unique_ptr<TFmAnalyse> form_;
    int signaltoene_ = 0;
};

// One row of the check table. Rot holds component indexes, so 0 is CH4 and 2 is CO2, whatever
// their place on the screen.
struct Fall {
    const char* Was;
    std::string Flasche, Zertifikat;
    std::vector<std::string> Komp;  // CH4, N2, CO2, C2H6, ...
    bool NurLesen;
    bool Ok;
    std::set<int> Rot;
    bool SummeRot;
};

TEST_F(Analysedialog, ChecksEveryComponentTheSumAndTheTexts) {
    // Most rows add up to 100 so that a single rule decides. The first has 74.99999999995 + 24.9 +
    // 0.05 + 0.05000000005 = 100 with CH4 within its tolerance. With N2 at 25 the CO2 text is
    // empty, reads 0 and is red as well. In the last row 25.95 and -1 are both red while the sum
    // stays at 100.
    const Fall faelle[] = {
        {"bounds just passed", "F1", "Z1", {"74.99999999995", "24.9", "0.05", "0.05000000005"}, false, true, {}, false},
        {"N2 at 25 is red", "F1", "Z1", {"75", "25"}, false, false, {1, 2}, false},
        {"sum 100.0000000005 passes", "F1", "Z1", {"75.0000000005", "24.95", "0.05"}, false, true, {}, false},
        {"sum 100.000000002 fails", "F1", "Z1", {"75.000000002", "24.95", "0.05"}, false, false, {}, true},
        {"CH4 below its bound", "F1", "Z1", {"74.9999999998", "24.9500000002", "0.05"}, false, false, {0}, false},
        {"empty bottle number", "", "Z1", {"75", "24.95", "0.05"}, false, false, {}, false},
        {"empty certificate", "F1", "", {"75", "24.95", "0.05"}, false, false, {}, false},
        {"read-only never enables OK", "F1", "Z1", {"75", "24.95", "0.05"}, true, false, {}, false},
        {"comma and point alike", "F1", "Z1", {"75,5", "24.45", "0,05"}, false, true, {}, false},
        {"junk reads 0: fine for N2", "F1", "Z1", {"75", "abc", "0.05", "24.95"}, false, true, {}, false},
        {"junk reads 0: red for CH4 and CO2", "F1", "Z1", {"x", "20", "y", "24.95"}, false, false, {0, 2}, true},
        {"negative is red", "F1", "Z1", {"75", "25.95", "0.05", "-1"}, false, false, {1, 3}, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.Was);
        // Set before fuellen, whose closing KompChange reads it.
        form_->NurLesen = f.NurLesen;
        fuellen(f.Flasche, f.Zertifikat, f.Komp);
        EXPECT_EQ(form_->OK->isEnabled(), f.Ok);
        EXPECT_EQ(rote(), f.Rot);
        EXPECT_EQ(summeRot(), f.SummeRot);
    }
}

// The inputs mix both signs and are read alike under either setting; only the shown sum follows
// the separator. 75.25 + 24.7 + 0.05 shows as "100" without decimals, 75.5 + 24.45 as 99,95 or
// 99.95.
TEST_F(Analysedialog, TheSumIsShownWithTheProcessSeparatorInBothSettings) {
    for (char sep : {',', '.'}) {
        platform::setDecimalSeparator(sep);
        fuellen("F", "Z", {"75,25", "24.7", "0.05"});
        EXPECT_EQ(form_->Summe->text().toStdString(), std::string("100")) << sep;
        fuellen("F", "Z", {"75,5", "24.45"});
        EXPECT_EQ(form_->Summe->text().toStdString(), std::string("99") + sep + "95") << sep;
    }
}

TEST_F(Analysedialog, RestFillsTheRemainderOrBeepsAndChangesNothing) {
    // The others hold 1.2 + 2 = 3.2, so Rest gives 96.8. CO2 is filled here because an empty one
    // would keep OK disabled.
    fuellen("F", "Z", {"", "1.2", "2"});
    form_->Rest[0]->Click();
    EXPECT_EQ(form_->Komp[0]->text().toStdString(), "96,8");
    EXPECT_EQ(signaltoene_, 0);
    EXPECT_TRUE(form_->OK->isEnabled());

    // N2 and CO2 alone make 100.5, which leaves no share for CH4: one beep, and the 80 stays.
    fuellen("F", "Z", {"80", "50", "50.5"});
    form_->Rest[0]->Click();
    EXPECT_EQ(signaltoene_, 1);
    EXPECT_EQ(form_->Komp[0]->text().toStdString(), "80");
    // Rest on a middle row takes what the others leave.
    fuellen("F", "Z", {"90", "", "0,5"});
    // 90 + 0.5 leaves 9.5, although CH4 and CO2 lie on either side of the pressed row in index
    // order.
    form_->Rest[1]->Click();
    EXPECT_EQ(form_->Komp[1]->text().toStdString(), "9,5");
}

TEST_F(Analysedialog, Screenshot) {
    fuellen("4711", "PTB 12/34", {"96,8", "1,2", "2"});
    form_->show();
    // Lets the pending show and layout events run before the picture is grabbed.
    QApplication::processEvents();
    const char* env = std::getenv("KIVO_ARTIFACT_DIR");
    // An unset or empty variable falls back to the directory fixed at build time.
    const std::filesystem::path ordner = env && *env ? env : KIVO_ARTEFAKTE;
    std::filesystem::create_directories(ordner);
    EXPECT_TRUE(form_->grab().save(QString::fromStdString((ordner / "qlvmod_analyse.png").string())));
}

// The 2.0.1 line takes the Rest caption from another string and reads "Abbruch".
TEST(AnalysedialogAlt, CaptionsComeFromTheEditionsStrings) {
    // Made without the fixture, which is tied to qlvmod_301: both the module's strings and
    // RestText must come from the same edition.
    const qlvmod::TQlvEdition& e = *qlvmod::Familie().NachDeliverable("qlvmod_201");
    auto modul = qlvmod::ModulErzeugen("qlvmod_201", {qlvmod::StringsDeutsch, qlvmod::StringsDeutschAnzahl});
    // The module stays alive in this scope while the form reads its captions.
    TFmAnalyse form(e.RestText);
    EXPECT_EQ(form.Rest[0]->Caption().toStdString(), "Rest");
    EXPECT_EQ(form.Abbrechen->text().toStdString(), "Abbruch");
    EXPECT_EQ(form.OK->text().toStdString(), "Ok");
    EXPECT_EQ(form.Analysebox->title().toStdString(), "Gasanalyse");
}

} // namespace
