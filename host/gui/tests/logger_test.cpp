/*
 * Checks the logger's line limits, line formats, log files and attached view from outside, through
 * its settings file, a replaceable clock and prepared answers to its message boxes. A test writes
 * the settings first, because the logger reads them while it is being built, then creates it with
 * Neu() and queues answers before a step that will ask about the log file. The questions gather in
 * the fixture until Fragen() takes them. Destroying a logger whose file is still open asks once
 * more, so that answer must be queued beforehand too.
 */
#include "GuiTestUmgebung.h"

#include "host/comm/uLogger.h"
#include "host/core/TEinstellungen.h"
#include "platform/inifile.h"

#include <ctime>
#include <filesystem>
#include <algorithm>
#include <memory>
#include <regex>

using namespace host;
namespace fs = std::filesystem;

namespace {

class HostGuiLogger : public guitest::FensterTest {
protected:
    // Writes section TL-KIVO (and Telvaro/TempDir) of the user settings.
    void Einstellungen(std::initializer_list<std::pair<const char*, std::string>> werte,
                       const std::string& tempDir = {}) {
        platform::IniFile ini(EinstellungenDatei());
        for (const auto& [k, v] : werte) ini.writeString("TL-KIVO", k, v);
        // Written even when empty, so that a folder set by an earlier call does not stay in force.
        ini.writeString("Telvaro", "TempDir", tempDir);
        ini.updateFile();
    }
    std::unique_ptr<TLogger> Neu() {
        // The section name matches the one Einstellungen() writes, and the two "xxx" come back in
        // file names such as xxx_20261216.xxx.
        return std::make_unique<TLogger>("TL-KIVO", false, "xxx", "xxx");
    }
    // Builds a moment in local time. std::tm counts years from 1900 and months from 0, so December
    // 2026 becomes 126 and 11; tm_isdst = -1 leaves it to mktime to work out daylight saving.
    static TLogger::Uhrzeit Tag(int jahr, int monat, int tag, int stunde, int minute) {
        std::tm t{};
        t.tm_year = jahr - 1900;
        t.tm_mon = monat - 1;
        t.tm_mday = tag;
        t.tm_hour = stunde;
        t.tm_min = minute;
        t.tm_isdst = -1;
        return std::chrono::system_clock::from_time_t(std::mktime(&t));
    }
    static std::vector<std::string> Dateien(const std::string& dir) {
        std::vector<std::string> n;
        for (const auto& e : fs::directory_iterator(dir)) n.push_back(e.path().filename().string());
        // A directory is listed in no particular order; sorting lets the tests compare with a
        // fixed list.
        std::sort(n.begin(), n.end());
        return n;
    }
    // The messages since the last call, answered from the list given.
    std::vector<host::MeldungsAnfrage> Fragen() {
        auto m = std::move(meldungen_);
        // A moved-from vector has no guaranteed content, so it is emptied explicitly before new
        // questions arrive.
        meldungen_.clear();
        return m;
    }
    // Replaces whatever answers were left over, so one call must name the answers for all
    // questions up to the next call, in the order they will be asked.
    void Antworten(std::initializer_list<int> a) { antworten_.assign(a.begin(), a.end()); }
};

TEST_F(HostGuiLogger, KeepsOneLineMoreThanTheLimitOfItsScope) {
    struct Fall { int umfang; std::size_t gehalten; };
    // The limits are 200, 400 and 600 lines, and one more is kept. A stored scope of 7 is unknown
    // and falls back to the limit of scope 2.
    for (const Fall f : {Fall{1, 201}, Fall{2, 401}, Fall{3, 601}, Fall{7, 401}}) {
        Einstellungen({{"Debug", "1"}, {"ProtokollUmfang", std::to_string(f.umfang)}});
        auto log = Neu();
        for (int i = 0; i < 1000; ++i) log->DebugZeile("Zeile " + std::to_string(i));
        EXPECT_EQ(log->Zeilen.size(), f.gehalten) << "scope " << f.umfang;
        EXPECT_NE(log->Zeilen.back().find("Zeile 999"), std::string::npos);
        // With 201 lines kept out of 1000, the oldest survivor is number 799: the lines drop off
        // at the front.
        EXPECT_NE(log->Zeilen.front().find("Zeile " + std::to_string(1000 - f.gehalten)),
                  std::string::npos);
    }
}

TEST_F(HostGuiLogger, ScopeChangesWriteTheirLineAndLoweringTheLimitShrinksNothingAtOnce) {
    Einstellungen({{"Debug", "1"}, {"ProtokollUmfang", "3"}});
    auto log = Neu();
    for (int i = 0; i < 700; ++i) log->DebugZeile("x");
    ASSERT_EQ(log->Zeilen.size(), 601u);
    log->SetProtokollUmfang(3);  // unchanged: no line
    EXPECT_TRUE(log->Zeilen.back().ends_with("\tx"));
    log->SetProtokollUmfang(1);
    // The limit is now 200, yet the count stays at 601: the scope line came in and a single old
    // line went out. Excess lines are not cleared in bulk.
    EXPECT_EQ(log->Zeilen.size(), 601u);
    EXPECT_TRUE(std::regex_match(log->Zeilen.back(),
                                 std::regex(R"(\d\d:\d\d:\d\d\tProtokollumfang minimal)")))
        << log->Zeilen.back();
    log->DebugZeile("y");
    EXPECT_EQ(log->Zeilen.size(), 601u);
    log->SetProtokollUmfang(3);
    EXPECT_TRUE(log->Zeilen.back().ends_with("\tProtokollumfang komplett"));
    // Unlike an unknown scope found in the settings, one set later does not fall back to 400 but
    // leaves the 600 of scope 3.
    log->SetProtokollUmfang(9);  // stored, limit and lines untouched
    EXPECT_EQ(log->ProtokollUmfang, 9);
    EXPECT_EQ(log->AnzZeilen, 600);
    EXPECT_TRUE(log->Zeilen.back().ends_with("\tProtokollumfang komplett"));
}

TEST_F(HostGuiLogger, DebugLinesOnlyWithTheDebugKeyAndInTheirFormat) {
    Einstellungen({});
    {
        auto log = Neu();
        Logger = log.get();
        ProtokollDebug("Start TL-Kivo");
        EXPECT_TRUE(log->Zeilen.empty());
        // The global pointer does not own the logger, so it is reset before the block destroys the
        // object.
        Logger = nullptr;
    }
    ProtokollDebug("no logger: nothing happens");
    Einstellungen({{"Debug", "1"}});
    auto log = Neu();
    Logger = log.get();
    ProtokollDebug(std::string(300, 'a'));
    ASSERT_EQ(log->Zeilen.size(), 1u);
    EXPECT_TRUE(std::regex_match(log->Zeilen[0], std::regex(R"(\t\d\d:\d\d\.\d{3}\ta+)")));
    // The two tabs and the nine characters of the time take 11 places, so 244 of the 300 letters
    // remain.
    EXPECT_EQ(log->Zeilen[0].size(), 255u);  // lines are cut to 255 characters
    Logger = nullptr;
}

TEST_F(HostGuiLogger, DailyFileIsNamedByTheDateAndChangesAtMidnightAfterTheQuestion) {
    const std::string dir = Pfad("telvaro");
    fs::create_directories(dir);
    Einstellungen({{"AbspaltenTag", "1"}}, dir);
    auto log = Neu();
    auto jetzt = Tag(2026, 12, 16, 23, 59);
    // The clock captures jetzt by reference: assigning to jetzt later moves the logger's time.
    log->Uhr = [&] { return jetzt; };
    log->DateiSetzen(true);
    log->Meldung("vor Mitternacht");
    EXPECT_TRUE(Fragen().empty());
    EXPECT_EQ(log->DateiName, dir + "/xxx_20261216.xxx");
    EXPECT_EQ(log->TagesDateiname(jetzt), "xxx_20261216.xxx");

    jetzt = Tag(2026, 12, 17, 0, 1);
    Antworten({mrCancel});  // Cancel: the old day's file stays in use
    log->Meldung("nach Mitternacht");
    auto f = Fragen();
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0].Text, "Wollen Sie die Protokolldatei " + dir + "/xxx_20261216.xxx löschen?");
    EXPECT_TRUE(f[0].MitAbbrechen);
    EXPECT_EQ(log->DateiName, dir + "/xxx_20261216.xxx");
    log->SetProtokollUmfang(1);  // same day as the last entry now: no question
    jetzt = Tag(2026, 12, 18, 0, 5);
    Antworten({mrNo});  // No: keep the file, start the new day's
    log->Meldung("neuer Tag");
    // One question since the last Fragen(), the one for the 18th. The scope change on the 17th
    // asked nothing, because the day is compared with that of the last entry and not with the date
    // in the file name.
    EXPECT_EQ(Fragen().size(), 1u);
    EXPECT_EQ(log->DateiName, dir + "/xxx_20261218.xxx");
    EXPECT_EQ(Dateien(dir), (std::vector<std::string>{"xxx_20261216.xxx", "xxx_20261218.xxx"}));
    const std::string alt = Lesen(dir + "/xxx_20261216.xxx");
    EXPECT_NE(alt.find("vor Mitternacht\r\n"), std::string::npos);
    EXPECT_NE(alt.find("nach Mitternacht\r\n"), std::string::npos);
    EXPECT_NE(alt.find("Protokollumfang minimal\r\n"), std::string::npos);
    EXPECT_NE(Lesen(log->DateiName).find("neuer Tag"), std::string::npos);

    // Reopening the same day appends.
    Antworten({mrNo});
    // Switching off asks as well and uses up the No; the file has to survive here to be reopened.
    log->DateiSetzen(false);
    log->DateiSetzen(true);
    log->Meldung("wieder da");
    Fragen();
    EXPECT_NE(Lesen(dir + "/xxx_20261218.xxx").find("neuer Tag"), std::string::npos);
    // At the end only Yes and No are offered; Yes deletes the file.
    Antworten({mrYes});
    log.reset();
    f = Fragen();
    ASSERT_EQ(f.size(), 1u);
    EXPECT_FALSE(f[0].MitAbbrechen);
    EXPECT_EQ(Dateien(dir), (std::vector<std::string>{"xxx_20261216.xxx"}));
    const platform::IniFile ini(EinstellungenDatei());
    // The file itself is gone by now, but the stored switch still says on.
    EXPECT_EQ(ini.readString("TL-KIVO", "ProtokollSpeichern"), "1");  // the state when written
    EXPECT_EQ(ini.readString("TL-KIVO", "ProtokollUmfang"), "1");
}

TEST_F(HostGuiLogger, UniqueFilePerSwitchingOnAndEmptyTempDirMeansTheSystemTempFolder) {
    Einstellungen({});
    auto log = Neu();
    // One answer for each of the two times the file is switched off below.
    Antworten({mrNo, mrYes});
    log->DateiSetzen(true);
    const std::string erste = log->DateiName;
    log->DateiSetzen(true);
    // Switching on while already on keeps the current file instead of starting another.
    EXPECT_EQ(log->DateiName, erste);
    EXPECT_TRUE(std::regex_match(erste, std::regex(Pfad("tmp") + R"(/xxx_[0-9A-F]{4}\.xxx)")))
        << erste;
    log->DateiSetzen(false);  // No: kept
    log->DateiSetzen(true);
    const std::string zweite = log->DateiName;
    EXPECT_NE(zweite, erste);
    log->Meldung("Text");
    log->DateiSetzen(false);  // Yes: deleted
    EXPECT_TRUE(fs::exists(erste));
    EXPECT_FALSE(fs::exists(zweite));
    EXPECT_FALSE(log->ProtokollSpeichern);
    EXPECT_TRUE(log->DateiName.empty());
}

TEST_F(HostGuiLogger, StoredFileStateOpensTheFileAtStart) {
    Einstellungen({{"ProtokollSpeichern", "1"}});
    auto log = Neu();
    EXPECT_TRUE(log->ProtokollSpeichern);
    EXPECT_TRUE(fs::exists(log->DateiName));
    // Queued before the reset, since the destructor asks about the file that the stored setting
    // opened.
    Antworten({mrNo});
    log.reset();
    EXPECT_EQ(Fragen().size(), 1u);
}

// A view reduced to a plain list, so that a test can see exactly which lines the logger added and
// removed.
class Liste : public TLoggerAnsicht {
public:
    std::deque<std::string> z;
    void Leeren() override { z.clear(); }
    int Anzahl() const override { return static_cast<int>(z.size()); }
    void ErsteEntfernen() override { z.pop_front(); }
    void Anhaengen(const std::string& s) override { z.push_back(s); }
};

TEST_F(HostGuiLogger, ViewFollowsTheLinesAndIsRefilledWhenAttached) {
    Einstellungen({{"Debug", "1"}, {"ProtokollUmfang", "1"}});
    auto log = Neu();
    Liste l;
    // A leftover entry: attaching must clear the view before filling it, so "a" alone remains and
    // the count is 1.
    l.z = {"alt"};
    log->DebugZeile("a");
    log->AnsichtSetzen(&l);
    EXPECT_EQ(l.z.size(), 1u);
    for (int i = 0; i < 300; ++i) log->DebugZeile("b");
    EXPECT_EQ(l.z.size(), 201u);
    log->AnsichtLoesen();
    log->DebugZeile("c");
    EXPECT_EQ(l.z.size(), 201u);
    log->AnsichtSetzen(&l);
    // The line written while detached arrives with the refill.
    EXPECT_TRUE(l.z.back().ends_with("\tc"));
    log->Leeren();
    EXPECT_TRUE(l.z.empty());
    EXPECT_TRUE(log->Zeilen.empty());
}

} // namespace
