/*
 * Reads small INI texts held in memory through fw::TSection and checks number parsing, defaults,
 * character conversion, order and the length limit. The sections get a pointer to the parsed file,
 * so the file must outlive them; a static one serves most tests.
 */
#include "framework/uSection.h"
#include "platform/inifile.h"
#include "testutil.h"

namespace {

using FrameworkSection = FrameworkTest;

const platform::IniFile& datei() {
    // Parsed once on first use. The bytes FC and DF are ANSI umlauts, and the literal is split
    // after DF because the next e would count as a hex digit.
    static const platform::IniFile ini = platform::IniFile::fromBytes(
        "[Basissystem_Allgemein]\r\n"
        "Zugriffsflags=0x10\r\n"
        "Dollar=$10\r\n"
        "Text=abc\r\n"
        "Name=\r\n"
        "Negativ=-7\r\n"
        "Nur0x=0x\r\n"
        "Doppelt=1\r\n"
        "doppelt=2\r\n"
        "Umlaut=Gr\xFC\xDF" "e\r\n"
        "[Andere]\r\n"
        "Text=anders\r\n");
    return ini;
}

TEST_F(FrameworkSection, ReadIntegerCases) {
    const fw::TSection s(&datei(), "basissystem_allgemein");
    // Text without a number, an absent key and a bare 0x give the default -1; -7 shows that
    // negative values are read.
    struct { const char* key; std::int32_t ergebnis; } faelle[] = {
        {"Zugriffsflags", 16}, {"ZUGRIFFSFLAGS", 16}, {"Dollar", 16}, {"Text", -1},
        {"Fehlt", -1},         {"Negativ", -7},       {"Nur0x", -1},  {"Doppelt", 1},
    };
    for (const auto& f : faelle) EXPECT_EQ(s.ReadInteger(f.key, -1), f.ergebnis) << f.key;
}

TEST_F(FrameworkSection, ReadStringGivesTheValueTextOrTheDefault) {
    const fw::TSection s(&datei(), "Basissystem_Allgemein");
    // A key with an empty value counts as present, so the default is not used.
    EXPECT_EQ(s.ReadString("Name", "vorgabe"), "");
    EXPECT_EQ(s.ReadString("Fehlt", "vorgabe"), "vorgabe");
    EXPECT_EQ(s.ReadString("text", ""), "abc");
    EXPECT_EQ(s.ReadString("Umlaut", ""), "Grüße");
    EXPECT_EQ(s.ReadString("doppelt", ""), "1");  // first match
}

TEST_F(FrameworkSection, KeepsKeysAndLinesInFileOrder) {
    const fw::TSection s(&datei(), "Andere");
    EXPECT_EQ(s.Schluessel(), std::vector<std::string>{"Text"});
    EXPECT_EQ(s.Werte(), std::vector<std::string>{"Text=anders"});
    // A section without a file behaves like an empty one.
    const fw::TSection ohne(nullptr, "Andere");
    EXPECT_TRUE(ohne.Schluessel().empty());
    EXPECT_TRUE(ohne.Werte().empty());
    EXPECT_EQ(ohne.ReadInteger("Text", 5), 5);
}

TEST_F(FrameworkSection, ValuesAreCutTo255Characters) {
    const std::string lang(300, 'x');
    const auto ini = platform::IniFile::fromBytes("[S]\r\nK=" + lang + "\r\nZ=" + std::string(300, '7') + "\r\n");
    const fw::TSection s(&ini, "S");
    EXPECT_EQ(s.ReadString("K", ""), std::string(255, 'x'));
    // Even cut to 255 digits the number exceeds 32 bits, so the default 3 comes back.
    EXPECT_EQ(s.ReadInteger("Z", 3), 3);
}

} // namespace
