/*
 * Checks the mapping between COM numbers and tty names in both directions: first the fixed rule
 * and the name parser alone, then lookups with links present. The link tests each get a fresh
 * temporary folder, announced through KIVO_COM_DIR, and the links are removed before the folder
 * because rmdir takes only an empty one.
 */
#include "comname.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <string>

namespace serialjni {
namespace {

TEST(SerialJniComName, FixedRuleBothWays)
{
    const struct {
        int port;
        const char* device;
    } cases[] = {
        {1, "ttyS0"},     {12, "ttyS11"},    {100, "ttyS99"},  {101, "ttyUSB0"},
        {150, "ttyUSB49"}, {200, "ttyUSB99"}, {201, "ttyACM0"}, {300, "ttyACM99"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fixedDeviceName(c.port), c.device) << c.port;
        EXPECT_EQ(fixedPortNumber(c.device), c.port) << c.device;
    }
    // 0 and 301 lie just outside the range 1 to 300 that the rule covers.
    for (int port : {0, -1, 301, 100000})
        EXPECT_FALSE(fixedDeviceName(port)) << port;
    // ttyS100 would run into COM101, which belongs to ttyUSB0; ttyS01 is refused, so each number
    // keeps one spelling.
    for (const char* tty : {"tty0", "ttyS", "ttyS01", "ttyS100", "ttyUSB-1", "ttyAMA0", "ttyS1x", "console"})
        EXPECT_FALSE(fixedPortNumber(tty)) << tty;
}

TEST(SerialJniComName, ParsesOnlyCanonicalNames)
{
    EXPECT_EQ(parseComName("COM1"), 1);
    EXPECT_EQ(parseComName("COM256"), 256);
    // The last name holds a number too large for a 32-bit int, which has to be refused rather than
    // wrapped.
    for (const char* name : {"COM", "COM0", "COM01", "COM-1", "COM+1", "com1", "COM1 ", "COM1a", "XCOM1", "COM9999999999"})
        EXPECT_FALSE(parseComName(name)) << name;
}

class SerialJniComLinks : public ::testing::Test {
protected:
    void SetUp() override
    {
        char name[] = "/tmp/serialjni-links-XXXXXX";
        ASSERT_TRUE(::mkdtemp(name));
        folder_ = name;
        ::setenv("KIVO_COM_DIR", folder_.c_str(), 1);
    }
    void TearDown() override
    {
        for (const auto& link : links_)
            ::unlink(link.c_str());
        ::rmdir(folder_.c_str());
        ::unsetenv("KIVO_COM_DIR");
    }
    void link(const std::string& name, const std::string& target)
    {
        links_.push_back(folder_ + "/" + name);
        ASSERT_EQ(::symlink(target.c_str(), links_.back().c_str()), 0);
    }
    std::string folder_;
    std::vector<std::string> links_;
};

TEST_F(SerialJniComLinks, LinkNamesTheDeviceAndWinsOverTheFixedRule)
{
    link("COM12", "/dev/ttyUSB3");
    link("COM5", "/dev/serial/by-id/some-adapter");  // resolved by name only, never opened
    link("COM101", "/dev/ttyACM4");
    // The answer is the link's own path, not its target.
    EXPECT_EQ(devicePathForPort(12), folder_ + "/COM12");
    EXPECT_EQ(devicePathForPort(13), "/dev/ttyS12");
    EXPECT_EQ(devicePathForPort(301), std::nullopt);
    EXPECT_EQ(devicePathForPort(0), std::nullopt);

    EXPECT_EQ(portNumberForTty("ttyUSB3"), 12);
    EXPECT_EQ(portNumberForTty("ttyACM4"), 101);
    EXPECT_EQ(portNumberForTty("some-adapter"), 5);
    // ttyUSB0 would be COM101, but that name is taken by a link to another device.
    EXPECT_EQ(portNumberForTty("ttyUSB0"), std::nullopt);
    EXPECT_EQ(portNumberForTty("ttyUSB1"), 102);
}

TEST_F(SerialJniComLinks, LowestOfSeveralLinksNamesTheTty)
{
    // Targets are matched by their last component, whatever their folder. The lowest is by number:
    // as text, COM17 would sort before COM9.
    link("COM40", "../x/ttyUSB7");
    link("COM9", "/dev/ttyUSB7");
    link("COM17", "ttyUSB7");
    link("notes", "/dev/ttyUSB7");
    EXPECT_EQ(portNumberForTty("ttyUSB7"), 9);
}

}  // namespace
}  // namespace serialjni
