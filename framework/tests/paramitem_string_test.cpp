// Text items: cleaning of user input, the device character set, ini and binary forms.

#include "framework/uparamitem_longstring.h"
#include "framework/uparamitem_string.h"
#include "paramtestutil.h"
#include "platform/ansi.h"

namespace {

using fw::TParamItemLongString;
using fw::TParamItemString;

class FrameworkParamString : public FrameworkParamTest {};

TEST_F(FrameworkParamString, CleaningOfTextsSetByTheUser) {
    const struct {
        int maxLaenge;
        const char* text;
        const char* ergebnis;
    } faelle[] = {
        {25, "Gr\u00fc\u00dfe", "Gruesse"},
        {25, "\u00c4\u00d6\u00dc\u00e4\u00f6\u00fc\u00df", "AeOeUeaeoeuess"},
        {25, "Temp \u00b0C", "Temp C"},
        {25, "a\tb\r\nc", "abc"},
        {25, "\u20ac 5", " 5"},                              // no device character: removed
        {25, "123456789012345678901234567890", "1234567890123456789012345"},
        {25, "123456789012345678901234\u00e4", "123456789012345678901234a"},
        {5, "\u00e4\u00e4\u00e4", "aeaea"},
        {31, "1234567890123456789012345678901234", "1234567890123456789012345678901"},
        {200, "1234567890123456789012345678901234", "1234567890123456789012345678901"},  // the field holds 31
        // The device reads these eight as the degree sign and letters: removed.
        {25, "[$]{|}~\\", ""},
        {25, "Strang [1] $5", "Strang 1 5"},
        {25, "", ""},
    };
    for (const auto& f : faelle) {
        TParamItemString s("S");
        s.MaxLaenge = static_cast<std::uint8_t>(f.maxLaenge);
        EXPECT_EQ(s.SetAttribut("Inhalt", f.text), fw::TSetzErgebnis::Gesetzt);
        EXPECT_EQ(s.AttributText("Inhalt"), f.ergebnis) << f.text;
    }
    TParamItemLongString l("L");
    EXPECT_EQ(l.MaxLaenge, 63);
    l.SetAttribut("Inhalt", std::string(70, 'x'));
    EXPECT_EQ(l.AttributText("Inhalt"), std::string(63, 'x'));
    std::string text = "vorher";
    l.GetAttribut("Name", text);
    EXPECT_EQ(text, "vorher");
    EXPECT_EQ(l.SetAttribut("Name", "x"), fw::TSetzErgebnis::Abgelehnt);
}

TEST_F(FrameworkParamString, DeviceCharacterSetBothWays) {
    TParamItemString s("S");
    s.RefNr = 1;
    ASSERT_TRUE(itemLesen(s, [] {
        Bytes b = hexBytes("01000000 0000");
        for (char c : std::string("Temp $C [\\]{|}~")) b.push_back(static_cast<std::uint8_t>(c));
        b.resize(6 + 32, 0);
        return b;
    }()));
    EXPECT_EQ(s.AttributText("Inhalt"), "Temp \u00b0C \u00c4\u00d6\u00dc\u00e4\u00f6\u00fc\u00df");
    const Bytes zurueck = itemBytes(s);
    EXPECT_EQ(std::string(zurueck.begin() + 6, zurueck.begin() + 21), "Temp $C [\\]{|}~");
    EXPECT_TRUE(std::all_of(zurueck.begin() + 21, zurueck.end(), [](auto b) { return b == 0; }));
    EXPECT_EQ(s.GetBinaerLaenge(false), 38);
    EXPECT_EQ(s.GetBinaerLaenge(true), 36);
    TParamItemLongString l("L");
    EXPECT_EQ(l.GetBinaerLaenge(false), 70);
}

TEST_F(FrameworkParamString, TextsFromAFileKeepTheCharactersTheDeviceCanShow) {
    TParamItemString s("S");
    ASSERT_TRUE(itemLesen(s, [] {
        Bytes b(6, 0);
        for (char c : std::string("Temp $C")) b.push_back(static_cast<std::uint8_t>(c));
        b.resize(38, 0);
        return b;
    }()));
    auto ini = platform::IniFile::emptyOn("t.kvp");
    s.SchreibeIni("S", ini, 1);
    TParamItemString t("S");
    ASSERT_TRUE(t.LeseIniSektion("S", platform::IniFile::fromBytes(ini.toBytes(), "t.kvp"), 1));
    EXPECT_EQ(t.AttributText("Inhalt"), "Temp \u00b0C");
    EXPECT_EQ(itemBytes(t), itemBytes(s));

    // Other characters outside 32..126 still go, and the length is cut.
    TParamItemString u("X");
    ASSERT_TRUE(itemAusIni(u, "X_Inhalt=Gr\xfc\xdf\x80\te 1234567890123456789012345\r\n", 1));
    EXPECT_EQ(u.AttributText("Inhalt"), "Gr\u00fc\u00dfe 12345678901234567");
    // A missing key keeps the text, an empty one empties it.
    ASSERT_TRUE(itemAusIni(u, "", 1));
    EXPECT_EQ(u.AttributText("Inhalt"), "Gr\u00fc\u00dfe 12345678901234567");
    ASSERT_TRUE(itemAusIni(u, "X_Inhalt=\r\n", 1));
    EXPECT_EQ(u.AttributText("Inhalt"), "");
}

// Whatever is typed or read from a file, the text shown is the one the device gives
// back: every printable character and the German letters, through the binary image.
TEST_F(FrameworkParamString, TheDeviceGivesBackTheTextShown) {
    std::string alle;
    for (int c = 32; c <= 126; ++c) alle += static_cast<char>(c);
    const std::string texte[] = {alle.substr(0, 31), alle.substr(31, 31), alle.substr(62),
                                 "Strang [1] $5", "Gr\u00fc\u00dfe \u00b0C |~\\{}"};
    for (const std::string& text : texte) {
        TParamItemString getippt("S");
        getippt.MaxLaenge = 31;
        getippt.SetAttribut("Inhalt", text);
        TParamItemString ausDatei("S");
        ausDatei.MaxLaenge = 31;
        ASSERT_TRUE(itemAusIni(ausDatei, "S_Inhalt=" + platform::utf8ToAnsi(text) + "\r\n", 1));
        for (const TParamItemString* s : {&getippt, &ausDatei}) {
            TParamItemString geraet("S");
            ASSERT_TRUE(itemLesen(geraet, itemBytes(*s)));
            EXPECT_EQ(geraet.AttributText("Inhalt"), s->AttributText("Inhalt")) << text;
        }
    }
    TParamItemString s("X");
    ASSERT_TRUE(itemAusIni(s, "X_Inhalt=Strang [1] $5 \xb0" "C\r\n", 1));
    EXPECT_EQ(s.AttributText("Inhalt"), "Strang 1 5 \u00b0C");
}

TEST_F(FrameworkParamString, BinaryFieldsWithoutTerminatorAndShortReads) {
    TParamItemString s("S");
    s.SetAttribut("Inhalt", "alt");
    Bytes voll(6, 0);
    voll.resize(38, 'A');
    ASSERT_TRUE(itemLesen(s, voll));
    // A field without a zero byte is kept whole and written back as read.
    EXPECT_EQ(s.AttributText("Inhalt"), std::string(32, 'A'));
    EXPECT_EQ(itemBytes(s), voll);

    TParamItemString t("T");
    t.SetAttribut("Inhalt", "alt");
    voll.pop_back();
    EXPECT_FALSE(itemLesen(t, voll));
    EXPECT_EQ(t.AttributText("Inhalt"), "alt");

    // Bytes after the first zero are not part of the text.
    Bytes mitte(38, 0);
    mitte[6] = 'a';
    mitte[8] = 'b';
    ASSERT_TRUE(itemLesen(t, mitte));
    EXPECT_EQ(t.AttributText("Inhalt"), "a");
}

TEST_F(FrameworkParamString, ControlCharactersOfABinaryTextDoNotBreakTheFile) {
    TParamItemString s("S");
    Bytes b(38, 0);
    const std::string boese = "a\r\n[Neu]\r\nS_RefNr=9";
    std::copy(boese.begin(), boese.end(), b.begin() + 6);
    ASSERT_TRUE(itemLesen(s, b));
    auto ini = platform::IniFile::emptyOn("t.kvp");
    s.SchreibeIni("S", ini, 1);
    const auto wieder = platform::IniFile::fromBytes(ini.toBytes(), "t.kvp");
    EXPECT_FALSE(wieder.sectionExists("Neu"));
    EXPECT_EQ(wieder.readString("S", "S_Inhalt"), "a\u00c4Neu\u00dcS_RefNr=9");  // [ and ] are device letters
    EXPECT_EQ(wieder.readString("S", "S_RefNr"), "0");
}

// A kind that passes texts to the device byte for byte, as families derive it.
struct RohText : TParamItemString {
    using TParamItemString::TParamItemString;
    std::string NachGeraet(std::string_view t) const override { return std::string(t); }
    std::string VonGeraet(std::string_view t) const override { return std::string(t); }
};

TEST_F(FrameworkParamString, DerivedKindsReplaceTheTranslation) {
    RohText r("R");
    Bytes b(38, 0);
    b[6] = '$';
    b[7] = '~';
    ASSERT_TRUE(itemLesen(r, b));
    EXPECT_EQ(r.AttributText("Inhalt"), "$~");
    EXPECT_EQ(itemBytes(r), b);
    // Its characters come back as they are, so typing and files keep them.
    r.SetAttribut("Inhalt", "AT$[1]~");
    EXPECT_EQ(r.AttributText("Inhalt"), "AT$[1]~");
    ASSERT_TRUE(itemAusIni(r, "R_Inhalt=|\\{}\r\n", 1));
    EXPECT_EQ(r.AttributText("Inhalt"), "|\\{}");
}

} // namespace
