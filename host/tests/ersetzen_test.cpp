// Replacing a parameter file, a container or a module's file: every system call
// on the way that fails, a file that another program wrote meanwhile, and the
// words of what went wrong.
#include "Testumgebung.h"

#include "host/core/HostTexte.h"
#include "host/core/Kommandozeile.h"
#include "host/core/Startdaten.h"
#include "host/core/TDLLParameter.h"
#include "host/core/TDatei.h"
#include "platform/crc32.h"
#include "platform/fileio.h"
#include "platform/fileio_fault.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace host;
using platform::iofault::Call;

namespace {

bool CrcNull(const std::string& b) {
    return platform::crc32Update(platform::Crc32Start, b.data(), b.size()) == 0;
}

int Vorkommen(const std::string& text, const std::string& teil) {
    int n = 0;
    for (auto p = text.find(teil); p != std::string::npos; p = text.find(teil, p + 1)) ++n;
    return n;
}

const char* CallName(Call c) {
    static const char* namen[] = {"open", "write", "fsync", "close", "rename", "flock", "unlink", "access"};
    return namen[static_cast<int>(c)];
}

// The ways a file is replaced: the three command-line modes and the two saves of the windows.
enum class Weg { Fix, Bin, Prepare, Fenster, Modul };

class ErsetzenTest : public hosttest::HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        // A long folder: the messages naming the file exceed 255 characters.
        ordner_ = Pfad(std::string(200, 'o'));
        fs::create_directories(ordner_);
        satz_ = KvpSchreiben(ordner_ + "/satz.kvp", hosttest::StandardZeilen());
        fs::remove(satz_ + ".txt");
        set_ = Lesen(satz_);
        katalog_ = hosttest::Katalog("BERECHTIGUNG=" + EntwicklerCodeStandard() + "\r\n");
    }

    bool Kommandozeile(const std::vector<std::string>& p) {
        const auto e = KommandozeileBearbeiten(p);
        EXPECT_EQ(e.Aktion, Kommandozeilenergebnis::Schritt::Beenden);
        return e.Erfolg;  // the exit code: 0 when true, else 1
    }

    // The base-system set as a container.
    std::string Container() {
        Schreiben(satz_, set_);
        Starten(katalog_, {satz_, "-prepare"});
        EXPECT_TRUE(Kommandozeile({satz_, "-prepare"}));
        return Lesen(satz_);
    }

    // Sets the way up; gives the file it replaces and its bytes before.
    std::pair<std::string, std::string> Vorbereiten(Weg w) {
        switch (w) {
        case Weg::Fix:
        case Weg::Prepare: return {satz_, set_};
        case Weg::Bin: return {satz_, Container()};
        case Weg::Fenster:
        case Weg::Modul:
            Schreiben(satz_, set_);
            Starten(katalog_);
            Datei->Dateiname = satz_;
            EXPECT_TRUE(Datei->Oeffnen());
            Datei->Module[0]->Parameter[0]->Kinder[0]->SetInhalt("Station Süd");
            if (w == Weg::Fenster) return {satz_, set_};
            Schreiben(ordner_ + "/modul.ini", "alt");
            return {ordner_ + "/modul.ini", "alt"};
        }
        return {};
    }

    // The state before the step, then the step itself (hooked by the caller).
    void Zuruecksetzen(Weg w, const std::string& ziel, const std::string& vorher) {
        for (const std::string& n : Reste()) fs::remove(ordner_ + "/" + n);
        Schreiben(ziel, vorher);
        if (w == Weg::Fenster) {
            Datei->StandMerken();
            Datei->Geaendert = true;
        }
        const char* schalter = w == Weg::Fix ? "-fix" : w == Weg::Bin ? "-bin" : "-prepare";
        if (w == Weg::Fix || w == Weg::Bin || w == Weg::Prepare) Starten(katalog_, {satz_, schalter});
        meldungen_.clear();
    }
    bool Schritt(Weg w, const std::string& ziel) {
        switch (w) {
        case Weg::Fix: return Kommandozeile({satz_, "-fix"});
        case Weg::Bin: return Kommandozeile({satz_, "-bin"});
        case Weg::Prepare: return Kommandozeile({satz_, "-prepare"});
        case Weg::Fenster: return Datei->Speichern(ModusNormal);
        case Weg::Modul: return Datei->EinzelmodulSpeichern(*Datei->Module[0], ziel);
        }
        return false;
    }

    // What the folder holds besides the set and the module's file.
    std::vector<std::string> Reste() const {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(ordner_))
            if (const std::string n = e.path().filename(); n != "satz.kvp" && n != "modul.ini") out.push_back(n);
        return out;
    }

    std::string ordner_, satz_, set_, katalog_;
};

} // namespace

// Each system call of each way fails in turn (the first time it comes, then the
// second, ...): the way either reports success with the whole new file, or
// fails with the old file byte for byte, nothing left beside it, and a message
// that gives the cause first and names the file once, uncut.
TEST_F(ErsetzenTest, JederFehlschlagendeAufrufLaesstDieAlteDateiUndNenntDenGrund) {
    struct Stoerung {
        Call call;
        int err;
    } const stoerungen[] = {{Call::Write, ENOSPC}, {Call::Write, EIO}, {Call::Fsync, EIO},
                            {Call::Close, EIO},    {Call::Rename, EIO}, {Call::Open, EIO},
                            {Call::Flock, ENOLCK}, {Call::Unlink, EIO}, {Call::Access, EACCES}};
    struct Art {
        Weg weg;
        const char* name;
        bool mitDokument;  // the plug-ins write into a scratch file beside the target
    } const arten[] = {{Weg::Fix, "-fix", false},
                       {Weg::Bin, "-bin", true},
                       {Weg::Prepare, "-prepare", false},
                       {Weg::Fenster, "window save", true},
                       {Weg::Modul, "module save", true}};
    for (const Art& a : arten) {
        const auto [ziel, vorher] = Vorbereiten(a.weg);
        Zuruecksetzen(a.weg, ziel, vorher);
        ASSERT_TRUE(Schritt(a.weg, ziel)) << a.name << ::testing::PrintToString(Texte());
        const std::string neu = Lesen(ziel);
        ASSERT_NE(neu, vorher) << a.name;
        for (const Stoerung& s : stoerungen) {
            if (s.call == Call::Unlink && !a.mitDokument) continue;
            int getroffen = 0;
            for (int n = 1;; ++n) {
                Zuruecksetzen(a.weg, ziel, vorher);
                bool ok, hit;
                {
                    const platform::iofault::FailNth f(s.call, n, s.err, ordner_);
                    ok = Schritt(a.weg, ziel);
                    hit = f.hit();
                }
                if (!hit) break;
                ++getroffen;
                SCOPED_TRACE(std::string(a.name) + ", " + CallName(s.call) + " #" + std::to_string(n) + " " +
                             std::strerror(s.err));
                if (a.weg == Weg::Fenster) EXPECT_EQ(Datei->Geaendert, !ok);
                if (s.call != Call::Unlink) EXPECT_EQ(Reste(), std::vector<std::string>{});
                if (ok) {
                    EXPECT_EQ(Lesen(ziel), neu);
                    continue;
                }
                EXPECT_EQ(Lesen(ziel), vorher);
                ASSERT_FALSE(meldungen_.empty());
                const std::string& t = meldungen_.back().Text;
                EXPECT_EQ(t.rfind(platform::errorText(s.err) + "\n", 0), 0u) << t;
                EXPECT_EQ(Vorkommen(t, ziel), 1) << t;
                EXPECT_GT(t.size(), 255u);
                EXPECT_EQ(t.back(), '.') << t;
            }
            EXPECT_GT(getroffen, 0) << a.name << " makes no " << CallName(s.call);
        }
    }
}

// Another program wrote the set after it was read: the window asks before it
// replaces that version, the command line keeps it and says why.
TEST_F(ErsetzenTest, EineInzwischenGeschriebeneDateiWirdNurNachRueckfrageErsetzt) {
    struct Fremd {
        const char* wie;
        void (*schreiben)(const std::string&);
    } const fremde[] = {
        {"a new file renamed over it",
         [](const std::string& p) { platform::writeFileAtomic(p, platform::readFile(p) + "x"); }},
        {"written in place", [](const std::string& p) { std::ofstream(p, std::ios::binary | std::ios::app) << "x"; }},
        {"same size, another time",
         [](const std::string& p) {
             std::string b = platform::readFile(p);
             b[1] ^= 1;
             std::ofstream(p, std::ios::binary) << b;
             const timespec zeiten[2] = {{0, UTIME_OMIT}, {1, 0}};
             ::utimensat(AT_FDCWD, p.c_str(), zeiten, 0);
         }},
    };
    const std::string container = Container();
    for (const Fremd& f : fremde) {
        SCOPED_TRACE(f.wie);
        Schreiben(satz_, set_);
        Starten(katalog_);
        Datei->Dateiname = satz_;
        ASSERT_TRUE(Datei->Oeffnen());
        Datei->Geaendert = true;
        f.schreiben(satz_);
        const std::string andere = Lesen(satz_);
        meldungen_.clear();
        antworten_ = {mrNo};
        EXPECT_FALSE(Datei->Speichern(ModusNormal));
        ASSERT_EQ(Nummern(), std::vector<int>{TxtFremdGeaendertFrage});
        EXPECT_EQ(Vorkommen(Texte().front(), satz_), 1);
        EXPECT_EQ(Lesen(satz_), andere);
        EXPECT_TRUE(Datei->Geaendert);
        meldungen_.clear();
        antworten_ = {mrYes};
        EXPECT_TRUE(Datei->Speichern(ModusNormal));
        EXPECT_EQ(Nummern(), std::vector<int>{TxtFremdGeaendertFrage});
        EXPECT_NE(Lesen(satz_), andere);
        EXPECT_TRUE(CrcNull(Lesen(satz_)));
        // Its own save is no change by another: the next one asks nothing.
        meldungen_.clear();
        EXPECT_TRUE(Datei->Speichern(ModusNormal));
        EXPECT_TRUE(meldungen_.empty()) << ::testing::PrintToString(Texte());

        // The command line: the other program writes while the modules read.
        for (const auto& [schalter, vorher] : {std::pair{"-prepare", set_}, std::pair{"-bin", container}}) {
            SCOPED_TRACE(schalter);
            Schreiben(satz_, vorher);
            Starten(katalog_, {satz_, schalter});
            std::string inzwischen;
            UI().FortschrittZeigen = [&](const Fortschritt&) {
                if (!inzwischen.empty()) return;
                f.schreiben(satz_);
                inzwischen = Lesen(satz_);
            };
            meldungen_.clear();
            EXPECT_FALSE(Kommandozeile({satz_, schalter}));
            UI().FortschrittZeigen = nullptr;
            EXPECT_EQ(Lesen(satz_), inzwischen);
            ASSERT_EQ(meldungen_.size(), 1u) << ::testing::PrintToString(Texte());
            EXPECT_EQ(meldungen_[0].Art, MeldungsArt::Meldung);
            EXPECT_EQ(meldungen_[0].Text.rfind(Text(TxtFremdGeaendert) + "\n", 0), 0u) << meldungen_[0].Text;
        }
    }
    // A set that came without a file is watched from its first save on.
    Starten(katalog_);
    Datei->Geraet = "KIVO-T";
    Datei->Version = "1.00";
    ASSERT_TRUE(Datei->Oeffnen());
    Datei->Dateiname = ordner_ + "/neu.kvp";
    ASSERT_TRUE(Datei->Speichern(ModusNormal));
    fremde[0].schreiben(Datei->Dateiname);
    meldungen_.clear();
    antworten_ = {mrNo};
    EXPECT_FALSE(Datei->Speichern(ModusNormal));
    EXPECT_EQ(Nummern(), std::vector<int>{TxtFremdGeaendertFrage});
}

// The file layer speaks the host's language, also while another program holds the file.
TEST_F(ErsetzenTest, DieWorteDerDateifehlerSindDieDesProgramms) {
    Starten(katalog_);
    int gesperrt[2], fertig[2];
    ASSERT_EQ(::pipe(gesperrt), 0);
    ASSERT_EQ(::pipe(fertig), 0);
    const pid_t halter = ::fork();
    if (halter == 0) {
        const int fd = ::open(satz_.c_str(), O_RDONLY);
        ::flock(fd, LOCK_EX);
        (void)!::write(gesperrt[1], "j", 1);
        char c;
        (void)!::read(fertig[0], &c, 1);  // until the test is done
        ::_exit(0);
    }
    char c = 0;
    ASSERT_EQ(::read(gesperrt[0], &c, 1), 1);
    try {
        platform::FileLock l(satz_, std::chrono::milliseconds(0));
        ADD_FAILURE() << "locked";
    } catch (const platform::FileError& e) {
        EXPECT_EQ(std::string(e.what()), Text(TxtDateiBelegt) + "\nDatei \"" + satz_ + "\" kann nicht geschrieben werden.");
        EXPECT_EQ(e.reason().rfind("Die Datei wird gerade von einem anderen Programm geändert", 0), 0u);
    }
    (void)!::write(fertig[1], "x", 1);
    ::waitpid(halter, nullptr, 0);
    for (int fd : {gesperrt[0], gesperrt[1], fertig[0], fertig[1]}) ::close(fd);
}

// The causes come from the host's text tables in the user's language, and a
// folder that takes no new file is named as the cause (the file itself may be
// writable).
TEST_F(ErsetzenTest, DieUrsachenSprechenDieSpracheDesBenutzersUndNennenDenOrdner) {
    struct Ursache {
        int err;
        const char *deutsch, *englisch;
    } const ursachen[] = {
        {EACCES, "Zugriff verweigert", "Permission denied"},
        {ENOENT, "Datei oder Ordner nicht vorhanden", "No such file or directory"},
        {ENOSPC, "Kein Platz mehr auf dem Datenträger", "No space left on device"},
        {EROFS, "Das Dateisystem ist nur lesbar", "Read-only file system"},
        {EISDIR, "Das ist ein Ordner", "Is a directory"},
    };
    for (const fw::TSprache sprache : {fw::TSprache::Deutsch, fw::TSprache::Englisch}) {
        Vorbereiten(Weg::Fenster);
        HostSpracheSetzen(sprache);
        const bool de = sprache == fw::TSprache::Deutsch;
        for (const Ursache& u : ursachen) EXPECT_EQ(platform::errorText(u.err), de ? u.deutsch : u.englisch);
        // A full disk while the window saves: the cause first, in the language.
        meldungen_.clear();
        {
            const platform::iofault::FailNth f(Call::Write, 1, ENOSPC, ordner_);
            EXPECT_FALSE(Datei->Speichern(ModusNormal));
        }
        ASSERT_FALSE(meldungen_.empty());
        EXPECT_EQ(meldungen_.back().Text.rfind(std::string(de ? ursachen[2].deutsch : ursachen[2].englisch) + "\n", 0), 0u)
            << meldungen_.back().Text;
        // The folder refuses the new file beside the set.
        for (const int err : {EACCES, EROFS}) {
            meldungen_.clear();
            platform::iofault::setHook([err](Call c, const std::string& pfad) {
                return c == Call::Open && pfad.find(".kivo-") != std::string::npos ? err : 0;
            });
            EXPECT_FALSE(Datei->Speichern(ModusNormal));
            platform::iofault::setHook({});
            ASSERT_FALSE(meldungen_.empty());
            const std::string grund = platform::errorText(err) +
                                      (de ? ": Im Ordner \"" + ordner_ + "\" kann keine neue Datei angelegt werden."
                                          : ": no new file can be made in the folder \"" + ordner_ + "\".");
            EXPECT_EQ(meldungen_.back().Text.rfind(grund + "\n", 0), 0u) << meldungen_.back().Text;
            EXPECT_EQ(Lesen(satz_), set_);
        }
    }
    HostSpracheSetzen(fw::TSprache::Deutsch);
}
