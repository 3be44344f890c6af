#include "platform/ansi.h"
#include "platform/crc32.h"
#include "platform/fileio.h"
#include "platform/inifile.h"
#include "platform/paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <unistd.h>

namespace {

using platform::IniFile;

const char* const kFile =
    "[Inhalt]\r\n"
    "Geraet=KD-7\r\n"
    "Version=4.1.1\r\n"
    "\r\n"
    "[Basissystem_SysManager]\r\n"
    "Spec_Inhalt=CH\r\n"
    "Name=\r\n"
    "name=zweiter\r\n"
    "; comment\r\n"
    "kein Schluessel\r\n"
    "\r\n"
    "[basissystem_sysmanager]\r\n"
    "Spec_Inhalt=doppelt\r\n";

TEST(IniFile, LookupsIgnoreCaseAndTakeTheFirstMatch) {
    const IniFile ini = IniFile::fromBytes(kFile);
    struct Case { const char* section; const char* key; const char* expected; } cases[] = {
        {"Inhalt", "Geraet", "KD-7"},
        {"INHALT", "geraet", "KD-7"},
        {"Basissystem_Sysmanager", "SPEC_INHALT", "CH"},  // first of two same-named sections
        {"Basissystem_SysManager", "Name", ""},            // present empty value is not the default
        {"Basissystem_SysManager", "NAME", ""},            // first of two keys
        {"Basissystem_SysManager", "kein Schluessel", "<def>"},
        {"Basissystem_SysManager", "; comment", "<def>"},
        {"Fehlt", "Geraet", "<def>"},
        {"Inhalt", "Fehlt", "<def>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ini.readString(c.section, c.key, "<def>"), c.expected)
            << c.section << "/" << c.key;
    EXPECT_TRUE(ini.valueExists("inhalt", "VERSION"));
    EXPECT_FALSE(ini.valueExists("inhalt", "Revision"));
    EXPECT_EQ(ini.sections(), (std::vector<std::string>{"Inhalt", "Basissystem_SysManager"}));
    EXPECT_EQ(ini.sectionKeys("basissystem_sysmanager"),
              (std::vector<std::string>{"Spec_Inhalt", "Name", "name"}));
    EXPECT_EQ(ini.sectionLines("Inhalt"),
              (std::vector<std::string>{"Geraet=KD-7", "Version=4.1.1"}));
    EXPECT_EQ(ini.sectionRawLines("basissystem_sysmanager"),
              (std::vector<std::string>{"Spec_Inhalt=CH", "Name=", "name=zweiter", "kein Schluessel"}));
}

TEST(IniFile, CaseFoldingOfNamesOfAnyLength) {
    // Names as written and as asked for; past the first eight bytes, with letters
    // beyond ASCII, and the characters beside the letters, which stay apart.
    struct Fall { const char* geschrieben; const char* gefragt; bool gleich; };
    const Fall faelle[] = {
        {"a", "A", true},
        {"Schluessel_7", "SCHLUESSEL_7", true},
        {"abcdefghijklmnopqrstuvwxyz", "ABCDEFGHIJKLMNOPQRSTUVWXYZ", true},
        {"größe_über_äöü", "GRÖßE_ÜBER_ÄÖÜ", true},
        {"Länge", "LÄNGE", true},
        {"x`{", "X@[", false},
        {"wert.1234567", "WERT.1234568", false},
        {"Wert", "Wert ", true},  // blanks around a name do not count
    };
    for (const Fall& f : faelle) {
        IniFile ini = IniFile::fromBytes("");
        ini.writeString("Sektion_mit_langem_Namen", f.geschrieben, "v");
        for (int i = 0; i < 40; ++i) ini.writeString("Sektion_mit_langem_Namen", "k" + std::to_string(i), "w");
        EXPECT_EQ(ini.readString("SEKTION_MIT_LANGEM_NAMEN", f.gefragt, "-"), f.gleich ? "v" : "-") << f.geschrieben;
        EXPECT_EQ(ini.readString("sektion_mit_langem_namen", f.geschrieben), "v");
    }
}

TEST(IniFile, IntegersAndBooleans) {
    const IniFile ini = IniFile::fromBytes(
        "[S]\nA=0x10\nB=$10\nC=abc\nD=-7\nE=\nF=2147483648\nG=$FFFFFFFF\nH=1\nI=0\nJ= 5\nK=5 \n");
    struct Case { const char* key; std::int32_t expected; } cases[] = {
        {"A", 16}, {"B", 16}, {"C", -1}, {"D", -7}, {"E", -1}, {"F", -1},
        {"G", -1}, {"H", 1}, {"Missing", -1}, {"J", 5}, {"K", -1},
    };
    for (const auto& c : cases) EXPECT_EQ(ini.readInteger("S", c.key, -1), c.expected) << c.key;
    EXPECT_EQ(ini.readInteger("S", "G", 0), -1);
    EXPECT_TRUE(ini.readBool("S", "H", false));
    EXPECT_FALSE(ini.readBool("S", "I", true));
    EXPECT_TRUE(ini.readBool("S", "Missing", true));
}

TEST(IniFile, RewriteKeepsOrderReplacesInPlaceAndAppends) {
    IniFile ini = IniFile::fromBytes(kFile);
    ini.writeString("INHALT", "version", "4.0.7");          // replaced in place, spelling kept
    ini.writeString("Inhalt", "Revision", "3");             // appended to its section
    ini.writeString("Neu", "Schluessel", "Wert");           // appended to the file
    ini.writeInteger("Basissystem_SysManager", "Zahl", -12);
    EXPECT_EQ(ini.toBytes(),
              "[Inhalt]\r\n"
              "Geraet=KD-7\r\n"
              "Version=4.0.7\r\n"
              "Revision=3\r\n"
              "\r\n"
              "[Basissystem_SysManager]\r\n"
              "Spec_Inhalt=CH\r\n"
              "Name=\r\n"
              "name=zweiter\r\n"
              "; comment\r\n"
              "kein Schluessel\r\n"
              "Zahl=-12\r\n"
              "\r\n"
              "[basissystem_sysmanager]\r\n"
              "Spec_Inhalt=doppelt\r\n"
              "\r\n"
              "[Neu]\r\n"
              "Schluessel=Wert\r\n"
              "\r\n");
    // Many keys appended before a section's closing blank line stay findable.
    IniFile many = IniFile::fromBytes("[A]\r\nx=0\r\n\r\n\r\n[B]\r\n");
    for (int i = 1; i <= 50; ++i) many.writeInteger("A", "k" + std::to_string(i), i);
    many.writeString("a", "K7", "sieben");
    for (int i = 1; i <= 50; ++i)
        EXPECT_EQ(many.readString("A", "k" + std::to_string(i)), i == 7 ? "sieben" : std::to_string(i));
    EXPECT_EQ(many.sectionKeys("A").size(), 51u);
    EXPECT_TRUE(many.toBytes().ends_with("k50=50\r\n\r\n\r\n[B]\r\n")) << many.toBytes();

    // Reading our own output and writing it again changes nothing.
    EXPECT_EQ(IniFile::fromBytes(ini.toBytes()).toBytes(), ini.toBytes());
}

TEST(IniFile, WindowsBytesAndValuesStayExact) {
    std::string value = " Temp \xB0" "C \xC4\xD6\xDC\xE4\xF6\xFC\xDF";
    for (int b = 0x80; b <= 0x9F; ++b) value += static_cast<char>(b);
    value += "  a=b  ";
    const std::string text = "[Sekti\xF6n]\r\nSchl\xFC" "ssel=" + value + "\r\n";
    IniFile ini = IniFile::fromBytes(text);
    std::string raw;
    ASSERT_TRUE(ini.readRaw("SEKTI\xD6N", "SCHL\xDCSSEL", raw));
    EXPECT_EQ(raw, value);
    EXPECT_EQ(ini.toBytes(), text);
    // The UTF-8 interface sees the same characters.
    EXPECT_EQ(ini.readString("Sektiön", "Schlüssel"), platform::ansiToUtf8(value));
    ini.writeString("Sektiön", "Schlüssel", platform::ansiToUtf8(value));
    EXPECT_EQ(ini.toBytes(), text);
}

// Names of every length up to 20 in a long (indexed) section: found with another
// case at any place, not found with one letter changed at any place.
TEST(IniFile, NamesOfEveryLengthDifferingAtEveryPlace) {
    for (std::size_t laenge = 1; laenge <= 20; ++laenge) {
        std::string name;
        for (std::size_t i = 0; i < laenge; ++i) name += static_cast<char>('a' + i % 26);
        IniFile ini = IniFile::fromBytes("");
        for (int i = 0; i < 40; ++i) ini.writeString("S", "k" + std::to_string(i), "w");
        ini.writeString("S", name, "v");
        const IniFile gelesen = IniFile::fromBytes(ini.toBytes());
        for (std::size_t an = 0; an < laenge; ++an) {
            std::string anders = name;
            anders[an] = static_cast<char>(anders[an] - 32);
            EXPECT_EQ(ini.readString("S", anders, "-"), "v") << anders;
            EXPECT_EQ(gelesen.readString("S", anders, "-"), "v") << anders;
            anders[an] = '_';
            EXPECT_EQ(ini.readString("S", anders, "-"), "-") << anders;
            EXPECT_EQ(gelesen.readString("S", anders, "-"), "-") << anders;
            EXPECT_FALSE(gelesen.valueExists("S", anders.substr(0, an))) << anders;
        }
    }
}

// A control character anywhere in a line makes it junk (no key); a tab does not. The
// line lengths cover the eight- and sixteen-byte steps of the test and their
// overlapping end.
TEST(IniFile, ControlCharacterAtEveryPlaceOfALine) {
    for (std::size_t laenge = 1; laenge <= 40; ++laenge)
        for (std::size_t an = 0; an < laenge; ++an) {
            std::string wert(laenge, 'w');
            wert[an] = '\x01';
            const std::string zeile = "k=" + wert;
            EXPECT_EQ(IniFile::fromBytes("[S]\r\n" + zeile + "\r\n").readString("S", "k", "-"), "-")
                << laenge << " " << an;
            wert[an] = '\t';
            EXPECT_EQ(IniFile::fromBytes("[S]\r\nk=" + wert + "\r\n").readString("S", "k", "-"), wert)
                << laenge << " " << an;
        }
}

// The first '=' of a line splits it, at any place of the sixteen-byte steps of the
// parse and in the text's last bytes, with or without a line end after it.
TEST(IniFile, FirstEqualsSignAtEveryPlace) {
    for (std::size_t laenge = 1; laenge <= 40; ++laenge) {
        const std::string key(laenge, 'k');
        for (const char* danach : {"", "\r\n", "\n", "\r\nx=1\r\n"}) {
            const IniFile ini = IniFile::fromBytes("[S]\r\n" + key + "=v=w" + danach);
            EXPECT_EQ(ini.readString("S", key, "-"), "v=w") << laenge << " " << danach;
            EXPECT_EQ(ini.sectionKeys("S").front(), key) << laenge;
        }
    }
}

TEST(IniFile, LineEndsAndTrailerAndJunk) {
    // CR, LF and CR LF end lines; output is CR LF.
    EXPECT_EQ(IniFile::fromBytes("[A]\rx=1\ny=2\r\n").toBytes(), "[A]\r\nx=1\r\ny=2\r\n");

    // A parameter file with its trailer: the trailer is no part of the text.
    std::string text = "[Inhalt]\r\nGeraet=KD\r\n\x06\r";
    std::uint8_t crc[4];
    platform::crc32StoreLE(platform::crc32Update(platform::Crc32Start, text.data(), text.size()), crc);
    text.append(reinterpret_cast<char*>(crc), 4);
    IniFile signed_ = IniFile::fromBytes(text);
    EXPECT_EQ(signed_.readString("Inhalt", "Geraet"), "KD");
    EXPECT_EQ(signed_.toBytes(), "[Inhalt]\r\nGeraet=KD\r\n");

    // An old trailer inside the text (a re-signed file) is junk: no key, no section.
    const std::string twice = "[Inhalt]\r\nGeraet=KD\r\n\x06\r[=\n]" "\x06\rABCD";
    IniFile junk = IniFile::fromBytes(twice);
    EXPECT_EQ(junk.readString("Inhalt", "Geraet"), "KD");
    EXPECT_EQ(junk.sections(), std::vector<std::string>{"Inhalt"});
    EXPECT_EQ(junk.sectionKeys("Inhalt"), std::vector<std::string>{"Geraet"});

    // Junk reads back the same after writing, also a marker cut short at the end.
    for (std::string bytes : {twice, std::string("\x85\x85\x81(\x06\r"), std::string("[A]\r\nx\x06\r\nab\x06")}) {
        IniFile f = IniFile::fromBytes(bytes);
        f.writeString("Neu", "k", "v");
        EXPECT_EQ(IniFile::fromBytes(f.toBytes()).toBytes(), f.toBytes());
    }
}

TEST(IniFile, MalformedLinesNeverBreakTheReader) {
    const IniFile ini = IniFile::fromBytes(
        "vor der ersten Sektion\r\n"
        "x=1\r\n"
        "[]\r\n"
        "=ohne Namen\r\n"
        "[Offen\r\n"
        "  key  =  value  \r\n"
        "[ Leer ]\r\n"
        "a==b\r\n");
    EXPECT_EQ(ini.readString("", "key"), "  value  ");
    EXPECT_EQ(ini.readString("", "x", "none"), "none");  // before any section: kept, not a key
    EXPECT_EQ(ini.readString("Leer", "a"), "=b");
    EXPECT_EQ(ini.sections(), (std::vector<std::string>{"", "Leer"}));
    EXPECT_EQ(IniFile::fromBytes(ini.toBytes()).toBytes(), ini.toBytes());
}

TEST(IniFile, EraseAndDelete) {
    IniFile ini = IniFile::fromBytes(kFile);
    ini.deleteKey("Inhalt", "GERAET");
    EXPECT_EQ(ini.readString("Inhalt", "Geraet", "-"), "-");
    EXPECT_EQ(ini.readString("Inhalt", "Version"), "4.1.1");
    EXPECT_EQ(ini.readString("Basissystem_SysManager", "Spec_Inhalt"), "CH");
    ini.eraseSection("Basissystem_SysManager");
    // The next section of that name becomes the first match, for the name asked
    // just before too.
    EXPECT_EQ(ini.readString("Basissystem_SysManager", "Spec_Inhalt"), "doppelt");
    ini.eraseSection("BASISSYSTEM_SYSMANAGER");
    EXPECT_EQ(ini.readString("Basissystem_SysManager", "Spec_Inhalt", "-"), "-");
    ini.writeString("Basissystem_SysManager", "Spec_Inhalt", "neu");
    EXPECT_EQ(ini.readString("Basissystem_SysManager", "Spec_Inhalt"), "neu");
    // A copy that writes keeps the original's first match.
    IniFile zwei = IniFile::fromBytes(kFile);
    EXPECT_EQ(zwei.readString("basissystem_sysmanager", "Spec_Inhalt"), "CH");
    IniFile kopie = zwei;
    kopie.eraseSection("Basissystem_SysManager");
    EXPECT_EQ(kopie.readString("basissystem_sysmanager", "Spec_Inhalt"), "doppelt");
    EXPECT_EQ(zwei.readString("basissystem_sysmanager", "Spec_Inhalt"), "CH");
}

TEST(IniFile, FilesOnDisk) {
    char tmpl[] = "/tmp/kivo-ini-XXXXXX";
    const std::string dir = ::mkdtemp(tmpl);
    const std::string path = platform::joinPath(dir, "t.ini");

    IniFile missing(path);  // a missing file is an empty object
    EXPECT_TRUE(missing.sections().empty());
    missing.writeString("A", "k", "v");
    missing.updateFile();
    EXPECT_EQ(platform::readFile(path), "[A]\r\nk=v\r\n\r\n");

    IniFile direct(path);
    direct.setAutoFlush(true);
    direct.writeInteger("A", "n", 3);
    EXPECT_EQ(IniFile(path).readInteger("A", "n", 0), 3);

    EXPECT_THROW(IniFile{dir}, platform::FileError);  // a folder cannot be read
    IniFile nowhere = IniFile::emptyOn(platform::joinPath(dir, "no/such/t.ini"));
    nowhere.writeString("A", "k", "v");
    EXPECT_THROW(nowhere.updateFile(), platform::FileError);
    std::system(("rm -rf '" + dir + "'").c_str());
}

TEST(IniFile, LongSectionsCopiesAndLoneCarriageReturns) {
    // A long section is searched through its index: first key wins, deletes and
    // appends keep it right.
    std::string text = "[Lang]\r";
    for (int i = 0; i < 300; ++i) text += "Key" + std::to_string(i) + "=" + std::to_string(i) + "\r";
    text += "KEY7=second\r[Other]\rKey7=other\r";
    IniFile ini = IniFile::fromBytes(text);
    EXPECT_EQ(ini.readString("lang", "key7"), "7");
    EXPECT_EQ(ini.readString("LANG", "Key299"), "299");
    EXPECT_EQ(ini.readString("Other", "KEY7"), "other");
    EXPECT_EQ(ini.sectionKeys("Lang").size(), 301u);

    const IniFile copy = ini;  // copies are independent once one of them writes
    ini.deleteKey("Lang", "Key7");
    EXPECT_EQ(ini.readString("Lang", "Key7"), "second");
    ini.writeString("Lang", "Neu", "n");
    ini.writeString("Lang", "key299", "x");
    EXPECT_EQ(ini.readString("Lang", "NEU"), "n");
    EXPECT_EQ(ini.readString("Lang", "Key299"), "x");
    EXPECT_EQ(copy.readString("Lang", "Key7"), "7");
    EXPECT_EQ(copy.readString("Lang", "Key299"), "299");
    EXPECT_FALSE(copy.valueExists("Lang", "Neu"));
    EXPECT_EQ(IniFile::fromBytes(ini.toBytes()).toBytes(), ini.toBytes());
    EXPECT_EQ(copy.toBytes().size(), text.size() + 304);  // every CR became CR LF
}

TEST(IniFile, SharedDocumentsWhileAScopeLives) {
    char tmpl[] = "/tmp/kivo-ini-XXXXXX";
    const std::string dir = ::mkdtemp(tmpl);
    const std::string path = platform::joinPath(dir, "satz.kvp");
    platform::writeFileAtomic(path, "[A]\r\nk=datei\r\n");
    EXPECT_TRUE(platform::usesIniDocuments(&kFile));  // this program includes the header

    IniFile owner = IniFile::fromBytes("[A]\r\nk=dokument\r\n", path);
    {
        // Reading: every object on the name sees the document; a write stays its own.
        const platform::IniDocumentScope scope(owner, platform::IniDocumentScope::Use::Reading);
        IniFile reader(path);
        EXPECT_EQ(reader.readString("A", "k"), "dokument");
        reader.writeString("A", "k", "privat");
        EXPECT_EQ(IniFile(path).readString("A", "k"), "dokument");
        EXPECT_EQ(owner.readString("A", "k"), "dokument");
        EXPECT_EQ(IniFile(platform::joinPath(dir, "andere.kvp")).sections().size(), 0u);
        EXPECT_EQ(scope.attachments(), 2);
    }
    {
        // Writing: writes go into the document, the file stays as it was.
        const platform::IniDocumentScope scope(owner, platform::IniDocumentScope::Use::Writing);
        IniFile writer(path);
        writer.writeString("B", "neu", "1");
        writer.writeString("a", "K", "geschrieben");
        writer.updateFile();
        EXPECT_EQ(platform::readFile(path), "[A]\r\nk=datei\r\n");
        EXPECT_EQ(owner.toBytes(), "[A]\r\nk=geschrieben\r\n\r\n[B]\r\nneu=1\r\n\r\n");
        // The owner takes back what someone wrote into the file itself.
        platform::writeFileAtomic(path, "[C]\r\nx=2\r\n");
        owner.reread();
        EXPECT_EQ(writer.readString("C", "x"), "2");
    }
    // Without a scope, objects read and write the file again.
    IniFile after(path);
    after.writeString("C", "x", "3");
    after.updateFile();
    EXPECT_EQ(platform::readFile(path), "[C]\r\nx=3\r\n");
    // A file gone is an error, not an empty document.
    ::unlink(path.c_str());
    EXPECT_THROW(owner.reread(), platform::FileError);
    EXPECT_EQ(owner.readString("C", "x"), "2");
    std::system(("rm -rf '" + dir + "'").c_str());
}

// A document that keeps only the names of the sections written: the same sections as
// a full one, in their order, whoever writes them through a scope, and no key.
TEST(IniFile, ADocumentOfSectionNamesOnly) {
    char tmpl[] = "/tmp/kivo-ini-XXXXXX";
    const std::string dir = ::mkdtemp(tmpl);
    const std::string path = platform::joinPath(dir, "namen.kvp");
    auto schreiben = [&](IniFile& owner) {
        const platform::IniDocumentScope scope(owner, platform::IniDocumentScope::Use::Writing);
        IniFile writer(path);
        for (const char* s : {"M1_Werte", "M1_Kanal 1", "m1_werte", "Weg", "M2_Werte"})
            for (int k = 0; k < 40; ++k) writer.writeString(s, "K" + std::to_string(k), "Wert");
        writer.eraseSection("Weg");
        writer.deleteKey("M2_Werte", "K0");
        writer.updateFile();
    };
    IniFile voll = IniFile::emptyOn(path);
    schreiben(voll);
    IniFile namen = IniFile::emptyOn(path);
    namen.keepSectionNamesOnly();
    schreiben(namen);
    EXPECT_EQ(namen.sections(), voll.sections());
    EXPECT_EQ(namen.sections(), (std::vector<std::string>{"M1_Werte", "M1_Kanal 1", "M2_Werte"}));
    EXPECT_TRUE(namen.sectionKeys("M1_Werte").empty());
    EXPECT_FALSE(namen.valueExists("M1_Werte", "K1"));
    // It stays so when emptied.
    namen.clear();
    namen.writeString("N", "k", "v");
    EXPECT_EQ(namen.sections(), std::vector<std::string>{"N"});
    EXPECT_FALSE(namen.valueExists("N", "k"));
    EXPECT_FALSE(platform::fileExists(path));
    std::system(("rm -rf '" + dir + "'").c_str());
}

} // namespace
