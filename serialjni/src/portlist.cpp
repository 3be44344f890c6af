/*
 * Lists serial ports by walking the tty class directory in sysfs and following each entry's device
 * link. listPorts drops entries without a device, legacy placeholders and names that have no port
 * number, then asks description for a text. That helper climbs from the device towards the sysfs
 * root, reading attributes and driver links on the way. Only an unreadable class directory makes
 * the whole listing fail; a missing attribute or link merely leaves its own port with less detail.
 */
#include "portlist.h"

#include "comname.h"
#include "utf8text.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdlib>
#include <memory>

namespace serialjni {
namespace {

constexpr std::size_t kAttributeBytes = 512;
constexpr std::size_t kNameBytes = 127;
constexpr std::size_t kDescriptionBytes = 255;
constexpr int kParentLevels = 6;

// Resolves links and dots; realpath allocates the result itself when given a null buffer, so it is
// freed with free.
std::optional<std::string> realPath(const std::string& path)
{
    std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(path.c_str(), nullptr), &std::free);
    if (!resolved)
        return std::nullopt;
    return std::string(resolved.get());
}

// A sysfs attribute: a regular file, never a device, read up to 512 bytes, end blanks cut.
std::optional<std::string> readAttribute(const std::string& path)
{
    // lstat does not follow a link, and O_NOFOLLOW below holds to the same rule if the entry is
    // swapped for a link in between.
    struct stat st{};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    std::array<char, kAttributeBytes> buf{};
    const ssize_t n = ::read(fd, buf.data(), buf.size());
    ::close(fd);
    if (n < 0)
        return std::nullopt;
    std::string text(buf.data(), static_cast<std::size_t>(n));
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.pop_back();
    return text;
}

std::optional<std::string> linkTarget(const std::string& path)
{
    std::array<char, PATH_MAX> buf{};
    // readlink adds no terminating zero, so the string is built from the returned length.
    const ssize_t n = ::readlink(path.c_str(), buf.data(), buf.size() - 1);
    if (n <= 0)
        return std::nullopt;
    return std::string(buf.data(), static_cast<std::size_t>(n));
}

// The driver bound to a device, unless it is one of the kernel's generic serial-core
// drivers ("port", "ctrl" on the serial-base bus), which say nothing about the hardware.
std::optional<std::string> hardwareDriver(const std::string& deviceDir)
{
    const auto target = linkTarget(deviceDir + "/driver");
    if (!target || target->find("/serial-base/") != std::string::npos)
        return std::nullopt;
    // Keeps the last path component: "../../bus/usb/drivers/cdc_acm" gives "cdc_acm". Without a
    // slash, rfind gives npos, npos + 1 wraps to 0 and the whole target is kept.
    return target->substr(target->rfind('/') + 1);
}

// A tty without a readable type attribute does not count as a placeholder and stays in the list.
bool isLegacyPlaceholder(const std::string& ttyDir)
{
    const auto type = readAttribute(ttyDir + "/type");
    return type && *type == "0";
}

// An attribute text found on any visited level wins over a driver name found lower down, so the
// driver is only returned after the climb has ended.
std::optional<std::string> description(const std::string& root, const std::string& ttyDir)
{
    const auto rootPath = realPath(root);
    // The link must be resolved first, because the climb cuts components off the path text.
    auto dir = realPath(ttyDir + "/device");
    std::optional<std::string> driver;
    for (int level = 0; dir && rootPath && level < kParentLevels; ++level) {
        // Stays strictly below the root. The added slash matters: with root "/sys", "/sys/devices"
        // passes but "/system/x" does not.
        if (dir->size() <= rootPath->size() || dir->compare(0, rootPath->size() + 1, *rootPath + "/") != 0)
            break;
        for (const char* attribute : {"/product", "/manufacturer"}) {
            const auto text = readAttribute(*dir + attribute);
            if (text && !text->empty())
                return validUtf8(*text, kDescriptionBytes);
        }
        // Only the first driver found is kept, which is the one nearest the device.
        if (!driver)
            driver = hardwareDriver(*dir);
        dir = dir->substr(0, dir->rfind('/'));
    }
    if (driver)
        return validUtf8(*driver, kDescriptionBytes);
    return std::nullopt;
}

}  // namespace

std::string sysfsRoot()
{
    const char* root = std::getenv("KIVO_SYSFS_ROOT");
    return root && *root ? std::string(root) : std::string("/sys");
}

std::optional<std::vector<PortInfo>> listPorts(const std::string& root)
{
    const std::string classDir = root + "/class/tty";
    struct CloseDir {
        void operator()(DIR* d) const { ::closedir(d); }
    };
    std::unique_ptr<DIR, CloseDir> dir(::opendir(classDir.c_str()));
    if (!dir)
        return std::nullopt;
    std::vector<PortInfo> ports;
    while (const dirent* entry = ::readdir(dir.get())) {
        const std::string ttyName = entry->d_name;
        if (ttyName == "." || ttyName == "..")
            continue;
        const std::string ttyDir = classDir + "/" + ttyName;
        struct stat st{};
        // stat follows the device link, so a dangling link is skipped like a missing one.
        if (::stat((ttyDir + "/device").c_str(), &st) != 0 || isLegacyPlaceholder(ttyDir))
            continue;
        const auto number = portNumberForTty(ttyName);
        if (!number)
            continue;
        PortInfo info;
        info.number = *number;
        info.name = validUtf8("COM" + std::to_string(*number), kNameBytes);
        info.description = description(root, ttyDir);
        ports.push_back(std::move(info));
    }
    // readdir promises no order, so the ports are sorted here.
    std::sort(ports.begin(), ports.end(), [](const PortInfo& a, const PortInfo& b) { return a.number < b.number; });
    return ports;
}

std::optional<std::vector<PortInfo>> listPorts()
{
    return listPorts(sysfsRoot());
}

}  // namespace serialjni
