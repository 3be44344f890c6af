// The structured address views: octets to text and back, refused texts.
#include "plugins/iec870/u_iecstrukt_parameter.h"

#include <gtest/gtest.h>

namespace {

using iec870::OktettInhalt;
using iec870::OktettText;

// Each row goes through OktettText in both octet orders, so the two expected texts mirror each
// other: 258 is 1 * 256 + 2, giving 2-1 and 1-2. Content that is no number shows as zero octets,
// and a count of 1 keeps just the lowest octet.
TEST(IecStrukt, TextDerOktette) {
    struct {
        const char* inhalt;
        int k;
        const char* lsbZuerst;
        const char* msbZuerst;
    } faelle[] = {
        {"258", 2, "2-1", "1-2"},
        {"197121", 3, "1-2-3", "3-2-1"},
        {"197121", 1, "1", "1"},
        {"16909060", 4, "4-3-2-1", "1-2-3-4"},
        {"258", 0, "2-1-0-0", "0-0-1-2"},  // a count not offered shows four octets
        {"junk", 2, "0-0", "0-0"},
        {"4294967298", 4, "2-0-0-0", "0-0-0-2"},  // low 32 bits
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(OktettText(f.inhalt, f.k, false), f.lsbZuerst) << f.inhalt << " " << f.k;
        EXPECT_EQ(OktettText(f.inhalt, f.k, true), f.msbZuerst) << f.inhalt << " " << f.k;
    }
}

// A refused row fails in one of three ways: too few pieces ("1" for two octets), a piece outside 0
// to 255 ("256-1"), or a piece that is no number, such as the "2-3" left over when "1-2-3" is
// split in two.
TEST(IecStrukt, InhaltDesTextes) {
    struct {
        const char* text;
        int k;
        bool gedreht;
        const char* inhalt;  // empty: refused
    } faelle[] = {
        {"2-1", 2, false, "258"},    {"1-2", 2, true, "258"},   {"1-2-3", 3, false, "197121"},
        {"3-2-1", 3, true, "197121"}, {"1-2-3", 2, false, ""},   {"1-2-3", 2, true, ""},
        {"256-1", 2, false, ""},     {"256-1", 2, true, ""},    {"1", 2, false, ""},
        {"a-1", 2, false, ""},       {"-1-1", 2, false, ""},    {"7", 1, true, "7"},
        {"1-2", 1, false, ""},       {"9", 0, false, "9"},      {"9", 7, true, "9"},
        {"1-2", 0, false, ""},       {"1-2-3-4", 4, true, "16909060"},
        {"255-255-255-255", 4, false, "4294967295"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(OktettInhalt(f.text, f.k, f.gedreht), f.inhalt) << f.text << " " << f.k << " " << f.gedreht;
}

} // namespace
