// Fixed-point items: parse and display under the German separator, limits,
// the raw attributes and their conversion failures.

#include "framework/uparamitem_festpunkt.h"
#include "paramtestutil.h"

namespace {

using fw::TParamItemFestpunkt;
using fw::TSetzErgebnis;

class FrameworkParamFestpunkt : public FrameworkParamTest {};

// The value is the mantissa read as digits after "0,", times ten to the exponent: 125 with
// exponent 2 is 0,125 * 100 = 12,5, and 5 with exponent -1 is 0,5 / 10 = 0,05. Trailing zeros are
// dropped from the mantissa, so 1000 becomes 1 with exponent 4, and zero is held as 0 with
// exponent 0.
TEST_F(FrameworkParamFestpunkt, ParseTable) {
    struct Fall {
        const char* text;
        bool genommen;
        std::int32_t mantisse;
        int exponent;
    };
    // Long input is rounded twice: 1234,5678901234 first becomes 1234,567890123 with nine
    // decimals, then 1234,56789 with nine digits. For refused texts the two numbers are
    // placeholders that the loop does not compare.
    const Fall faelle[] = {
        {"12,50", true, 125, 2},
        {"0,05", true, 5, -1},
        {"1000", true, 1, 4},
        {"-100,5", true, -1005, 3},
        {"-10", true, -1, 2},
        {"0", true, 0, 0},
        {"0,000", true, 0, 0},
        {"000123", true, 123, 3},
        {"+2,5", true, 25, 1},
        {",5", true, 5, 0},
        {"3.5", true, 35, 1},  // '.' becomes the separator
        {"  7,25 ", true, 725, 1},
        {"999999999", true, 999999999, 9},
        {"-999999999", true, -999999999, 9},
        {"999999999,0000000005", true, 999999999, 9},  // within the tolerance
        {"0,000000001", true, 1, -8},
        {"0,0000000001", true, 0, 0},                  // rounds to 0
        {"1234,5678901234", true, 123456789, 4},       // nine decimals, then nine digits
        {"1,23456789012", true, 123456789, 1},
        {"1,234567895", true, 123456790 / 10, 1},      // the tenth digit rounds the ninth up
        {"99,999999995", true, 1, 3},                  // the carry raises the exponent
        {"-99,999999995", true, -1, 3},
        {"1000000000", false, 0, 0},
        {"-1000000000", false, 0, 0},
        {"0,0000012345", false, 0, 0},                 // rounded below 0,0001: exponent form
        {"-0", false, 0, 0},
        {"-0,0", false, 0, 0},
        {"1E3", false, 0, 0},
        {"1,5E3", false, 0, 0},
        {"1.000,5", false, 0, 0},
        {"abc", false, 0, 0},
        {"1 2", false, 0, 0},
        {"+-5", false, 0, 0},
        {"-", false, 0, 0},
        {",", false, 0, 0},
        {"inf", false, 0, 0},
        {"nan", false, 0, 0},
        {"0x10", false, 0, 0},
    };
    for (const Fall& f : faelle) {
        TParamItemFestpunkt x("F");
        // The item starts with values that no accepted row expects, so a refused text can be seen
        // to leave both fields alone and an accepted zero can be seen to write them.
        x.Mantisse = 77;
        x.Exponent = 1;
        const auto r = x.SetAttribut("Inhalt", f.text);
        if (f.genommen) {
            EXPECT_EQ(r, TSetzErgebnis::Gesetzt) << f.text;
            EXPECT_EQ(x.Mantisse, f.mantisse) << f.text;
            EXPECT_EQ(x.Exponent, f.exponent) << f.text;
        } else {
            EXPECT_EQ(r, TSetzErgebnis::Abgelehnt) << f.text;
            EXPECT_EQ(x.Mantisse, 77) << f.text;
            EXPECT_EQ(x.Exponent, 1) << f.text;
        }
    }
}

TEST_F(FrameworkParamFestpunkt, DisplayTable) {
    // The display must cope with fields that the parser would not produce, such as zero with
    // exponent 5, since a record can bring them in.
    const struct {
        std::int32_t m;
        int e;
        const char* text;
    } faelle[] = {
        {125, 2, "12,5"},       {1, 4, "1000"},       {1, -8, "0,000000001"}, {-5, 1, "-5"},
        {0, 5, "0"},            {5, 0, "0,5"},        {-1005, 3, "-100,5"},   {123456789, 9, "123456789"},
        {-2147483647 - 1, 10, "-2147483648"},  // raw fields from a record are shown as they are
        {12, 1, "1,2"},
    };
    for (const auto& f : faelle) {
        TParamItemFestpunkt x("F");
        x.Mantisse = f.m;
        x.Exponent = static_cast<std::int8_t>(f.e);
        EXPECT_EQ(x.AttributText("Inhalt"), f.text) << f.m << "e" << f.e;
    }
    // The separator is looked up when a text is made or parsed, not when the item is created. The
    // typed comma is now the character that gets converted, the reverse of "3.5" in the parse
    // table.
    platform::setDecimalSeparator('.');
    TParamItemFestpunkt x("F");
    x.Mantisse = 125;
    x.Exponent = 2;
    EXPECT_EQ(x.AttributText("Inhalt"), "12.5");
    EXPECT_EQ(x.SetAttribut("Inhalt", "3,25"), TSetzErgebnis::Gesetzt);
    EXPECT_EQ(x.AttributText("Inhalt"), "3.25");
}

TEST_F(FrameworkParamFestpunkt, EveryDisplayTextParsesBackToTheSameFields) {
    // None of these mantissas ends in zero: the parser strips trailing zeros, so 1250 would come
    // back as 125 and the comparison would fail although the value is the same.
    for (std::int32_t m : {1, 7, 125, -1005, 999999999, -999999999, 10203}) {
        // The number of decimals is the digit count minus the exponent. For 125 that gives nine at
        // exponent -6, which is still tested, and ten at -7, which is skipped below.
        for (int e = -8; e <= 9; ++e) {
            TParamItemFestpunkt x("F");
            x.Mantisse = m;
            x.Exponent = static_cast<std::int8_t>(e);
            if (x.Zahlenwert() > 999999999.0L || x.Zahlenwert() < -999999999.0L) continue;
            // More than nine decimals would be rounded.
            if (static_cast<int>(std::to_string(std::abs(m)).size()) - e > 9) continue;
            TParamItemFestpunkt y("F");
            ASSERT_EQ(y.SetAttribut("Inhalt", x.AttributText("Inhalt")), TSetzErgebnis::Gesetzt) << m << "e" << e;
            EXPECT_EQ(y.Mantisse, m);
            EXPECT_EQ(y.Exponent, e);
        }
    }
}

TEST_F(FrameworkParamFestpunkt, DecimalsAndLimits) {
    TParamItemFestpunkt x("F");
    x.MaxNachkommastellen = 2;
    // The limit applies to what is stored, not only to the display: the third decimal is gone from
    // the mantissa.
    x.SetAttribut("Inhalt", "1,234");
    EXPECT_EQ(x.Mantisse, 123);
    EXPECT_EQ(x.Exponent, 1);
    x.SetAttribut("Inhalt", "1,236");
    EXPECT_EQ(x.AttributText("Inhalt"), "1,24");
    x.SetAttribut("Inhalt", "1,235");  // halves away from zero
    EXPECT_EQ(x.AttributText("Inhalt"), "1,24");
    x.SetAttribut("Inhalt", "-1,235");
    EXPECT_EQ(x.AttributText("Inhalt"), "-1,24");
    // This works on a text alone and returns a text; a number is rounded, and one with fewer
    // decimals is not padded.
    EXPECT_EQ(x.NachkommastellenBegrenzen("2,71828"), "2,72");
    EXPECT_EQ(x.NachkommastellenBegrenzen("2,7"), "2,7");
    EXPECT_EQ(x.NachkommastellenBegrenzen("2,7x123"), "2,7x");  // no number: cut

    TParamItemFestpunkt y("G");
    y.SetAttribut("Inhalt", "5");
    // Moving a limit past the current value pulls the value along, here from 5 up to 10.
    y.SetMin(10);
    EXPECT_EQ(y.GetMin(), 10);
    EXPECT_EQ(y.AttributText("Inhalt"), "10");
    y.SetMax(2.5);  // below Min: refused, the value stays
    EXPECT_EQ(y.AttributText("Inhalt"), "10");
    // Min has to go down first, because a Max below Min is refused. Then 2,5 becomes valid as Max
    // and pulls the value down from 10.
    y.SetMin(-100);
    y.SetMax(2.5);
    EXPECT_EQ(y.AttributText("Inhalt"), "2,5");
    // Typed input outside the limits is refused instead of being pulled to the limit. 2,51 is too
    // far above 2,5, whereas the next text exceeds it by only 10^-10.
    EXPECT_EQ(y.SetAttribut("Inhalt", "2,51"), TSetzErgebnis::Abgelehnt);
    EXPECT_EQ(y.SetAttribut("Inhalt", "2,5000000001"), TSetzErgebnis::Gesetzt);  // tolerance 10^-9
}

TEST_F(FrameworkParamFestpunkt, RawAttributes) {
    TParamItemFestpunkt x("F");
    EXPECT_EQ(x.SetAttribut("Mantisse", "-42"), TSetzErgebnis::Gesetzt);
    // 258 is 256 + 2, so 2 remains; 255 has all eight bits set, which reads as -1 in the signed
    // field.
    EXPECT_EQ(x.SetAttribut("Exponent", "258"), TSetzErgebnis::Gesetzt);  // low 8 bits
    EXPECT_EQ(x.Exponent, 2);
    EXPECT_EQ(x.SetAttribut("Exponent", "255"), TSetzErgebnis::Gesetzt);
    EXPECT_EQ(x.Exponent, -1);
    EXPECT_EQ(x.AttributText("Mantisse"), "-42");
    EXPECT_EQ(x.AttributText("Exponent"), "-1");
    // An empty text is merely refused, while a text that is no 32-bit integer is a conversion
    // error, and callers can tell the two apart.
    EXPECT_EQ(x.SetAttribut("Mantisse", ""), TSetzErgebnis::Abgelehnt);
    EXPECT_EQ(x.SetAttribut("Mantisse", "1,5"), TSetzErgebnis::Umwandlungsfehler);
    EXPECT_EQ(x.SetAttribut("Exponent", "x"), TSetzErgebnis::Umwandlungsfehler);
    // This is 2^32, one past the unsigned 32-bit range. Unlike the exponent, the mantissa is not
    // cut to its low bits, which would give 0; the field keeps -42.
    EXPECT_EQ(x.SetAttribut("Mantisse", "4294967296"), TSetzErgebnis::Umwandlungsfehler);
    EXPECT_EQ(x.Mantisse, -42);
    // The text is filled beforehand to show that the call overwrites it with an empty one instead
    // of leaving it as it was.
    std::string text = "vorher";
    x.GetAttribut("Wert", text);
    EXPECT_EQ(text, "");
}

TEST_F(FrameworkParamFestpunkt, IniKeysBinaryFieldAndTheFailedRead) {
    TParamItemFestpunkt x("F");
    x.RefNr = 3;
    x.SetAttribut("Inhalt", "-12,5");
    EXPECT_EQ(itemIniZeilen(x, 1),
              (std::vector<std::string>{"F_Zugriffsflags=0", "F_RefNr=3", "F_Mantisse=-125", "F_Exponent=2"}));
    // The record holds four bytes of RefNr, two further bytes, four of mantissa and one of
    // exponent, eleven in all.
    EXPECT_EQ(x.GetBinaerLaenge(false), 11);
    EXPECT_EQ(x.GetBinaerLaenge(true), 9);
    // Numbers are stored with the low byte first: -125 is FFFFFF83, written as 83 FF FF FF.
    EXPECT_EQ(hexText(itemBytes(x)), "03 00 00 00 00 00 83 FF FF FF 02");

    TParamItemFestpunkt y("F");
    ASSERT_TRUE(itemAusIni(y, "F_Mantisse=5\r\nF_Exponent=-1\r\n", 1));
    EXPECT_EQ(y.AttributText("Inhalt"), "0,05");
    ASSERT_TRUE(itemAusIni(y, "", 1));  // missing keys keep the fields
    EXPECT_EQ(y.AttributText("Inhalt"), "0,05");

    // A key that is present but holds no integer fails the read, unlike a missing key. LeseFehler
    // then names the key and section, and the next failed read replaces that entry.
    EXPECT_FALSE(itemAusIni(y, "F_Mantisse=zwei\r\n", 1));
    EXPECT_EQ(fw::LeseFehler().Schluessel, "F_Mantisse");
    EXPECT_EQ(fw::LeseFehler().Sektion, "S");
    EXPECT_EQ(fw::LeseFehler().Meldung(),
              "Der Wert des Schl\u00fcssels \"F_Mantisse\" in Sektion \"S\" ist keine g\u00fcltige Ganzzahl.");
    EXPECT_FALSE(itemAusIni(y, "F_Exponent=1x\r\n", 1));
    EXPECT_EQ(fw::LeseFehler().Schluessel, "F_Exponent");

    TParamItemFestpunkt z("F");
    // The data ends after the mantissa, so the read fails, but fields already read are not rolled
    // back. After a failure the item may hold a mix of new and old values.
    EXPECT_FALSE(itemLesen(z, hexBytes("00000000 0000 01000000")));
    EXPECT_EQ(z.Mantisse, 1);  // read before the short exponent
    // FE is -2 as a signed byte, so the value is 0,2 / 100 = 0,002.
    EXPECT_TRUE(itemLesen(z, hexBytes("00000000 0000 02000000 FE")));
    EXPECT_EQ(z.AttributText("Inhalt"), "0,002");
}

} // namespace
