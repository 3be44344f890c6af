// The item base and the numeric kinds: texts, limits, access flags, ini keys
// and modes, binary and online forms.

#include "framework/uparamitem_bool.h"
#include "framework/uparamitem_byte.h"
#include "framework/uparamitem_dword.h"
#include "framework/uparamitem_int.h"
#include "framework/uparamitem_word.h"
#include "framework/uparamitem_word_special.h"
#include "paramtestutil.h"

#include <memory>

namespace {

using fw::TSetzErgebnis;

// The empty subclass gives these tests a suite name of their own, while whatever setup they need
// stays in the shared base.
class FrameworkParamItem : public FrameworkParamTest {};

// A name without a branch of its own falls through to the bool kind. "Bool" is therefore matched
// by default, and a misspelt kind in a table below would also give a bool item instead of failing.
std::unique_ptr<fw::TParamItem> neuesItem(const std::string& art) {
    if (art == "Byte") return std::make_unique<fw::TParamItemByte>("X");
    if (art == "Word") return std::make_unique<fw::TParamItemWord>("X");
    if (art == "WordSpecial") return std::make_unique<fw::TParamItemWordSpecial>("X");
    if (art == "DWord") return std::make_unique<fw::TParamItemDWord>("X");
    if (art == "Int") return std::make_unique<fw::TParamItemInt>("X");
    return std::make_unique<fw::TParamItemBool>("X");
}

// A number is taken whole or not at all: leading blanks, a plus sign and $ for hexadecimal pass,
// while a trailing blank, 0x, letters or a value outside the type leave the earlier value
// standing. The bool kind works differently: "1" gives 1 and the other texts tried give 0, even
// "01" and " 1", so it overwrites where the numbers refuse.
TEST_F(FrameworkParamItem, TextsOfEveryNumericKindWithLimitsAndRefusals) {
    struct Fall {
        const char* art;
        const char* vorher;  // set first
        const char* text;
        const char* danach;  // "Inhalt" afterwards
    };
    const Fall faelle[] = {
        {"Byte", "7", "255", "255"},       {"Byte", "7", "256", "7"},
        {"Byte", "7", "-1", "7"},          {"Byte", "7", "$1F", "31"},
        {"Byte", "7", "  12", "12"},       {"Byte", "7", "12 ", "7"},
        {"Byte", "7", "abc", "7"},         {"Byte", "7", "", "7"},
        {"Byte", "7", "0x10", "7"},        {"Byte", "7", "+3", "3"},
        {"Word", "7", "65535", "65535"},   {"Word", "7", "65536", "7"},
        {"WordSpecial", "7", "65535", "65535"},
        {"DWord", "7", "4294967295", "4294967295"},
        {"DWord", "7", "4294967296", "7"}, {"DWord", "7", "-1", "7"},
        {"DWord", "7", "$FFFFFFFF", "4294967295"},
        {"DWord", "7", "99999999999999999999", "7"},
        {"Int", "7", "-2147483648", "-2147483648"},
        {"Int", "7", "2147483647", "2147483647"},
        {"Int", "7", "2147483648", "7"},   {"Int", "7", "-2147483649", "7"},
        {"Bool", "1", "1", "1"},           {"Bool", "1", "true", "0"},
        {"Bool", "1", "01", "0"},          {"Bool", "1", " 1", "0"},
        {"Bool", "1", "", "0"},
    };
    for (const Fall& f : faelle) {
        auto item = neuesItem(f.art);
        EXPECT_EQ(item->AttributText("Inhalt"), "0") << f.art;
        // The start values 7 and 1 differ from the 0 of a new item, so a kept value cannot be
        // confused with one that was reset.
        item->SetAttribut("Inhalt", f.vorher);
        item->SetAttribut("Inhalt", f.text);
        EXPECT_EQ(item->AttributText("Inhalt"), f.danach) << f.art << " '" << f.text << "'";
    }
}

// Attribute names are compared with their case, so "inhalt" is not "Inhalt". GetAttribut shows an
// unknown name just by leaving its argument alone; a caller that reuses a string finds the old
// text in it.
TEST_F(FrameworkParamItem, UnknownAttributesAreIgnoredAndLeaveTheCallersText) {
    for (const char* art : {"Byte", "Word", "DWord", "Int", "Bool"}) {
        auto item = neuesItem(art);
        EXPECT_EQ(item->SetAttribut("inhalt", "1"), TSetzErgebnis::Abgelehnt) << art;
        std::string text = "vorher";
        item->GetAttribut("Wert", text);
        EXPECT_EQ(text, "vorher") << art;
        EXPECT_EQ(item->AttributText("Inhalt"), "0") << art;
    }
}

// The limits belong to the permitted range: with Max 20 the text "20" is taken and "25" refused.
TEST_F(FrameworkParamItem, ByteLimitsRefuseAndPullTheValue) {
    fw::TParamItemByte b("B");
    b.Min = 10;
    b.Max = 20;
    b.Wert = 15;
    EXPECT_EQ(b.SetAttribut("Inhalt", "25"), TSetzErgebnis::Abgelehnt);
    EXPECT_EQ(b.Wert, 15);
    EXPECT_EQ(b.SetAttribut("Inhalt", "20"), TSetzErgebnis::Gesetzt);
    EXPECT_EQ(b.Wert, 20);
    b.SetAttribut("Inhalt", "abc");
    EXPECT_EQ(b.Wert, 20);
    b.SetAttribut("Inhalt", "$14");
    EXPECT_EQ(b.Wert, 20);

    fw::TParamItemByte c("C");
    c.SetMin(300);  // outside the byte: nothing at all
    EXPECT_EQ(c.GetMin(), 0);
    c.Wert = 10;
    // 12.5 is cut to 12, and the value 10, now below the limit, is raised to it.
    c.SetMin(12.5);
    EXPECT_EQ(c.Min, 12);
    EXPECT_EQ(c.Wert, 12);
    // -1 does not fit a byte, so Max stays at 255; it is neither wrapped nor clamped to 0.
    c.SetMax(-1);
    EXPECT_EQ(c.Max, 255);
}

TEST_F(FrameworkParamItem, WordMaxPullsTheValueOnlyWithinTheOtherLimit) {
    fw::TParamItemWord w("W");
    w.Wert = 7;
    // The value 7 lies above the new maximum and comes down to 5, which Min 0 permits.
    w.SetMax(5);
    EXPECT_EQ(w.Max, 5);
    EXPECT_EQ(w.Wert, 5);

    fw::TParamItemWord v("V");
    v.Wert = 7;
    // SetMax does not compare itself with Min, so Min 6 and Max 5 can stand together with a value
    // of 7. Code that uses the limits cannot rely on Min <= Max or on Wert lying between them.
    v.Min = 6;
    v.SetMax(5);
    EXPECT_EQ(v.Max, 5);
    EXPECT_EQ(v.Wert, 7);  // 5 is below Min: refused
}

TEST_F(FrameworkParamItem, DWordAndIntLimitsUseTheirFullRange) {
    fw::TParamItemDWord d("D");
    // Limits are passed as floating point, so 3000000000, too large for a signed 32-bit number,
    // arrives unchanged. The fresh value 0 lies below it and is pulled up.
    d.SetMin(3000000000.0L);
    EXPECT_EQ(d.Min, 3000000000u);
    EXPECT_EQ(d.Wert, 3000000000u);
    d.SetMax(4000000000.0L);
    EXPECT_EQ(d.Max, 4000000000u);
    EXPECT_EQ(d.SetAttribut("Inhalt", "4000000001"), TSetzErgebnis::Abgelehnt);
    EXPECT_EQ(d.SetAttribut("Inhalt", "3500000000"), TSetzErgebnis::Gesetzt);
    // 3500000000 lies above the new maximum and comes down to it; 3200000000 is still above Min.
    d.SetMax(3200000000.0L);
    EXPECT_EQ(d.Wert, 3200000000u);
    // Beyond 64 bits and NaN there is no whole part: nothing changes.
    d.SetMin(1e30L);
    d.SetMin(std::numeric_limits<long double>::quiet_NaN());
    EXPECT_EQ(d.Min, 3000000000u);

    fw::TParamItemInt i("I");
    i.SetMin(-5.5);  // floor: -6
    EXPECT_EQ(i.Min, -6);
    EXPECT_EQ(i.Wert, 0);
    // The value 0 lies above -3 and is pulled down; -3 is accepted because Min is -6.
    i.SetMax(-3);
    EXPECT_EQ(i.Max, -3);
    EXPECT_EQ(i.Wert, -3);
    EXPECT_EQ(i.GetMin(), -6);
}

TEST_F(FrameworkParamItem, BoolHasNoLimitsAndKeepsItsRawByte) {
    fw::TParamItemBool b("B");
    // Both setters do nothing here and both getters answer 0. That pair must not be taken for a
    // range, since it would rule out the value 1.
    b.SetMin(5);
    b.SetMax(-5);
    EXPECT_EQ(b.GetMin(), 0);
    EXPECT_EQ(b.GetMax(), 0);
    EXPECT_EQ(b.Wert, 0);
    // Four bytes of RefNr, two of flags, then the value 07. As text a nonzero byte shows as "1",
    // but writing gives 07 back, so a record passes through unchanged instead of being normalised
    // to 01.
    ASSERT_TRUE(itemLesen(b, hexBytes("01000000 0000 07")));
    EXPECT_EQ(b.AttributText("Inhalt"), "1");
    EXPECT_EQ(hexText(itemBytes(b)), "01 00 00 00 00 00 07");
}

// Setting or clearing a bit twice must equal doing it once. Bit 3 is 8, where adding it twice
// would give 16; clearing bit 15 of 0xFFFF gives 0x7FFF, where subtracting it twice would wrap
// back to 0xFFFF.
TEST_F(FrameworkParamItem, AccessFlagsSetEachBitOnceAndIgnoreBitsBeyond15) {
    fw::TParamItemByte b("B");
    b.SetZugriffsflag(3, true);
    b.SetZugriffsflag(3, true);
    EXPECT_EQ(b.Zugriffsflags, 8);
    b.SetZugriffsflag(16, true);
    b.SetZugriffsflag(-1, true);
    EXPECT_EQ(b.Zugriffsflags, 8);
    b.Zugriffsflags = 0xFFFF;
    EXPECT_TRUE(b.GetZugriffsflag(15));
    EXPECT_FALSE(b.GetZugriffsflag(16));
    b.SetZugriffsflag(15, false);
    b.SetZugriffsflag(15, false);
    EXPECT_EQ(b.Zugriffsflags, 0x7FFF);
}

// The binary form is 4 bytes of RefNr, 2 of flags and then the value, so a byte makes 7, a word 8
// and a dword 10. The online form leaves out the flags, hence the 2 less.
TEST_F(FrameworkParamItem, SizesOfTheBinaryAndOnlineForms) {
    const struct {
        const char* art;
        int binaer;
    } faelle[] = {{"Byte", 7}, {"Word", 8}, {"WordSpecial", 8}, {"DWord", 10}, {"Int", 10}, {"Bool", 7}};
    for (const auto& f : faelle) {
        auto item = neuesItem(f.art);
        EXPECT_EQ(item->GetBinaerLaenge(false), f.binaer) << f.art;
        EXPECT_EQ(item->GetBinaerLaenge(true), f.binaer - 2) << f.art;
    }
}

TEST_F(FrameworkParamItem, WordBinaryAndOnlineFormsAreLittleEndian) {
    fw::TParamItemWord w("W");
    w.RefNr = 0x01020304;
    w.Zugriffsflags = 0x0A0B;
    w.Wert = 0xBEEF;
    EXPECT_EQ(hexText(itemBytes(w)), "04 03 02 01 0B 0A EF BE");
    // The online directions are not mirror images: writing puts RefNr before the value, reading
    // expects the value at once. Bytes written online cannot be handed to the online reader as
    // they are.
    EXPECT_EQ(hexText(itemBytes(w, true)), "04 03 02 01 EF BE");

    // Online reading takes the value alone.
    fw::TParamItemWord v("V");
    std::int64_t gelesen = 0;
    // The word takes 34 12 as 0x1234 and stops after 2 bytes; FFFF is left in the stream and RefNr
    // stays 0.
    EXPECT_TRUE(itemLesen(v, hexBytes("3412 FFFF"), true, &gelesen));
    EXPECT_EQ(gelesen, 2);
    EXPECT_EQ(v.Wert, 0x1234);
    EXPECT_EQ(v.RefNr, 0);

    fw::TParamItemInt i("I");
    i.Wert = -2;
    EXPECT_EQ(hexText(itemBytes(i, true)), "00 00 00 00 FE FF FF FF");
}

TEST_F(FrameworkParamItem, ShortBinaryReadsAnswerFalseAndRaiseTheHighestRefNr) {
    fw::TParamItemDWord d("D");
    EXPECT_FALSE(itemLesen(d, hexBytes("050000")));            // RefNr short
    EXPECT_FALSE(itemLesen(d, hexBytes("05000000 01")));       // flags short
    EXPECT_FALSE(itemLesen(d, hexBytes("05000000 0100 0102")));  // value short
    // Fields are stored as they are read and not rolled back: the 5 of the cut records stays in
    // RefNr, while the incomplete value leaves Wert at 0. After a false answer an item can be
    // partly updated.
    EXPECT_EQ(d.RefNr, 5);
    EXPECT_EQ(d.Wert, 0u);
    EXPECT_TRUE(itemLesen(d, hexBytes("09000000 0100 01020304")));
    EXPECT_EQ(d.Wert, 0x04030201u);
    // RefNrVergeben counts on from this mark; in the read-mode test below, a highest number of 12
    // leads to 13.
    EXPECT_EQ(fw::Daten().HoechsteItemRefNr, 9);
    EXPECT_FALSE(itemLesen(d, {}, true));
}

TEST_F(FrameworkParamItem, IniKeysAreWrittenFlagsRefNrThenValue) {
    fw::TParamItemWord w("Wert");
    w.Zugriffsflags = 18;
    w.RefNr = 4;
    w.Wert = 300;
    const std::vector<std::string> alle = {"Wert_Zugriffsflags=18", "Wert_RefNr=4", "Wert_Inhalt=300"};
    // Flags 18 are bits 1 and 4, so the item is not fixed. That is why mode 4 still writes its
    // value, though without flags and RefNr, until ZugriffFest is set below.
    for (int modus : {1, 3, 5, 6}) EXPECT_EQ(itemIniZeilen(w, modus), alle) << modus;
    EXPECT_EQ(itemIniZeilen(w, 4), std::vector<std::string>{"Wert_Inhalt=300"});
    w.SetZugriffsflag(fw::ZugriffFest, true);
    EXPECT_TRUE(itemIniZeilen(w, 4).empty());
}

TEST_F(FrameworkParamItem, ReadModesOfTheBaseKeys) {
    const std::string datei = "X_Zugriffsflags=6\r\nX_RefNr=12\r\nX_Inhalt=99\r\n";
    {
        // Mode 1: everything; RefNr 0 without its key.
        fw::TParamItemByte b("X");
        ASSERT_TRUE(itemAusIni(b, datei, 1));
        EXPECT_EQ(b.Zugriffsflags, 6);
        EXPECT_EQ(b.RefNr, 12);
        EXPECT_EQ(b.Wert, 99);
        // The 1 set here differs from the 6 read before, so it shows that a missing flags key
        // keeps what the item has. A missing RefNr key, by contrast, clears the number in mode 1.
        b.Zugriffsflags = 1;
        ASSERT_TRUE(itemAusIni(b, "X_Inhalt=5\r\n", 1));
        EXPECT_EQ(b.RefNr, 0);
        EXPECT_EQ(b.Zugriffsflags, 1);
        b.RefNrVergeben();
        EXPECT_EQ(b.RefNr, 13);  // above every RefNr read so far
    }
    {
        // Mode 4: a fixed item reads nothing; another keeps its flags and its RefNr without the key.
        fw::TParamItemByte fest("X");
        fest.Zugriffsflags = 1;
        fest.Wert = 3;
        ASSERT_TRUE(itemAusIni(fest, datei, 4));
        EXPECT_EQ(fest.Wert, 3);
        EXPECT_EQ(fest.RefNr, 0);
        EXPECT_EQ(fest.Zugriffsflags, 1);

        fw::TParamItemByte frei("X");
        // 16 is bit 4 and not the fixed bit 0, so mode 4 reads the value but passes over the flags
        // 6 in the file.
        frei.Zugriffsflags = 16;
        frei.RefNr = 8;
        ASSERT_TRUE(itemAusIni(frei, "X_Zugriffsflags=6\r\nX_Inhalt=99\r\n", 4));
        EXPECT_EQ(frei.Zugriffsflags, 16);
        EXPECT_EQ(frei.RefNr, 8);
        EXPECT_EQ(frei.Wert, 99);
    }
    {
        // Mode 5 reads the values too and keeps flags and RefNr without keys.
        fw::TParamItemByte b("X");
        b.RefNr = 8;
        b.Zugriffsflags = 2;
        // An unreadable RefNr counts as a missing one: mode 5 keeps 8, where mode 1 would set 0.
        ASSERT_TRUE(itemAusIni(b, "X_Inhalt=42\r\nX_RefNr=junk\r\n", 5));
        EXPECT_EQ(b.RefNr, 8);
        EXPECT_EQ(b.Zugriffsflags, 2);
        EXPECT_EQ(b.Wert, 42);
    }
}

// Flags 3 are bits 0 and 1, flags 5 are bits 0 and 2, so bit 1 is exchanged for bit 2. The switch
// is on throughout; the exchange still needs a module object and mode 5, and the last read, in
// mode 1, leaves 3 as it is.
TEST_F(FrameworkParamItem, CalibrationSwitchCountsAsPasswordInDefaultsOnlyWithTheModule) {
    fw::Daten().EichschalterAlsKennwort = true;
    fw::TParamItemByte b("X");
    ASSERT_TRUE(itemAusIni(b, "X_Zugriffsflags=3\r\n", 5));
    EXPECT_EQ(b.Zugriffsflags, 3);  // no module object yet
    fw::ModulBezug().Vorhanden = true;
    ASSERT_TRUE(itemAusIni(b, "X_Zugriffsflags=3\r\n", 5));
    EXPECT_EQ(b.Zugriffsflags, 5);
    ASSERT_TRUE(itemAusIni(b, "X_Zugriffsflags=3\r\n", 1));
    EXPECT_EQ(b.Zugriffsflags, 3);
}

TEST_F(FrameworkParamItem, JunkInNumericKeysGivesTheDefaults) {
    fw::TParamItemWord w("X");
    w.Zugriffsflags = 4;
    w.Wert = 9;
    // Unreadable keys do not fail the read. Flags and value keep 4 and 9, while RefNr becomes 0,
    // as it does in mode 1 without its key.
    ASSERT_TRUE(itemAusIni(w, "X_Zugriffsflags=abc\r\nX_RefNr=1.5\r\nX_Inhalt=7x\r\n", 1));
    EXPECT_EQ(w.Zugriffsflags, 4);
    EXPECT_EQ(w.RefNr, 0);
    EXPECT_EQ(w.Wert, 9);
    // Flag words outside 16 bits count as missing; hexadecimal keys are taken.
    ASSERT_TRUE(itemAusIni(w, "X_Zugriffsflags=70000\r\nX_RefNr=0x10\r\n", 1));
    EXPECT_EQ(w.Zugriffsflags, 4);
    // The key is parsed more freely than the attribute text: 0x10 is read as 16 here, while
    // SetAttribut on a byte item refuses "0x10".
    EXPECT_EQ(w.RefNr, 16);
    ASSERT_TRUE(itemAusIni(w, "X_Zugriffsflags=-1\r\nX_RefNr=$11\r\n", 1));
    EXPECT_EQ(w.Zugriffsflags, 4);
    EXPECT_EQ(w.RefNr, 17);
}

TEST_F(FrameworkParamItem, WordSpecialReadsZeroWithoutAValidValue) {
    fw::TParamItemWordSpecial s("X");
    fw::TParamItemWord w("X");
    // A missing, an empty and an unreadable value all put 0 into the special word, where the plain
    // word keeps its 5. Both are set back to 5 in each round so that no result carries over.
    for (const char* zeilen : {"", "X_Inhalt=\r\n", "X_Inhalt=abc\r\n"}) {
        s.Wert = 5;
        w.Wert = 5;
        ASSERT_TRUE(itemAusIni(s, zeilen, 1));
        ASSERT_TRUE(itemAusIni(w, zeilen, 1));
        EXPECT_EQ(s.Wert, 0) << zeilen;
        EXPECT_EQ(w.Wert, 5) << zeilen;
    }
    ASSERT_TRUE(itemAusIni(s, "X_Inhalt=44\r\n", 1));
    EXPECT_EQ(s.Wert, 44);
    // 0 is subject to Min.
    s.Min = 2;
    s.Wert = 5;
    ASSERT_TRUE(itemAusIni(s, "", 1));
    EXPECT_EQ(s.Wert, 5);
    // Fixed in mode 4: untouched.
    s.Zugriffsflags = 1;
    ASSERT_TRUE(itemAusIni(s, "", 4));
    EXPECT_EQ(s.Wert, 5);
}

// The default is the item's own current value as text, here "3", and it answers for the absent
// section T. B_Inhalt in S is present but empty, so it gives "" even when the default is asked
// for.
TEST_F(FrameworkParamItem, LeseAttributWithAndWithoutDefault) {
    fw::TParamItemByte b("B");
    b.Wert = 3;
    const auto ini = iniAus("[S]\r\nB_Inhalt=\r\nB_Leer=\r\n");
    const fw::TSection s(&ini, "S");
    EXPECT_EQ(b.LeseAttribut(s, "Inhalt", true), "");
    EXPECT_EQ(b.LeseAttribut(s, "Fehlt", false), "");
    const fw::TSection leer(&ini, "T");
    EXPECT_EQ(b.LeseAttribut(leer, "Inhalt", true), "3");
    EXPECT_EQ(b.LeseAttributIni("S", "Inhalt", ini, true), "");
    EXPECT_EQ(b.LeseAttributIni("T", "Inhalt", ini, true), "3");
}

} // namespace
