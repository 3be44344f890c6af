// Parameter objects: sections, record layout and matching, golden records of
// every item kind, the binary image of a module, searches and the object text.

#include "framework/u_objektindex.h"
#include "framework/uparamitem_bool.h"
#include "framework/uparamitem_byte.h"
#include "framework/uparamitem_dword.h"
#include "framework/uparamitem_export.h"
#include "framework/uparamitem_festpunkt.h"
#include "framework/uparamitem_import.h"
#include "framework/uparamitem_int.h"
#include "framework/uparamitem_longstring.h"
#include "framework/uparamitem_ref.h"
#include "framework/uparamitem_string.h"
#include "framework/uparamitem_word.h"
#include "framework/uparamitem_word_special.h"
#include "paramtestutil.h"

#include <cstdio>
#include <functional>
#include <memory>

namespace {

using fw::TParamObjekt;

class FrameworkParamObjekt : public FrameworkParamTest {};

// The length is asked for first because the memory stream works on a buffer of fixed size. The
// result holds the records in the order of the list, and the tests rely on that for their byte
// offsets.
Bytes bildVon(const std::vector<TParamObjekt*>& objekte) {
    Bytes b(static_cast<std::size_t>(fw::BinaerbildLaenge(objekte)));
    fw::TKivoMemoryStream s(b.data(), static_cast<std::int64_t>(b.size()));
    fw::BinaerbildSchreiben(s, objekte);
    return b;
}

// The image is taken by value, since the stream wants a writable pointer and the caller's bytes
// must stay as they are for later comparisons. Without a callback in neu, a record that fits none
// of the objects makes the read fail.
bool bildLesen(Bytes b, const std::vector<TParamObjekt*>& objekte,
               const std::function<bool(fw::TStream&)>& neu = {}) {
    fw::TKivoMemoryStream s(b.data(), static_cast<std::int64_t>(b.size()));
    return fw::BinaerbildLesen(s, [&] { return objekte; }, neu);
}

// A class that can be two record types (created as 14, may also be 15).
struct ZweiArten : TestObjekt {
    using TestObjekt::TestObjekt;
    // Reading asks this before it changes Bedeutung: a type that is allowed here is taken over
    // from file or image, while 16 is refused and the object keeps the type it has.
    bool BedeutungMoeglich(std::int32_t Art) const override { return Art == 14 || Art == 15; }
};

// The header takes 10 bytes: RefNr 4, Bedeutung 4, flag word 2. An item adds 6 bytes for its own
// RefNr and flags, then its value, so a byte item takes 7 and a string item 6 + 32 = 38, which
// gives 10 + 7 + 38 = 55. A nested object counts with its own header.
TEST_F(FrameworkParamObjekt, RecordSizes) {
    TestObjekt leer("Leer", 1);
    EXPECT_EQ(leer.GetBinaerLaenge(), 10);
    fw::TParamItemByte b("B");
    fw::TParamItemString s("S");
    TestObjekt zwei("Zwei", 2, {&b, &s});
    EXPECT_EQ(zwei.GetBinaerLaenge(), 55);
    fw::TParamItemFestpunkt f("F");
    TestObjekt fest("Fest", 3, {&f});
    EXPECT_EQ(fest.GetBinaerLaenge(), 21);
    TestObjekt aussen("Aussen", 4, {&b, &fest});
    EXPECT_EQ(aussen.GetBinaerLaenge(), 10 + 7 + 21);
}

// One object per item kind: the item's values, its record and the text the
// record reads back to.
struct Golden {
    const char* art;
    std::function<std::unique_ptr<fw::TParamItem>()> machen;
    const char* attribut;
    const char* text;
    std::string bytes;  // the whole record
};

// The text starts with a blank so that it can be appended directly to a hex string that ends in a
// digit.
std::string nullen(int n) {
    std::string z;
    for (int i = 0; i < n; ++i) z += " 00";
    return z;
}

// Gives the items one common RefNr and flag word, so that the golden records can share a single
// prefix. Kinds whose values are plain fields are filled by the caller and pass no inhalt.
template <typename T>
std::unique_ptr<fw::TParamItem> mit(std::unique_ptr<T> item, const char* inhalt = nullptr) {
    item->RefNr = 0x21;
    item->Zugriffsflags = 0x0012;  // bits 1 and 4: the record's flag word gets bit 1
    if (inhalt) item->SetAttribut("Inhalt", inhalt);
    return item;
}

// Numbers are stored with the low byte first, so 4660 = 0x1234 becomes 34 12. A fixed-point value
// is a 4-byte mantissa and one exponent byte that counts the digits before the comma: -12,5 is
// mantissa -125 (83 FF FF FF) with exponent 2.
std::vector<Golden> goldene() {
    // Record RefNr 5, Bedeutung 14, flag word 2; the item's RefNr 0x21 and flags 0x12.
    const std::string k = "05 00 00 00 0E 00 00 00 02 00 21 00 00 00 12 00 ";
    return {
        {"Byte", [] { return mit(std::make_unique<fw::TParamItemByte>("Wert"), "200"); }, "Inhalt", "200", k + "C8"},
        {"Word", [] { return mit(std::make_unique<fw::TParamItemWord>("Wert"), "4660"); }, "Inhalt", "4660", k + "34 12"},
        {"WordSpecial", [] { return mit(std::make_unique<fw::TParamItemWordSpecial>("Wert"), "65535"); }, "Inhalt",
         "65535", k + "FF FF"},
        {"DWord", [] { return mit(std::make_unique<fw::TParamItemDWord>("Wert"), "4294967294"); }, "Inhalt",
         "4294967294", k + "FE FF FF FF"},
        {"Int", [] { return mit(std::make_unique<fw::TParamItemInt>("Wert"), "-123"); }, "Inhalt", "-123",
         k + "85 FF FF FF"},
        {"Bool", [] { return mit(std::make_unique<fw::TParamItemBool>("Wert"), "1"); }, "Inhalt", "1", k + "01"},
        {"Festpunkt", [] { return mit(std::make_unique<fw::TParamItemFestpunkt>("Wert"), "-12,5"); }, "Inhalt",
         "-12,5", k + "83 FF FF FF 02"},
        {"String",
         [] {
             auto s = std::make_unique<fw::TParamItemString>("Wert");
             // The literal is split because a hex escape takes in all hex digits that follow;
             // without the breaks, the e and the C would become part of the escapes. The record
             // has codes of its own for the special letters: ü is 7D, ß is 7E and ° is 24. The 8
             // characters are filled up with 24 zero bytes to 32.
             s->Text = "Gr\xfc\xdf" "e \xb0" "C";  // as a binary read leaves it
             return mit(std::move(s));
         },
         "Inhalt", "Gr\u00fc\u00dfe \u00b0C", k + "47 72 7D 7E 65 20 24 43" + nullen(24)},
        {"LongString", [] { return mit(std::make_unique<fw::TParamItemLongString>("Wert"), "Lang"); }, "Inhalt",
         "Lang", k + "4C 61 6E 67" + nullen(60)},
        {"Import",
         [] {
             // The record does not follow the order of the constructor arguments: the last one, 3,
             // is written first and the unit, 9, second. Then come DPId, ExpModulId and ExpDPId, 4
             // bytes each.
             auto i = std::make_unique<fw::TParamItemImport>("Wert", 9, 3);
             i->DPId = 5;
             i->ExpModulId = 2;
             i->ExpDPId = 7;
             return mit(std::move(i));
         },
         "ExpDPId", "7", k + "03 00 00 00 09 00 00 00 05 00 00 00 02 00 00 00 07 00 00 00"},
        {"Export",
         [] {
             auto e = std::make_unique<fw::TParamItemExport>("Wert", 4, 1);
             e->DPId = 12;
             return mit(std::move(e));
         },
         "DPId", "12", k + "01 00 00 00 04 00 00 00 0C 00 00 00"},
        {"Ref",
         [] {
             auto r = std::make_unique<fw::TParamItemRef>("Wert");
             r->ExpModulId = 3;
             r->ExpRefId = 42;
             return mit(std::move(r));
         },
         "ExpRefId", "42", k + "03 00 00 00 2A 00 00 00"},
    };
}

TEST_F(FrameworkParamObjekt, GoldenRecordsOfEveryItemKindReadBackEqual) {
    for (const Golden& g : goldene()) {
        auto item = g.machen();
        TestObjekt o("Obj", 14, {item.get()});
        o.RefNr = 5;
        const Bytes erwartet = hexBytes(g.bytes);
        const Bytes record = objektBytes(o);
        EXPECT_EQ(hexText(record), hexText(erwartet)) << g.art;

        // The second item is built like the first, then its RefNr, flags and checked attribute are
        // set to 0. The checks below therefore pass only if the read has put these values back.
        auto kopie = g.machen();
        kopie->RefNr = 0;
        kopie->Zugriffsflags = 0;
        kopie->SetAttribut(g.attribut, "0");
        TestObjekt gelesen("Obj", 14, {kopie.get()});
        // The stream constructor takes a non-const pointer. The cast is harmless because this
        // stream is only read from.
        fw::TKivoMemoryStream s(const_cast<std::uint8_t*>(erwartet.data()), static_cast<std::int64_t>(erwartet.size()));
        ASSERT_TRUE(gelesen.LeseBinaer(s)) << g.art;
        EXPECT_TRUE(gelesen.Gefuellt);
        // The read has to end exactly behind the record, because in a module image the next record
        // starts there.
        EXPECT_EQ(s.GetPosition(), static_cast<std::int64_t>(erwartet.size()));
        EXPECT_EQ(gelesen.RefNr, 5);
        EXPECT_EQ(kopie->RefNr, 0x21);
        EXPECT_EQ(kopie->Zugriffsflags, 0x12);
        EXPECT_EQ(kopie->AttributText(g.attribut), g.text) << g.art;
        EXPECT_EQ(objektBytes(gelesen), erwartet) << g.art;
    }
}

TEST_F(FrameworkParamObjekt, FlagWordOfTheRecordAndOfTheObject) {
    fw::TParamItemByte b("B");
    b.SetZugriffsflag(1, true);
    TestObjekt o("O", 1, {&b});
    EXPECT_TRUE(o.GetZugriffsflag(1));
    EXPECT_FALSE(o.GetZugriffsflag(0));
    EXPECT_FALSE(o.GetZugriffsflag(2));
    EXPECT_FALSE(o.GetZugriffsflag(3));
    // Byte 8 is the low byte of the record's flag word, behind RefNr and Bedeutung. Item bit 1
    // gives 2 here; the object's own bit 0 raises it to 3 below.
    EXPECT_EQ(objektBytes(o)[8], 2);
    o.SetZugriffsflag(0, true);
    EXPECT_EQ(objektBytes(o)[8], 3);
    // Bits 1 and 2 cannot be set on the object itself, since they are derived from its items. The
    // calls leave the own word at 1.
    o.SetZugriffsflag(1, true);
    o.SetZugriffsflag(2, true);
    EXPECT_EQ(o.Zugriffsflags, 1);
    TestObjekt leer("L", 1);
    EXPECT_FALSE(leer.GetZugriffsflag(1));

    // Nested objects pass bits 1 and 2 up.
    fw::TParamItemWord w("W");
    w.SetZugriffsflag(2, true);
    TestObjekt innen("I", 2, {&w});
    TestObjekt aussen("A", 3, {&innen});
    EXPECT_TRUE(aussen.GetZugriffsflag(2));
    EXPECT_EQ(objektBytes(aussen)[8], 4);

    // A record keeps bit 0 only; bits 1 and 2 come from the items again.
    fw::TParamItemByte c("C");
    TestObjekt r("R", 1, {&c});
    // The record carries FFFF as its flag word, but its item has flags 0. After the read only bit
    // 0 is left in the own word, and bit 1 reads false because no item has it.
    ASSERT_TRUE(bildLesen(hexBytes("01000000 01000000 FFFF 00000000 0000 00"), {&r}));
    EXPECT_EQ(r.Zugriffsflags, 1);
    EXPECT_FALSE(r.GetZugriffsflag(1));

    // The ini section's whole word is the object's own.
    TestObjekt z("Z", 1, {&b});
    ASSERT_TRUE(z.LeseIniSektion("P", iniAus("[P_Z]\r\nZugriffsflags=2\r\n"), 1));
    EXPECT_EQ(z.Zugriffsflags, 2);
    auto ini = platform::IniFile::emptyOn("x.kvp");
    z.SchreibeIni("P", ini, 1);
    EXPECT_EQ(ini.readString("P_Z", "Zugriffsflags"), "2");
}

// The image keeps bit 0 of the object's own word only, so the record is the
// same whether the word came from a file or from an image.
TEST_F(FrameworkParamObjekt, TheRecordsFlagWordIsTheSameAfterAFileAndAfterItsImage) {
    struct TFall {
        const char* Wort;  // the section's word
        bool ItemBit1;
        std::uint8_t Bild;  // the record's flag word
    };
    // The expected word is bit 0 of the section's word combined with bit 1 of the item. So 9 gives
    // 1, as its bit 3 is dropped, and 65535 with the item bit set gives 1 + 2 = 3. The section has
    // no key for the item, so its flag stays as it was set.
    constexpr TFall faelle[] = {{"2", true, 2}, {"2", false, 0}, {"8", false, 0}, {"9", false, 1}, {"65535", true, 3}};
    for (const TFall& f : faelle) {
        fw::TParamItemByte b("B");
        b.SetZugriffsflag(1, f.ItemBit1);
        TestObjekt o("O", 1, {&b});
        ASSERT_TRUE(o.LeseIniSektion("P", iniAus(std::string("[P_O]\r\nZugriffsflags=") + f.Wort + "\r\n"), 1));
        const Bytes bild = objektBytes(o);
        EXPECT_EQ(bild[8], f.Bild) << f.Wort;
        EXPECT_EQ(bild[9], 0) << f.Wort;
        // The image is read back into the same object, which replaces the whole word from the
        // section by its bit 0. Writing again must still give the same bytes.
        ASSERT_TRUE(bildLesen(bild, {&o}));
        EXPECT_EQ(objektBytes(o), bild) << f.Wort;
    }
}

TEST_F(FrameworkParamObjekt, RecordsOfAnotherTypeAreLeftUnread) {
    fw::TParamItemByte b("B");
    TestObjekt o("O", 14, {&b});
    Bytes fremd = hexBytes("07000000 0F000000 0000 00000000 0000 05");
    fw::TKivoMemoryStream s(fremd.data(), static_cast<std::int64_t>(fremd.size()));
    // A record of another type is not an error: the result is true, but the stream stays at the
    // start of the record so that another object can try it. Callers must look at Gefuellt to
    // learn whether anything was read.
    EXPECT_TRUE(o.LeseBinaer(s));
    EXPECT_EQ(s.GetPosition(), 0);
    EXPECT_FALSE(o.Gefuellt);
    EXPECT_EQ(o.RefNr, 0);
    // The stream works on this very buffer, so changing the low byte of Bedeutung from 15 to 14 is
    // enough. The position is still 0 and the same record now fits.
    fremd[4] = 14;
    EXPECT_TRUE(o.LeseBinaer(s));
    EXPECT_TRUE(o.Gefuellt);
    EXPECT_EQ(b.Wert, 5);
    // Reading a record also raises the highest object number in use, here to the 7 in its header,
    // so the numbering has to know numbers that came from an image.
    EXPECT_EQ(fw::Daten().HoechsteObjektRefNr, 7);
    // Nor is it read by a class that allows several types; it keeps its own.
    fw::TParamItemByte z("Z");
    ZweiArten zwei("Z", 15, {&z});
    fremd[4] = 16;
    // The read that succeeded above has moved the stream behind the record, so it has to be set
    // back before the next try.
    s.SetPosition(0);
    EXPECT_TRUE(zwei.LeseBinaer(s));
    EXPECT_EQ(s.GetPosition(), 0);
    EXPECT_FALSE(zwei.Gefuellt);
    EXPECT_EQ(zwei.Bedeutung, 15);

    // Bedeutung 0 takes any record and stays 0.
    fw::TParamItemByte c("C");
    TestObjekt jedes("J", 0, {&c});
    fremd[4] = 99;
    fw::TKivoMemoryStream t(fremd.data(), static_cast<std::int64_t>(fremd.size()));
    EXPECT_TRUE(jedes.LeseBinaer(t));
    EXPECT_TRUE(jedes.Gefuellt);
    EXPECT_EQ(jedes.Bedeutung, 0);

    // Without children the header is the whole record.
    TestObjekt leer("L", 3);
    Bytes kopf = hexBytes("01000000 03000000 0000");
    fw::TKivoMemoryStream u(kopf.data(), 10);
    EXPECT_TRUE(leer.LeseBinaer(u));
    EXPECT_TRUE(leer.Gefuellt);
}

TEST_F(FrameworkParamObjekt, TruncatedRecordsFail) {
    fw::TParamItemByte b("B"), c("C");
    fw::TParamItemWord w("W");
    // Bedeutung 0 lets the nested object accept its part whatever type it names, so the failures
    // below come from missing bytes and not from a type that does not match.
    TestObjekt innen("I", 0, {&c});
    TestObjekt o("O", 14, {&b, &innen, &w});
    const Bytes ganz = objektBytes(o);
    ASSERT_EQ(ganz.size(), 10u + 7u + 17u + 8u);
    // Cuts the 42-byte record at each length from 0 to 41, so the end falls in the header, in an
    // item and in the nested object. An empty stream counts as a failure too, unlike a record of
    // another type, which returns true.
    for (std::size_t n = 0; n < ganz.size(); ++n) {
        // Reset before each length so that a flag left from an earlier pass cannot hide or fake a
        // result.
        o.Gefuellt = innen.Gefuellt = false;
        Bytes kurz(ganz.begin(), ganz.begin() + static_cast<std::ptrdiff_t>(n));
        fw::TKivoMemoryStream s(kurz.data(), static_cast<std::int64_t>(kurz.size()));
        EXPECT_FALSE(o.LeseBinaer(s)) << n;
        EXPECT_FALSE(o.Gefuellt) << n;
    }
}

// The items are declared before the objects that point to them, so they are constructed first and
// destroyed last. The pointers lead to members of the same Modul, so an instance should stay where
// it was built and not be copied.
struct Modul {
    fw::TParamItemByte b1{"B"};
    fw::TParamItemWord w2{"W"};
    fw::TParamItemString s3{"S"};
    TestObjekt o1{"Eins", 1, {&b1}};
    TestObjekt o2{"Zwei", 2, {&w2}};
    TestObjekt o3{"Drei", 3, {&s3}};
    std::vector<TParamObjekt*> liste() { return {&o1, &o2, &o3}; }
    void fuellen() {
        b1.Wert = 11;
        w2.Wert = 2222;
        s3.SetAttribut("Inhalt", "drei");
        int n = 1;
        for (TParamObjekt* o : liste()) o->RefNr = n++;
    }
};

TEST_F(FrameworkParamObjekt, ModuleImageReadsInOrderAndReordered) {
    Modul a;
    a.fuellen();
    const Bytes bild = bildVon(a.liste());
    // The records take 10 + 7, 10 + 8 and 10 + 38 bytes. They start at 0, 17 and 35, and the tests
    // below use these offsets to cut and change the image.
    EXPECT_EQ(bild.size(), 17u + 18u + 48u);

    Modul b;
    ASSERT_TRUE(bildLesen(bild, b.liste()));
    EXPECT_EQ(bildVon(b.liste()), bild);
    EXPECT_EQ(b.s3.AttributText("Inhalt"), "drei");

    // The records in another order still go to their objects.
    Bytes umgestellt(bild.begin() + 17 + 18, bild.end());
    umgestellt.insert(umgestellt.end(), bild.begin(), bild.begin() + 17);
    umgestellt.insert(umgestellt.end(), bild.begin() + 17, bild.begin() + 17 + 18);
    Modul c;
    ASSERT_TRUE(bildLesen(umgestellt, c.liste()));
    EXPECT_EQ(bildVon(c.liste()), bild);
    EXPECT_TRUE(meldungen.empty());
}

TEST_F(FrameworkParamObjekt, SecondImageStartsWithEveryObjectUnfilled) {
    Modul a;
    a.fuellen();
    const Bytes bild = bildVon(a.liste());
    Modul b;
    ASSERT_TRUE(bildLesen(bild, b.liste()));
    a.w2.Wert = 3333;
    // After the first read all objects of b are filled. The second read must take their records
    // all the same, so 3333 has to replace the 2222 from before.
    ASSERT_TRUE(bildLesen(bildVon(a.liste()), b.liste()));
    EXPECT_EQ(b.w2.Wert, 3333);
    EXPECT_TRUE(meldungen.empty());
}

TEST_F(FrameworkParamObjekt, ModuleImageFailures) {
    Modul a;
    a.fuellen();
    const Bytes bild = bildVon(a.liste());
    {
        // Ends inside the last record.
        Modul b;
        // One byte is missing from the 48-byte record of the third object. The type was
        // recognised, so the message names the object that could not be read.
        EXPECT_FALSE(bildLesen(Bytes(bild.begin(), bild.end() - 1), b.liste()));
        EXPECT_EQ(meldungen.back(), "SetBinaer Drei");
    }
    {
        // A header cut short after the last record.
        Modul b;
        Bytes rest = bild;
        rest.insert(rest.end(), {1, 2, 3});
        EXPECT_FALSE(bildLesen(rest, b.liste()));
        // The message gives the offset of the record that could not be assigned in hex and the
        // size of the image in decimal: 0x53 = 83 is the end of the three good records, and 83 + 3
        // = 86.
        EXPECT_EQ(meldungen.back(), "BinaerdatenToNeuesObjekt 0x0053, size = 86");
    }
    {
        // An unknown record type nobody takes.
        Modul b;
        Bytes fremd = bild;
        // The second record starts at 17 and its Bedeutung 4 bytes later. Type 9 fits none of the
        // three objects and there is no callback, so the read stops at 0x11 = 17.
        fremd[17 + 4] = 9;
        EXPECT_FALSE(bildLesen(fremd, b.liste()));
        EXPECT_EQ(meldungen.back(), "BinaerdatenToNeuesObjekt 0x0011, size = 83");
    }
    {
        // Read completely while one object got no record.
        Modul b;
        // The first 35 bytes are the two complete records of o1 and o2. The stream is used up
        // without an error, yet the read fails because o3 stayed unfilled.
        EXPECT_FALSE(bildLesen(Bytes(bild.begin(), bild.begin() + 35), b.liste()));
        EXPECT_TRUE(b.o1.Gefuellt);
        EXPECT_FALSE(b.o3.Gefuellt);
    }
    {
        // A new object that takes nothing from the stream ends the read instead of looping.
        Modul b;
        Bytes fremd = bild;
        fremd[4] = 9;
        // The callback claims success but leaves the position at 0. Going by its result alone, the
        // read would meet the same record again without end, so the position has to be checked
        // too.
        EXPECT_FALSE(bildLesen(fremd, b.liste(), [](fw::TStream&) { return true; }));
        EXPECT_EQ(meldungen.back(), "BinaerdatenToNeuesObjekt 0x0000, size = 83");
    }
    {
        // The module creates an object for a record of its own kind.
        Modul b;
        Bytes mehr = bild;
        const Bytes extra = hexBytes("09000000 09000000 0000");
        mehr.insert(mehr.end(), extra.begin(), extra.end());
        // Declared outside the callback so that the object created during the read outlives it and
        // can be checked afterwards.
        std::unique_ptr<TestObjekt> neu;
        EXPECT_TRUE(bildLesen(mehr, b.liste(), [&](fw::TStream& s) {
            neu = std::make_unique<TestObjekt>("Neu", 9);
            // LeseBinaer also returns true for a record it leaves alone, so only Gefuellt proves
            // that the new object has taken this one.
            return neu->LeseBinaer(s) && neu->Gefuellt;
        }));
        ASSERT_TRUE(neu);
        EXPECT_EQ(neu->RefNr, 9);
    }
}

TEST_F(FrameworkParamObjekt, IniSectionsOfObjectsAndNestedObjects) {
    fw::TParamItemByte b("B");
    fw::TParamItemWord w("W");
    TestObjekt innen("Innen", 2, {&w});
    TestObjekt o("Aussen", 1, {&b, &innen});
    o.RefNr = 4;
    innen.RefNr = 5;
    b.RefNr = 6;
    b.Wert = 9;
    w.Wert = 300;
    auto ini = platform::IniFile::emptyOn("x.kvp");
    o.SchreibeIni("Basissystem", ini, 1);
    // The nested object gets a section of its own, built from the same prefix and its own name.
    // The sections are not nested, so two objects of one name under one prefix would share a
    // section.
    EXPECT_EQ(ini.sections(), (std::vector<std::string>{"Basissystem_Aussen", "Basissystem_Innen"}));
    EXPECT_EQ(ini.sectionLines("Basissystem_Aussen"),
              (std::vector<std::string>{"RefNr=4", "Bedeutung=1", "Zugriffsflags=0", "B_Zugriffsflags=0", "B_RefNr=6",
                                        "B_Inhalt=9"}));
    EXPECT_EQ(ini.sectionLines("Basissystem_Innen")[3], "W_Zugriffsflags=0");
    auto ini4 = platform::IniFile::emptyOn("x.kvp");
    // Mode 4 leaves out the item's flags and RefNr but still writes the three keys of the object.
    o.SchreibeIni("Basissystem", ini4, 4);
    EXPECT_EQ(ini4.sectionLines("Basissystem_Aussen"),
              (std::vector<std::string>{"RefNr=4", "Bedeutung=1", "Zugriffsflags=0", "B_Inhalt=9"}));

    // Mode 4 leaves the object's keys alone.
    TestObjekt p("Aussen", 1, {});
    p.RefNr = 3;
    ASSERT_TRUE(p.LeseIniSektion("Basissystem", iniAus("[Basissystem_Aussen]\r\nRefNr=8\r\nBedeutung=5\r\n"), 4));
    EXPECT_EQ(p.RefNr, 3);
    EXPECT_EQ(p.Bedeutung, 1);
    ASSERT_TRUE(p.LeseIniSektion("Basissystem", iniAus("[Basissystem_Aussen]\r\nRefNr=8\r\nBedeutung=5\r\n"), 1));
    EXPECT_EQ(p.RefNr, 8);
    EXPECT_EQ(p.Bedeutung, 1);  // the class's record type stays
    EXPECT_EQ(fw::Daten().HoechsteObjektRefNr, 8);
    TestObjekt blank("Aussen", 0, {});
    // An object with Bedeutung 0 takes its type from a file, whereas reading a binary record
    // leaves it at 0.
    ASSERT_TRUE(blank.LeseIniSektion("Basissystem", iniAus("[Basissystem_Aussen]\r\nBedeutung=5\r\n"), 1));
    EXPECT_EQ(blank.Bedeutung, 5);
}

// Writes the record of Von and reads it into Nach; whether Nach is filled.
bool satzUebertragen(TParamObjekt& Von, TParamObjekt& Nach) {
    Bytes bild(static_cast<std::size_t>(Von.GetBinaerLaenge()));
    fw::TKivoMemoryStream aus(bild.data(), static_cast<std::int64_t>(bild.size()));
    Von.SchreibeBinaer(aus);
    fw::TKivoMemoryStream ein(bild.data(), static_cast<std::int64_t>(bild.size()));
    // Both conditions are needed: a record of the wrong type gives true with Gefuellt unset, a
    // truncated one gives false.
    return Nach.LeseBinaer(ein) && Nach.Gefuellt;
}

// A file naming another record type for a fixed record leaves an image that
// the next module reads.
TEST_F(FrameworkParamObjekt, ForeignRecordTypeInTheFileKeepsTheImageReadable) {
    fw::TParamItemByte b("B");
    TestObjekt o("O", 14, {&b});
    // The file's 16 must not reach the record. If o took it over, frisch, which is fixed to 14,
    // would leave the record unread and b2 would stay empty.
    ASSERT_TRUE(o.LeseIniSektion("P", iniAus("[P_O]\r\nBedeutung=16\r\nB_Inhalt=3\r\n"), 1));
    EXPECT_EQ(b.Wert, 3);
    fw::TParamItemByte b2("B");
    TestObjekt frisch("O", 14, {&b2});
    EXPECT_TRUE(satzUebertragen(o, frisch));
    EXPECT_EQ(b2.Wert, 3);
}

// File and image give such a record every type its class allows; any other
// type leaves it its own, and its image stays readable.
TEST_F(FrameworkParamObjekt, FileAndImageGiveARecordEveryTypeItsClassAllows) {
    const struct {
        int Vorher;
        const char* Datei;  // the Bedeutung line of the section
        int Nachher;
    } faelle[] = {
        {14, "Bedeutung=15", 15}, {15, "Bedeutung=14", 14}, {14, "Bedeutung=14", 14}, {14, "Bedeutung=16", 14},
        {15, "Bedeutung=0", 15},  {15, "Bedeutung=x", 15},  {15, "", 15},
    };
    for (const auto& f : faelle) {
        fw::TParamItemByte b("B");
        ZweiArten o("O", 14, {&b});
        // Set directly because the object is created as 14, while some cases start from 15. These
        // show that 0, a text that is no number and a missing key all keep the present type and do
        // not fall back to 14.
        o.Bedeutung = f.Vorher;
        ASSERT_TRUE(o.LeseIniSektion("P", iniAus(std::string("[P_O]\r\n") + f.Datei + "\r\nB_Inhalt=3\r\n"), 1));
        EXPECT_EQ(o.Bedeutung, f.Nachher) << f.Datei;
        fw::TParamItemByte b2("B");
        ZweiArten frisch("O", 14, {&b2});
        EXPECT_TRUE(satzUebertragen(o, frisch)) << f.Datei;
        // frisch starts as 14. In the cases that end in 15 it has to accept the other allowed type
        // and take it over from the record.
        EXPECT_EQ(frisch.Bedeutung, f.Nachher) << f.Datei;
        EXPECT_EQ(b2.Wert, 3);
    }
}

TEST_F(FrameworkParamObjekt, MissingRefNrKeepsTheNumberOnlyInKonvertKvp) {
    TestObjekt o("O", 1);
    // The file name decides, without its directory and without regard to case. It must match as a
    // whole, so konvert.kvp.bak counts as an ordinary file, where a missing RefNr becomes 0.
    for (const char* datei : {"/x/Konvert.KVP", "konvert.kvp", "/x/para.kvp", "konvert.kvp.bak"}) {
        o.RefNr = 7;
        ASSERT_TRUE(o.LeseIniSektion("P", iniAus("[P_O]\r\nBedeutung=1\r\n", datei), 1));
        const bool konvert = std::string(datei).find(".bak") == std::string::npos &&
                             std::string(datei).find("para") == std::string::npos;
        EXPECT_EQ(o.RefNr, konvert ? 7 : 0) << datei;
    }
}

TEST_F(FrameworkParamObjekt, ReadFailureNamesSectionAndKeyButNotTheValue) {
    fw::TParamItemByte b("B");
    fw::TParamItemImport i("Imp", 0, 0);
    fw::TParamItemWord w("W");
    TestObjekt innen("Innen", 2, {&i});
    // The children are read in this order, so the failure in the nested object comes before w. Its
    // valid W_Inhalt=8 is therefore never applied and w keeps 4.
    TestObjekt o("Aussen", 1, {&b, &innen, &w});
    w.Wert = 4;
    const auto ini = iniAus("[P_Aussen]\r\nW_Inhalt=8\r\n[P_Innen]\r\nImp_ExpModulId=geheim1234\r\n");
    EXPECT_FALSE(o.LeseIniSektion("P", ini, 1));
    // The failure is reported with the section of the nested object, although the read was started
    // on the outer one.
    EXPECT_EQ(fw::LeseFehler().Sektion, "P_Innen");
    EXPECT_EQ(fw::LeseFehler().Schluessel, "Imp_ExpModulId");
    EXPECT_EQ(fw::LeseFehler().Meldung().find("geheim1234"), std::string::npos);
    EXPECT_EQ(w.Wert, 4);  // reading stopped at the failure
    fw::StringTabelleSetzen(fw::TSprache::Englisch);
    EXPECT_EQ(fw::LeseFehler().Meldung(),
              "The value of key \"Imp_ExpModulId\" in section \"P_Innen\" is not a valid integer.");
}

// An object holding one item of every kind and a nested object.
struct Alles {
    fw::TParamItemByte byte{"Byte"};
    fw::TParamItemWord word{"Word"};
    fw::TParamItemWordSpecial spezial{"Spezial"};
    fw::TParamItemDWord dword{"DWord"};
    fw::TParamItemInt ganz{"Int"};
    fw::TParamItemBool bool_{"Bool"};
    fw::TParamItemFestpunkt fest{"Fest"};
    fw::TParamItemString text{"Text"};
    fw::TParamItemLongString lang{"Lang"};
    fw::TParamItemImport imp{"Imp", 9, 3};
    fw::TParamItemExport exp{"Exp", 4, 1};
    fw::TParamItemRef ref{"Ref"};
    TestObjekt innen{"Innen", 0, {&ref}};
    TestObjekt o{"Alles", 14, {&byte, &word, &spezial, &dword, &ganz, &bool_, &fest, &text, &lang, &imp, &exp, &innen}};

    void fuellen() {
        byte.SetAttribut("Inhalt", "12");
        word.SetAttribut("Inhalt", "1234");
        spezial.SetAttribut("Inhalt", "77");
        dword.SetAttribut("Inhalt", "4000000000");
        ganz.SetAttribut("Inhalt", "-5");
        bool_.SetAttribut("Inhalt", "1");
        fest.SetAttribut("Inhalt", "3,25");
        text.SetAttribut("Inhalt", "Stra\u00dfe");
        lang.SetAttribut("Inhalt", "lang");
        imp.ExpModulId = 1;
        imp.ExpDPId = 7;
        // Marks the export as fixed, which decides whether mode 4 writes its keys.
        exp.SetZugriffsflag(fw::ZugriffFest, true);
        ref.ExpModulId = 3;
        ref.ExpRefId = 21;
        // Numbers the whole tree: 12 items and 2 objects, counted separately. Import and export
        // ids are separate counts as well, so both imp and exp get DPId 1.
        o.RefNrVergeben();
    }
};

TEST_F(FrameworkParamObjekt, Mode1FileReadsBackToTheSameValuesAndBytes) {
    fw::ModulBezug() = {true, 1};
    Alles a;
    a.fuellen();
    auto ini = platform::IniFile::emptyOn("para.kvp");
    a.o.SchreibeIni("Basissystem", ini, 1);
    const std::string datei = ini.toBytes();

    // The ids 1 were taken while a was filled. After the reset b can get the same ones from the
    // file, and the checks that they are no longer free show that reading a file registers its
    // ids.
    fw::IdVerwaltungZuruecksetzen();
    Alles b;
    ASSERT_TRUE(b.o.LeseIniSektion("Basissystem", platform::IniFile::fromBytes(datei, "para.kvp"), 1));
    auto ini2 = platform::IniFile::emptyOn("para.kvp");
    b.o.SchreibeIni("Basissystem", ini2, 1);
    EXPECT_EQ(ini2.toBytes(), datei);
    EXPECT_EQ(objektBytes(b.o), objektBytes(a.o));
    // The string was set with ß, which the record could store. Since both objects give the same
    // bytes and b holds ss, the letter was already replaced when the attribute was set.
    EXPECT_EQ(b.text.AttributText("Inhalt"), "Strasse");
    EXPECT_EQ(b.imp.DPId, 1);
    EXPECT_EQ(b.exp.DPId, 1);
    EXPECT_FALSE(fw::ImportIdFrei(1));
    EXPECT_FALSE(fw::ExportIdFrei(1));
    EXPECT_EQ(fw::Daten().HoechsteItemRefNr, 12);
    EXPECT_EQ(fw::Daten().HoechsteObjektRefNr, 2);
}

TEST_F(FrameworkParamObjekt, WriteModesOfAWholeObject) {
    fw::ModulBezug() = {true, 2};
    Alles a;
    a.fuellen();
    // Mode 4: the fixed export writes nothing, the rest only its values.
    auto ini4 = platform::IniFile::emptyOn("x.kvp");
    a.o.SchreibeIni("M", ini4, 4);
    EXPECT_FALSE(ini4.valueExists("M_Alles", "Exp_DPId"));
    EXPECT_FALSE(ini4.valueExists("M_Alles", "Byte_RefNr"));
    EXPECT_EQ(ini4.readString("M_Alles", "Byte_Inhalt"), "12");
    // Mode 5: the link to module 1 is written unlinked, and reads back unlinked.
    auto ini5 = platform::IniFile::emptyOn("modul.kvp");
    a.o.SchreibeIni("M", ini5, 5);
    EXPECT_EQ(ini5.readString("M_Alles", "Imp_ExpModulId"), "0");
    EXPECT_EQ(ini5.readString("M_Alles", "Imp_ExpDPId"), "0");
    // Mode 6: ids +30000; reading them back and correcting them restores the ids.
    auto ini6 = platform::IniFile::emptyOn("std.kvp");
    a.o.SchreibeIni("M", ini6, 6);
    // Own ids and the export id of the link are shifted alike: 1 becomes 30001 and 7 becomes
    // 30007.
    EXPECT_EQ(ini6.readString("M_Alles", "Imp_DPId"), "30001");
    EXPECT_EQ(ini6.readString("M_Alles", "Imp_ExpDPId"), "30007");
    EXPECT_EQ(ini6.readString("M_Alles", "Exp_DPId"), "30001");
    fw::IdVerwaltungZuruecksetzen();
    Alles b;
    // Mode 1 takes the shifted ids as they stand in the file. They only become usable numbers
    // through DPIdsKorrigieren, which must therefore follow the read.
    ASSERT_TRUE(b.o.LeseIniSektion("M", ini6, 1));
    EXPECT_EQ(b.imp.DPId, 30001);
    b.o.DPIdsKorrigieren(0);
    EXPECT_EQ(b.imp.DPId, 1);
    EXPECT_EQ(b.exp.DPId, 1);
}

TEST_F(FrameworkParamObjekt, DefaultsAreReadInMode5WithTheirValues) {
    Alles a;
    a.fuellen();
    const auto ini = iniAus("[V_Alles]\r\nByte_Inhalt=99\r\nFest_Mantisse=5\r\nFest_Exponent=1\r\n", "variabel.kvp");
    ASSERT_TRUE(a.o.LeseIniSektion("V", ini, 5));
    EXPECT_EQ(a.byte.Wert, 99);
    // Mantissa 5 with exponent 1 means one digit before the comma and none after it, so the text
    // is 5. Both keys are needed to replace the earlier 3,25 completely.
    EXPECT_EQ(a.fest.AttributText("Inhalt"), "5");
    EXPECT_EQ(a.word.Wert, 1234);  // no key: kept
    EXPECT_EQ(a.imp.DPId, 1);      // the defaults file keeps the own id
}

// A channel-like object that reads its defaults item by item from the section
// of its type in the defaults file.
struct MitVorgaben : TestObjekt {
    using TestObjekt::TestObjekt;
    bool LeseVorgaben(const platform::IniFile& ini) override {
        // Nested objects are skipped, as Item() gives null for them. The items read from one fixed
        // section instead of one named after the object, so objects of this type share their
        // defaults. The first failure ends the loop, and items before it keep what they have read.
        for (const fw::TParamKind& k : GetKinder())
            if (k.Item() && !k.Item()->LeseIniSektion("Basissystem_Typ", ini, fw::ModusVorgaben)) return false;
        return true;
    }
};

TEST_F(FrameworkParamObjekt, DefaultsFileIsReadWhenKnownAndAFailureIsShown) {
    fw::TParamItemByte b("B");
    fw::TParamItemFestpunkt f("F");
    MitVorgaben o("Kanal", 5, {&b, &f});
    o.VorgabenLesen();  // no defaults file known: nothing
    EXPECT_EQ(b.Wert, 0);

    const std::string pfad = ::testing::TempDir() + "variabel_param_test.kvp";
    {
        auto ini = platform::IniFile::emptyOn(pfad);
        ini.writeString("Basissystem_Typ", "B_Inhalt", "17");
        ini.writeString("Basissystem_Typ", "F_Mantisse", "25");
        ini.writeString("Basissystem_Typ", "F_Exponent", "1");
        ini.updateFile();
    }
    fw::Daten().VariabelDatei = pfad;
    o.VorgabenLesen();
    EXPECT_EQ(b.Wert, 17);
    // The digits 25 with exponent 1, that is one digit before the comma, give 2,5.
    EXPECT_EQ(f.AttributText("Inhalt"), "2,5");
    EXPECT_TRUE(meldungen.empty());
    {
        // Starts from an empty ini again, so the new file holds only the bad exponent. The byte
        // item finds no key and passes; the fixed-point item fails and causes the single message.
        auto ini = platform::IniFile::emptyOn(pfad);
        ini.writeString("Basissystem_Typ", "F_Exponent", "eins");
        ini.updateFile();
    }
    o.VorgabenLesen();
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_NE(meldungen[0].find("\"F_Exponent\""), std::string::npos);
    EXPECT_NE(meldungen[0].find("\"Basissystem_Typ\""), std::string::npos);
    std::remove(pfad.c_str());
}

TEST_F(FrameworkParamObjekt, SearchesAndObjectText) {
    fw::TParamItemByte b("B"), c("C"), e("E"), x1("Inhalt_X"), x2("INHALT_X");
    TestObjekt d("D", 2, {&e, &x1});
    TestObjekt a("A", 1, {&b, &c, &d, &x2});
    EXPECT_EQ(a.SucheItem("inhalt_x"), &x1);  // the nested object comes first
    EXPECT_EQ(a.SucheItem("e"), &e);
    EXPECT_EQ(a.SucheItem("Z"), nullptr);
    EXPECT_EQ(a.SucheObjekt("d"), &d);
    // The search for objects includes the object it starts from, while item names are not
    // considered: E exists as an item and still gives null.
    EXPECT_EQ(a.SucheObjekt("A"), &a);
    EXPECT_EQ(a.SucheObjekt("E"), nullptr);

    TestObjekt klein("A", 1, {&b, &c, &d});
    // Drops x1 from the nested object to keep the expected text short. klein holds a pointer to d,
    // so the change shows in its output.
    d.kinder = {&e};
    std::vector<std::string> text;
    klein.ObjTextSammeln(0, text);
    // A level adds two blanks and objects stand in brackets. The first argument is the level to
    // start with.
    EXPECT_EQ(text, (std::vector<std::string>{"[A]", "  B", "  C", "  [D]", "    E"}));
}

// Names compare without regard to case, Windows-1252 letters too.
TEST(FrameworkNamen, NameGleich) {
    const struct {
        const char *a, *b;
        // Only case is ignored: ü is not u, ß is not ss, and a name does not match its own
        // beginning. ß equals itself in GRÖßE, as Windows-1252 has no capital form of it.
        bool gleich;
    } faelle[] = {{"Druck", "DRUCK", true}, {"Druck", "Druc", false},   {"Druck", "Drück", false},
                  {"größe", "GRÖßE", true}, {"Größe", "Grösse", false}, {"ä_1", "Ä_1", true},
                  {"", "", true},           {"a_1", "A_1", true},       {"a", "b", false}};
    for (const auto& f : faelle) EXPECT_EQ(fw::NameGleich(f.a, f.b), f.gleich) << f.a << " / " << f.b;
}

// The index a module binds its entries through finds the item the object's own
// search finds: nested objects first, the first of one name, any case.
TEST_F(FrameworkParamObjekt, IndexFindsWhatTheSearchFinds) {
    // Größe and GRÖSSE are two different names because ß and ss are not equal, so the index must
    // keep both entries apart.
    fw::TParamItemByte b("B"), e("E"), x1("Inhalt_X"), x2("INHALT_X"), g1("Größe"), g2("GRÖSSE");
    TestObjekt d("D", 2, {&e, &x1, &g1});
    TestObjekt a("A", 1, {&b, &d, &x2, &g2});
    fw::TObjektIndex index;
    index.MitKindernEintragen(a);
    for (const char* name : {"inhalt_x", "e", "B", "größe", "GRÖßE", "grösse", "Z", ""}) {
        EXPECT_EQ(index.SucheItem(a, name), a.SucheItem(name)) << name;
        // The index was filled once from a but must also answer for the subtree of d. There B and
        // grösse have to give null, since those items hang directly under a.
        EXPECT_EQ(index.SucheItem(d, name), d.SucheItem(name)) << name;
    }
    EXPECT_EQ(index.SucheItem(a, "GRÖßE"), &g1);
    EXPECT_EQ(index.SucheItem(a, "grösse"), &g2);
}

TEST_F(FrameworkParamObjekt, ImportsUnitsAndReferenceNumbersOfTheTree) {
    fw::TParamItemImport i1("I1", 7, 3), i2("I2", 7, 3);
    fw::TParamItemExport e("E", 7, 3);
    fw::TParamItemByte b("B");
    TestObjekt innen("Innen", 2, {&i2});
    TestObjekt o("O", 1, {&i1, &innen, &e, &b});
    EXPECT_EQ(o.AnzahlImports(), 2);
    o.RefNrVergeben();
    EXPECT_EQ(o.RefNr, 1);
    EXPECT_EQ(innen.RefNr, 2);
    // Items are numbered through the tree in the order of the children, nested ones included: I1,
    // I2, E, B get 1 to 4. Objects have their own count, so o and innen are 1 and 2.
    EXPECT_EQ(i1.RefNr, 1);
    EXPECT_EQ(i2.RefNr, 2);
    EXPECT_EQ(b.RefNr, 4);
    EXPECT_EQ(i1.DPId, 1);
    EXPECT_EQ(i2.DPId, 2);
    EXPECT_EQ(e.DPId, 1);
    o.ChangeEinheit(7, 15);
    EXPECT_EQ(i2.Einheit, 15);
    EXPECT_EQ(e.Einheit, 15);
    i1.ExpModulId = i2.ExpModulId = 3;
    i1.ExpDPId = i2.ExpDPId = 45;
    i2.SetZugriffsflag(fw::ZugriffFest, true);
    // Changes only links that are marked as fixed, so of two equal links to 3/45 just the one of
    // i2 moves to 46.
    o.ChangeExportDPIdFest(3, 45, 46);
    EXPECT_EQ(i1.ExpDPId, 45);
    EXPECT_EQ(i2.ExpDPId, 46);
    // i2 now points to 46 and no longer matches the old id 45, so only i1 moves to 50.
    o.ChangeExportDPId(3, 45, 50);
    EXPECT_EQ(i1.ExpDPId, 50);
    std::vector<std::string> zeilen;
    o.ImportZeilenSammeln(zeilen);
    // A line reads own DPId, then after the colon module, export id and unit of the link. The
    // import of the nested object is collected as well.
    EXPECT_EQ(zeilen, (std::vector<std::string>{"1:3.50.15", "2:3.46.15"}));
    int n = 0;
    o.DPIdItemsBesuchen([&](fw::TDPIdItem&) { ++n; });
    // The visit reaches the two imports and the export; the byte item has no DPId and is left out.
    EXPECT_EQ(n, 3);
}

TEST_F(FrameworkParamObjekt, FreedObjectsLeaveTheirSlot) {
    auto a = std::make_unique<TestObjekt>("A", 1);
    auto b = std::make_unique<TestObjekt>("B", 1);
    const auto nrA = a->Laufzeit;
    const auto nrB = b->Laufzeit;
    EXPECT_EQ(nrB, nrA + 1);
    EXPECT_EQ(fw::ParamObjekt(nrA), a.get());
    a.reset();
    // The number of a freed object gives null instead of a dangling pointer, and the numbers of
    // the others stay valid because the slots do not move up.
    EXPECT_EQ(fw::ParamObjekt(nrA), nullptr);
    EXPECT_EQ(fw::ParamObjekt(nrB), b.get());
    TestObjekt c("C", 1);
    // The slot freed by a is not used again for c. An old number therefore cannot suddenly lead to
    // a different object here.
    EXPECT_EQ(c.Laufzeit, nrB + 1);
    // Numbers outside the table, negative or far too large, are answered with null, so a caller
    // may look up a number without checking its range first.
    EXPECT_EQ(fw::ParamObjekt(-1), nullptr);
    EXPECT_EQ(fw::ParamObjekt(1 << 30), nullptr);
}

} // namespace
