// Start-up data, settings, small routines and catalogue queries.
#include "Testumgebung.h"

#include "host/core/Hilfsroutinen.h"
#include "host/core/HostTexte.h"
#include "host/core/Katalog.h"
#include "host/core/Startdaten.h"
#include "host/core/TDatei.h"
#include "host/core/TEinstellungen.h"
#include "platform/ansi.h"
#include "platform/crc32.h"
#include "platform/fileio.h"
#include "platform/inifile.h"
#include "platform/paths.h"

#include <csignal>
#include <sys/resource.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <set>

namespace fs = std::filesystem;
using namespace host;
using hosttest::HostTest;

TEST(Hilfsroutinen, SchalterSuchen) {
    // A switch is also found inside an argument: "x-ry" holds -r with the rest "y". The rest ends
    // at the next hyphen, so "-c12-x" gives "12", and the first argument that matches wins, so -c2
    // comes before -c3. With gross set, upper and lower case must agree.
    struct Fall {
        std::vector<std::string> parameter;
        const char* schalter;
        bool gross;
        bool gefunden;
        const char* rest;
    } faelle[] = {
        {{"datei.kvp", "-R"}, "-r", false, true, ""},
        {{"x-ry"}, "-r", false, true, "y"},
        {{"-R"}, "-r", true, false, ""},
        {{"-c12-x"}, "-c", false, true, "12"},
        {{"a", "-c2", "-c3"}, "-c", false, true, "2"},
        {{"datei.kvp"}, "-r", false, false, ""},
    };
    for (const Fall& f : faelle) {
        SetKommandozeile(f.parameter);
        // Starts with old text to show that the rest is overwritten with an empty string even when
        // the switch is not found.
        std::string rest = "alt";
        EXPECT_EQ(SchalterSuchen(f.schalter, f.gross, rest), f.gefunden) << f.schalter;
        EXPECT_EQ(rest, f.rest);
    }
    // The command line is global state, so it is emptied again for the tests that follow.
    SetKommandozeile({});
}

TEST(Hilfsroutinen, TexteUndPfade) {
    EXPECT_EQ(PfadZusammensetzen("", "a.ini"), "a.ini");
    EXPECT_EQ(PfadZusammensetzen("/", "a.ini"), "/a.ini");
    EXPECT_EQ(PfadZusammensetzen("/dir", "a.ini"), "/dir/a.ini");
    // Keeps the leading digits and dots and drops what follows, so "4.1.1 b" becomes "4.1.1" and a
    // text that starts with a letter becomes empty.
    EXPECT_EQ(VersionBereinigen("4.11a"), "4.11");
    EXPECT_EQ(VersionBereinigen("V2"), "");
    EXPECT_EQ(VersionBereinigen("4.1.1 b"), "4.1.1");
    // Positions count from 1, which leaves 0 free for "not found".
    EXPECT_EQ(ZeichenPosition('.', "2.05"), 2);
    EXPECT_EQ(ZeichenPosition('.', "205"), 0);
    EXPECT_TRUE(BeginntMit("-n", "-nStation"));
    EXPECT_FALSE(BeginntMit("-nx", "-n"));
    // Only the ampersand in front of a letter goes; the one followed by a space is ordinary text
    // and stays.
    EXPECT_EQ(AmpersandEntfernen("&Datei & mehr"), "Datei & mehr");
    EXPECT_EQ(LeerzeichenEntfernen(" a b "), "ab");
    // User text never acts as a format.
    EXPECT_EQ(TextFormat(52, {"A%sB%d"}), "Modul A%sB%d konnte nicht geladen werden!");
    // A placeholder without an argument stays visible.
    EXPECT_EQ(TextFormat(54, {"x.dll"}), "Fehler beim Laden der DLL x.dll; Fehlercode %s");
    EXPECT_EQ(TextFormat(54, {"x.dll", "0"}), "Fehler beim Laden der DLL x.dll; Fehlercode 0");
    EXPECT_THROW(StrToInt("12a"), KonvertierungsFehler);
    EXPECT_EQ(StrToInt("-12"), -12);
    // Signs, bounds and anything but plain digits.
    struct Fall { const char* text; bool ok; std::int32_t wert; };
    // The slash and the colon are the characters just before 0 and just after 9, so they catch a
    // digit test that is off by one. 2147483647 is the largest value accepted, one more fails,
    // while -2147483648 still fits.
    for (const Fall& f : {Fall{"0", true, 0}, Fall{"007", true, 7}, Fall{"999999999", true, 999999999},
                          Fall{"2147483647", true, 2147483647}, Fall{"2147483648", false, 0},
                          Fall{"+5", true, 5}, Fall{"-2147483648", true, INT32_MIN}, Fall{"1 ", false, 0},
                          Fall{" 1", false, 0}, Fall{"1/", false, 0}, Fall{":", false, 0}, Fall{"", false, 0},
                          Fall{"12345678a", false, 0}}) {
        std::int32_t w = -1;
        EXPECT_EQ(StrToIntPruefen(f.text, w), f.ok) << f.text;
        // The value is compared only on success; what a failed conversion leaves in w is not laid
        // down here.
        if (f.ok) EXPECT_EQ(w, f.wert) << f.text;
    }
    // The numbers of a list read on the way are those of its lines through StrToInt.
    for (const std::string_view liste : {"", "7", "1\r\n22\r\n333\r\n", "1\n2\r3", "007\r\n+5\r\n-12",
                                         "999999999\r\n1234567890\r\n2147483647", "1\r\n\r\n2", "12a\r\n",
                                         "1 \r\n", "2147483648", "5\r\n\r"}) {
        // Zeilen with StrToInt is the reference for NummernDurchlaufen. Numbers before an error
        // count too: "1\r\n\r\n2" must deliver 1 and then fail at the empty line on both ways, so
        // a caller may already have received values when the exception comes.
        std::vector<std::int32_t> erwartet, gelesen;
        bool erwartetFehler = false, fehler = false;
        try {
            for (const std::string& z : Zeilen(liste)) erwartet.push_back(StrToInt(z));
        } catch (const KonvertierungsFehler&) {
            erwartetFehler = true;
        }
        try {
            NummernDurchlaufen(liste, [&](std::int32_t n) { gelesen.push_back(n); });
        } catch (const KonvertierungsFehler&) {
            fehler = true;
        }
        EXPECT_EQ(fehler, erwartetFehler) << liste;
        EXPECT_EQ(gelesen, erwartet) << liste;
        EXPECT_EQ(ZeilenAnzahl(liste), Zeilen(liste).size()) << liste;
    }
    for (const std::string_view text : {"\r", "\n\n", "\r\n\r\n", "a\r\rb", "\n\r", "a", "a\r\n"})
        EXPECT_EQ(ZeilenAnzahl(text), Zeilen(text).size()) << text;
    EXPECT_EQ(Zeilen("a\r\nb\nc\rd"), (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_TRUE(Zeilen("").empty());
    // An empty line in the middle is kept, but the line end at the very end starts no further
    // line: three entries, not four.
    EXPECT_EQ(Zeilen("a\r\n\r\nb\n"), (std::vector<std::string>{"a", "", "b"}));
}

TEST(Hilfsroutinen, TempDateiAnlegenIstExklusivUndEindeutig) {
    // The process number keeps parallel runs apart. The subfolder does not exist yet, so the call
    // has to create it.
    const std::string dir = TempVerzeichnis() + "hosttest-temp-" + std::to_string(::getpid()) + "/neu";
    std::set<std::string> namen;
    for (int i = 0; i < 20; ++i) {
        const std::string n = TempDateiAnlegenKurz(dir, "KVPX", "kvpx");
        EXPECT_TRUE(platform::fileExists(n));
        EXPECT_EQ(fs::file_size(n), 0u);
        // Both four-letter arguments are cut to three, which leaves 3 + 4 + 1 + 3 = 11 characters
        // for the name.
        EXPECT_EQ(fs::path(n).filename().string().size(), std::string("KVP0000.kvp").size());
        namen.insert(n);
    }
    // None of the files was deleted in between, so twenty different names show that an existing
    // file is not handed out again.
    EXPECT_EQ(namen.size(), 20u);
    fs::remove_all(fs::path(dir).parent_path());
    // No folder can be created under /proc, not even by root, so this fails whoever runs the test.
    EXPECT_THROW(TempDateiAnlegen("/proc/keine-rechte", "A", "B"), platform::FileError);
}

TEST(Hilfsroutinen, PruefsummeUndInfoMarke) {
    const std::string mit = MitPruefsumme("[Inhalt]\r\nGeraet=X\r\n");
    // The last six bytes are the two marker bytes and then the four of the checksum.
    EXPECT_EQ(mit.substr(mit.size() - 6, 2), std::string("\x06\x0D", 2));
    // Run over the text together with its stored checksum, the CRC comes out as 0, so checking a
    // file needs no separate comparison.
    EXPECT_EQ(platform::crc32Update(platform::Crc32Start, mit.data(), mit.size()), 0u);
    // The sample catalogue's markers are made with this check.
    EXPECT_EQ(InfoPruefwert("KIVO-T_1.00_INFO"), "90C8");
    EXPECT_EQ(InfoPruefwert("KIVO-T_1.01_INFO"), "41C9");
    EXPECT_GE(InfoPruefwert("").size(), 3u);
}

TEST(Hilfsroutinen, PruefsummeInStueckenGeschriebenGleichtDerImSpeicher) {
    // mkdtemp writes the final name into its argument, so this must be a writable array and not a
    // string literal.
    char vorlage[] = "/tmp/hosttest-stuecke-XXXXXX";
    const std::string dir = ::mkdtemp(vorlage);
    // Many pieces, a junk line and a value longer than a piece.
    platform::IniFile ini = platform::IniFile::fromBytes(std::string("vorn\r\n[A]\r\nx\x06\x01y\r\n", 17), {});
    for (int i = 0; i < 5000; ++i) ini.writeString("A", "Schluessel_" + std::to_string(i), "Wert äöü " + std::to_string(i));
    // 70000 characters are more than one piece of 65536, so this single value has to be split
    // across pieces.
    ini.writeString("B", "lang", std::string(70000, 'z'));
    const std::string pfad = dir + "/s.kvp";
    MitPruefsummeSchreiben(pfad, ini);
    const std::string geschrieben = platform::readFile(pfad);
    EXPECT_GT(geschrieben.size(), 3u * 65536u);
    // The checksum is built up piece by piece while writing. Only a byte-for-byte comparison with
    // the version made in memory shows that no piece border changes the result.
    EXPECT_EQ(geschrieben, MitPruefsumme(ini.toBytes()));
    fs::remove_all(dir);
}

TEST(Hilfsroutinen, SchreibfehlerMittenImStueckweisenSchreibenLaesstDieAlteDatei) {
    char vorlage[] = "/tmp/hosttest-fehler-XXXXXX";
    const std::string dir = ::mkdtemp(vorlage);
    const std::string pfad = dir + "/s.kvp";
    platform::writeFileAtomic(pfad, "alt");
    platform::IniFile ini = platform::IniFile::emptyOn({});
    // Most entries take 27 to 29 bytes, together more than 500 KB, well past the limit set below.
    for (int i = 0; i < 20000; ++i) ini.writeString("A", "Schluessel_" + std::to_string(i), "Wert " + std::to_string(i));
    // Files may grow to 200 KB only: a later piece fails to write.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit vorher{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &vorher), 0);
    rlimit grenze = vorher;
    // Only the soft limit is lowered. The hard limit stays, so the old value can be put back after
    // the failing write.
    grenze.rlim_cur = 200 * 1024;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &grenze), 0);
    EXPECT_THROW(MitPruefsummeSchreiben(pfad, ini), platform::FileError);
    ::setrlimit(RLIMIT_FSIZE, &vorher);
    EXPECT_EQ(platform::readFile(pfad), "alt");
    // The old file is the only entry left in the folder: the partly written temporary file has
    // been removed.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
    fs::remove_all(dir);
}

TEST_F(HostTest, EntwicklerZugangNurMitGenauemCode) {
    const std::string code = EntwicklerCodeStandard();
    // The case with a code that is one character short takes the first 11 characters, so the
    // length is fixed here.
    ASSERT_EQ(code.size(), 12u);
    struct Fall {
        std::string global;
        bool zugang, modulSpeichern;
    } faelle[] = {
        {"BERECHTIGUNG=" + code + "\r\nMODULSPEICHERN=JA\r\n", true, true},
        {"BERECHTIGUNG=" + code + "x\r\nMODULSPEICHERN=ja\r\n", false, false},
        {"BERECHTIGUNG=" + code.substr(0, 11) + "\r\n", false, false},
        {"", false, false},
    };
    for (const Fall& f : faelle) {
        Starten(hosttest::Katalog(f.global));
        EXPECT_EQ(EntwicklerZugang, f.zugang) << f.global;
        EXPECT_EQ(ModulSpeichernErlaubt, f.modulSpeichern) << f.global;
        EXPECT_EQ(Sprache, "DE");
    }
    // The code is a setting of the user settings file.
    Schreiben(Pfad("cfg/trivalux.ini"), "[TL-Kivo Einstellungen]\r\nEntwicklercode=AnderesGeheim\r\n");
    // A code in the settings file replaces the built-in one and is not added to it: after this the
    // built-in code no longer opens the access.
    Starten(hosttest::Katalog("BERECHTIGUNG=AnderesGeheim\r\n"));
    EXPECT_TRUE(EntwicklerZugang);
    Starten(hosttest::Katalog("BERECHTIGUNG=" + code + "\r\n"));
    EXPECT_FALSE(EntwicklerZugang);
}

TEST_F(HostTest, EinstellungenLesenUndSpeichern) {
    Schreiben(Pfad("cfg/trivalux.ini"),
              "[TL-Kivo Einstellungen]\r\nUserProfil=2\r\nFlagAnzeigen0=0\r\nFehlertoleranz=9\r\n");
    Starten(hosttest::Katalog());
    EXPECT_EQ(Einstellungen->UserProfil, 1);  // profile 2 needs developer access
    EXPECT_FALSE(Einstellungen->GetFlagAnzeigen(0));
    EXPECT_EQ(Einstellungen->Fehlertoleranz, 9);
    Einstellungen->SetFlagAnzeigen(3, false);
    // Reading again drops the change to flag 3, which was made only in memory. The file has no key
    // for it, so the default applies.
    Einstellungen->Lesen();
    EXPECT_TRUE(Einstellungen->GetFlagAnzeigen(3));  // a missing key reads true
    EXPECT_EQ(Einstellungen->AnzahlFlagsAnzeigen(), 4);

    Beenden();  // saves the settings: the profile stays 1
    // The -1 would show a missing key, so this also proves that the profile was written.
    EXPECT_EQ(platform::IniFile(Pfad("cfg/trivalux.ini")).readInteger("TL-Kivo Einstellungen", "UserProfil", -1), 1);
    Schreiben(Pfad("cfg/trivalux.ini"), "[TL-Kivo Einstellungen]\r\nUserProfil=2\r\n");
    Starten(hosttest::Katalog("BERECHTIGUNG=" + EntwicklerCodeStandard() + "\r\n"));
    EXPECT_EQ(Einstellungen->UserProfil, 2);
    Einstellungen->SelektionAbgeschaltet = true;
    Beenden();  // saves the settings
    const platform::IniFile ini(Pfad("cfg/trivalux.ini"));
    EXPECT_TRUE(ini.readBool("TL-Kivo Einstellungen", "SelektionAbgeschaltet", false));
    EXPECT_EQ(ini.readInteger("TL-Kivo Einstellungen", "UserProfil", -1), 2);

    // A run that changes nothing leaves the file as it is: not even replaced.
    struct stat vorher {};
    // Replacing a file by a new one gives it another inode number. An unchanged number after the
    // run therefore shows that the file was not swapped, which equal bytes alone would not.
    ASSERT_EQ(::stat(Pfad("cfg/trivalux.ini").c_str(), &vorher), 0);
    const std::string bytes = Lesen(Pfad("cfg/trivalux.ini"));
    Starten(hosttest::Katalog("BERECHTIGUNG=" + EntwicklerCodeStandard() + "\r\n"));
    Beenden();
    struct stat nachher {};
    ASSERT_EQ(::stat(Pfad("cfg/trivalux.ini").c_str(), &nachher), 0);
    EXPECT_EQ(nachher.st_ino, vorher.st_ino);
    EXPECT_EQ(Lesen(Pfad("cfg/trivalux.ini")), bytes);
}

// A user without a home folder (no HOME, no passwd entry) keeps no settings:
// the built-in values hold, said once, and nothing goes to a shared folder.
TEST_F(HostTest, OhneHeimordnerWerdenKeineEinstellungenGehalten) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs a user without a passwd entry (run as root)";
    const uid_t niemand = 54321;
    // The test makes sense only if this user number has no passwd entry, since that could supply a
    // home folder.
    ASSERT_EQ(::getpwuid(niemand), nullptr);
    ::chmod(verzeichnis_.c_str(), 0755);
    fs::create_directories(Pfad("tmp"));
    ::chmod(Pfad("tmp").c_str(), 01777);
    // Done in a child process, because giving up root and clearing the environment could not be
    // undone for the tests that follow.
    const pid_t kind = ::fork();
    if (kind == 0) {
        for (const char* v : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"}) ::unsetenv(v);
        ::setenv("TMPDIR", Pfad("tmp").c_str(), 1);
        // The code 100 cannot be confused with a failed check, since all the check bits together
        // add up to only 63.
        if (::setuid(niemand) != 0) ::_exit(100);
        // Each check sets its own bit, and the sum becomes the exit status: a status of 6 means
        // that the data folder (2) and the settings read (4) were wrong. Failures in the child
        // would otherwise not reach the parent's test result.
        int fehler = 0;
        if (!platform::userConfigDir().empty() || !EinstellungenDatei().empty()) fehler |= 1;
        if (!platform::userDataDir().empty()) fehler |= 2;
        meldungen_.clear();
        TEinstellungen e;
        e.Lesen();
        if (Nummern() != std::vector<int>{TxtKeineEinstellungen} || e.UserProfil != 0 || !e.GetFlagAnzeigen(3))
            fehler |= 4;
        // A changed value makes the save have something to write. It must still neither throw nor
        // report the missing settings a second time.
        e.UserProfil = 1;
        try {
            e.Speichern();
        } catch (...) {
            fehler |= 8;
        }
        if (meldungen_.size() != 1) fehler |= 16;
        if (platform::runtimeDir().rfind(Pfad("tmp/kivopara-"), 0) != 0) fehler |= 32;
        ::_exit(fehler);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(kind, &status, 0), kind);
    // The exit status may be read only if the child ended by itself and not through a signal.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_FALSE(fs::exists(Pfad("tmp/.config")));
    EXPECT_FALSE(fs::exists(Pfad("tmp/.cache")));
}

TEST_F(HostTest, BibliothekenNurAusDemProgrammverzeichnis) {
    Starten(hosttest::Katalog());
    // A Windows library name from the catalogue is turned into the .so beside the program,
    // whatever the case of its extension.
    EXPECT_EQ(BibliotheksPfad("modul.DLL"), Programm() + "modul.so");
    EXPECT_EQ(BibliotheksPfad("modul.dll"), Programm() + "modul.so");
    EXPECT_EQ(BibliotheksPfad("modul.so"), Programm() + "modul.so");
    // Anything that is not a plain file name gives an empty path, including a subfolder of the
    // program folder itself.
    for (const char* schlecht : {"", "..", ".", "../x.dll", "/lib/x.so", "a\\b.dll", "sub/x.dll"})
        EXPECT_EQ(BibliotheksPfad(schlecht), "") << schlecht;
}

TEST_F(HostTest, KatalogAbfragen) {
    Starten(hosttest::Katalog("",
                              "X_V1=2.00\r\nX_V2=3.00\r\nX_V3=4.00\r\nX_3.00_UPDATEMIN=2.5\r\n"
                              "X_2.00_M1=A_2.00\r\nX_2.00_M3=C_2.00\r\n"
                              "Y_1.0_M1=\r\nY_1.0_M2=B_1.0\r\n"
                              "X_2.00_MODUL=abc\r\nX_2.00_MODUL2=300\r\n"
                              "X_2.00_P1=$STANDARDDRUCK\r\nX_2.00_P2=druck.exe /x\r\n"
                              "X_KonvertierungMoeglich=JA\r\nY_KonvertierungMoeglich=ja\r\n") +
            platform::utf8ToAnsi("[Typen]\r\nKIVO-T\r\nGerät 2\r\n"));
    std::vector<std::string> l;
    VersionenLesen("X", "", l);
    EXPECT_EQ(l, (std::vector<std::string>{"2.00", "3.00", "4.00"}));
    // Version 3.00 requires at least 2.5, so an upgrade from 2.00 stops before it, and 4.00 behind
    // it is not offered either. The list still held three entries, so the call empties it first.
    VersionenLesen("X", "2.00", l);
    EXPECT_EQ(l, (std::vector<std::string>{"2.00"}));  // the listing ends at V2
    EXPECT_THROW(VersionenLesen("X", "zwei", l), KonvertierungsFehler);
    l.clear();
    ModulListeLesen("X", "2.00b", &l);
    // The version is cleaned to 2.00 first. The numbering then breaks at the missing M2, so C_2.00
    // under M3 is not reached.
    EXPECT_EQ(l, (std::vector<std::string>{"A_2.00"}));
    l.clear();
    ModulListeLesen("Y", "1.0", &l);
    // An empty M1 ends the list in the same way as a missing one, although M2 has a value.
    EXPECT_TRUE(l.empty());
    // A memory size that is no number reads as 0 and throws nothing, unlike the version above.
    EXPECT_EQ(ModulSpeicherLesen("X", "2.00", "MODUL"), 0);
    EXPECT_EQ(ModulSpeicherLesen("X", "2.00", "MODUL2"), 300);
    EXPECT_TRUE(KonvertierungMoeglich("X"));
    // Only the exact "JA" allows the conversion; the lower-case "ja" of Y does not.
    EXPECT_FALSE(KonvertierungMoeglich("Y"));
    GeraeteLesen(l);
    // The catalogue holds the name in the ANSI code page, and the result is UTF-8 again.
    EXPECT_EQ(l, (std::vector<std::string>{"KIVO-T", "Gerät 2"}));

    std::vector<std::pair<std::string, TDruckHelp>> druck;
    DruckartenLesen("X", "2.00", druck);
    EXPECT_TRUE(druck.empty());  // no word processor, no print kinds
    ::setenv("KIVO_TEXTVERARBEITUNG", "\"/opt/word/WINWORD.EXE\" /n", 1);
    DruckartenLesen("X", "2.00", druck);
    ::unsetenv("KIVO_TEXTVERARBEITUNG");
    ASSERT_EQ(druck.size(), 2u);
    EXPECT_EQ(druck[0].first, "Standarddruck (über Winword)");
    // The quotes are removed and the "/n" behind them is not part of the program path.
    EXPECT_EQ(druck[0].second.Programm, "/opt/word/WINWORD.EXE");
    EXPECT_EQ(druck[0].second.Art, 1);
    EXPECT_EQ(druck[1].first, "Datenbuch");
    EXPECT_EQ(druck[1].second.Argumente, "druck.exe /x");
}

TEST_F(HostTest, StandardOrdner) {
    Starten(hosttest::Katalog());
    const std::string ordner = Programm() + "DE/KIVO-T/1.00";
    fs::create_directories(ordner + "/AT");
    Schreiben(ordner + "/variabel.KVP", "");
    Schreiben(ordner + "/AT/Oesterreich.kvp", "");
    std::vector<std::string> l;
    StandardsLesen("KIVO-T", "1.00", l);
    // The folder holds the defaults file, which does not count whatever the case of its extension,
    // and a standard in AT, which is not listed while no country is set.
    EXPECT_TRUE(l.empty());
    LandSpec = "AT";
    // The country leads into the subfolder, and the version is cleaned from "1.00x" to "1.00" for
    // the folder name.
    StandardsLesen("KIVO-T", "1.00x", l);
    EXPECT_EQ(l, std::vector<std::string>{"Oesterreich"});
    // The extension is matched without case; no second one is added.
    EXPECT_EQ(StandardPfad("KIVO-T", "1.00", "Oesterreich.kvp"), ordner + "/AT/Oesterreich.kvp");
    EXPECT_EQ(StandardPfad("KIVO-T", "1.00", "Oesterreich"), ordner + "/AT/Oesterreich.kvp");
    // The angle brackets mark an entry that is no standard's name, so there is no path for it.
    EXPECT_EQ(StandardPfad("KIVO-T", "1.00", "<Neu>"), "");
    LandSpecsLesen("KIVO-T", "1.00", l);
    EXPECT_EQ(l, std::vector<std::string>{"AT"});
    // The preselection is written and read under the cleaned version.
    StandardVorwahlSchreiben("KIVO-T", "1.00 Beta", "oesterreich");
    EXPECT_EQ(platform::IniFile(Programm() + "standardpara.ini").readString("DE", "KIVO-T_1.00"),
              "oesterreich");
    // The result is an index into the list, found without regard to case: the stored "oesterreich"
    // matches entry 1. If the stored name is not in the list, the result is -1.
    EXPECT_EQ(StandardVorwahl({"Anders", "Oesterreich"}, "KIVO-T", "1.00a"), 1);
    EXPECT_EQ(StandardVorwahl({"Anders"}, "KIVO-T", "1.00"), -1);
}

TEST(HostTexte, EnglischHatDieselbenNummernUndPlatzhalter) {
    const auto de = HostTabelleDeutsch();
    const auto en = HostTabelleEnglisch();
    std::map<int, std::string> deutsch, englisch;
    // emplace reports false for a number that is already there, so a number used twice in a table
    // is caught here.
    for (const auto& e : de) EXPECT_TRUE(deutsch.emplace(e.Nummer, e.Text).second) << e.Nummer;
    for (const auto& e : en) EXPECT_TRUE(englisch.emplace(e.Nummer, e.Text).second) << e.Nummer;
    ASSERT_EQ(deutsch.size(), englisch.size());
    // The placeholders of a text, in order: a translation must keep them.
    auto platzhalter = [](const std::string& t) {
        std::string p;
        // Collects the character after each percent sign and skips it, so a double percent counts
        // once and is not taken for the start of the next placeholder. Text 54 with its two %s
        // gives "ss".
        for (std::size_t i = 0; i + 1 < t.size(); ++i)
            if (t[i] == '%') p += t[++i];
        return p;
    };
    for (const auto& [n, t] : deutsch) {
        // Has to stop the test on failure, because englisch[n] below would otherwise insert an
        // empty text for a missing number.
        ASSERT_EQ(englisch.count(n), 1u) << n;
        EXPECT_EQ(platzhalter(englisch[n]), platzhalter(t)) << n;
        EXPECT_FALSE(englisch[n].empty()) << n;
    }
    // String 0 names the language: its last two characters.
    EXPECT_EQ(deutsch[0].substr(deutsch[0].size() - 2), "DE");
    EXPECT_EQ(englisch[0].substr(englisch[0].size() - 2), "EN");
}

// Every device of the shipped catalogue's language sections is offered by the wizard.
TEST(Beispielkatalog, JedesGeraetStehtInDenTypen) {
    const platform::IniFile katalog(std::string(KIVO_BIN_DIR) + "/kaldor.ini");
    std::set<std::string> typen;
    for (const std::string& z : katalog.sectionRawLines("Typen")) typen.insert(z);
    // Without this check a catalogue that could not be read would pass, since the loops would find
    // nothing to compare.
    ASSERT_FALSE(typen.empty());
    // A device is recognised by the key of its first version: KIVO-T_V1 without its last three
    // characters is the name that must stand in [Typen].
    for (const char* sprache : {"DE", "EN"})
        for (const std::string& key : katalog.sectionKeys(sprache))
            if (key.size() > 3 && key.compare(key.size() - 3, 3, "_V1") == 0)
                EXPECT_TRUE(typen.count(key.substr(0, key.size() - 3))) << key.substr(0, key.size() - 3);
}
