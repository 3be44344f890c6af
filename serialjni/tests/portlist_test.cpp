#include "portlist.h"

#include <gtest/gtest.h>

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <string>

namespace serialjni {
namespace {

const std::string kData = SERIALJNI_TEST_DATA;

class SerialJniFakeSysfs : public ::testing::Test {
protected:
    void SetUp() override { ::setenv("KIVO_COM_DIR", (kData + "/com").c_str(), 1); }
    void TearDown() override { ::unsetenv("KIVO_COM_DIR"); }
};

TEST_F(SerialJniFakeSysfs, ListsPresentPortsWithNamesAndDescriptions)
{
    const auto ports = listPorts(kData + "/sysfs");
    ASSERT_TRUE(ports);
    const struct {
        const char* name;
        std::optional<std::string> description;
    } expected[] = {
        {"COM1", "serial8250"},        // ttyS0: no USB strings, its driver's name
        {"COM3", std::nullopt},        // ttyS2: neither strings nor driver: the name alone
        {"COM5", "serial"},            // ttyS4: past the generic serial-core "port" and "ctrl"
        {"COM7", "FT232R USB UART"},   // ttyUSB0 through the lower of its two links
        {"COM102", std::string(255, 'x')},
        {"COM201", "Sensor \xEF\xBF\xBD\xEF\xBF\xBD Probe \xF0\x9F\x93\x9F\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"COM202", "Only Maker"},
    };
    // Left out: ttyS1 (legacy placeholder, type 0), ttyS3 (its fixed name COM4 is a link to
    // another device), ttyAMA0 (no port name), tty0, console, ptmx (no device behind them).
    ASSERT_EQ(ports->size(), std::size(expected));
    for (std::size_t i = 0; i < ports->size(); ++i) {
        EXPECT_EQ((*ports)[i].name, expected[i].name) << i;
        EXPECT_EQ((*ports)[i].description, expected[i].description) << i;
    }
}

TEST_F(SerialJniFakeSysfs, OpensNoPort)
{
    // The devices the links lead to are watched: listing must not open any of them.
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    for (const char* device : {"/dev/ttyUSB0", "/dev/ttyXYZ"})
        ASSERT_GE(::inotify_add_watch(watch, (kData + device).c_str(), IN_OPEN | IN_ACCESS | IN_MODIFY), 0);
    ASSERT_TRUE(listPorts(kData + "/sysfs"));
    std::array<char, 4096> events{};
    EXPECT_LT(::read(watch, events.data(), events.size()), 0) << "a device was opened";
    ::close(watch);
}

TEST_F(SerialJniFakeSysfs, NoTtyClassMeansNoList)
{
    EXPECT_FALSE(listPorts(kData + "/no-such-sysfs"));

    char name[] = "/tmp/serialjni-sysfs-XXXXXX";
    ASSERT_TRUE(::mkdtemp(name));
    const std::string root = name;
    ::mkdir((root + "/class").c_str(), 0755);
    ::mkdir((root + "/class/tty").c_str(), 0755);
    const auto ports = listPorts(root);
    ASSERT_TRUE(ports);
    EXPECT_TRUE(ports->empty());
    ::rmdir((root + "/class/tty").c_str());
    ::rmdir((root + "/class").c_str());
    ::rmdir(root.c_str());
}

}  // namespace
}  // namespace serialjni
