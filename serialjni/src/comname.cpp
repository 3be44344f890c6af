/*
 * Translates between COM port numbers and tty devices, in both directions. Two sources are asked
 * in turn: the links in the COM folder first, then a fixed table of number blocks. Nothing is
 * cached, so a changed link or environment variable takes effect at the next call. Links are only
 * inspected by name and target; no device is opened.
 */
#include "comname.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cstdlib>

namespace serialjni {
namespace {

struct FixedBlock {
    std::string_view prefix;
    int firstPort;
};
constexpr int kBlockSize = 100;
// The blocks adjoin without overlapping, since each first port lies kBlockSize after the one
// before; a new or larger block must keep that, or a number would stand for two devices.
constexpr std::array<FixedBlock, 3> kFixedBlocks{{{"ttyS", 1}, {"ttyUSB", 101}, {"ttyACM", 201}}};

// A decimal number without sign or leading zeros.
std::optional<int> parseNumber(std::string_view s)
{
    // Nine digits at most keep the value within int (999999999). Refusing leading zeros gives each
    // number a single spelling, so "COM07" is not another name for COM7.
    if (s.empty() || s.size() > 9 || (s.size() > 1 && s[0] == '0'))
        return std::nullopt;
    if (!std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    int value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc() || end != s.data() + s.size())
        return std::nullopt;
    return value;
}

std::string baseName(std::string_view path)
{
    auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// Name of the file a link finally points at, found without opening it.
std::optional<std::string> linkTargetName(const std::string& link)
{
    // realpath follows the whole chain of links but fails when the target is missing, as with an
    // unplugged adapter. The fallback then reads the text of the first link only.
    if (char* resolved = ::realpath(link.c_str(), nullptr)) {
        std::string name = baseName(resolved);
        std::free(resolved);
        return name;
    }
    std::array<char, PATH_MAX> buf{};
    ssize_t n = ::readlink(link.c_str(), buf.data(), buf.size() - 1);
    if (n <= 0)
        return std::nullopt;
    return baseName(std::string_view(buf.data(), static_cast<size_t>(n)));
}

std::string linkPath(int n)
{
    return comLinkFolder() + "/COM" + std::to_string(n);
}

bool exists(const std::string& path)
{
    // lstat looks at the link itself, so a link whose target is gone still counts and keeps its
    // number from falling back to the fixed rule.
    struct stat st{};
    return ::lstat(path.c_str(), &st) == 0;
}

}  // namespace

std::string comLinkFolder()
{
    const char* dir = std::getenv("KIVO_COM_DIR");
    return dir && *dir ? std::string(dir) : std::string("/dev/serial/com");
}

std::optional<int> parseComName(std::string_view name)
{
    if (name.substr(0, 3) != "COM")
        return std::nullopt;
    auto n = parseNumber(name.substr(3));
    if (!n || *n < 1)
        return std::nullopt;
    return n;
}

std::optional<std::string> fixedDeviceName(int n)
{
    for (const auto& block : kFixedBlocks)
        if (n >= block.firstPort && n < block.firstPort + kBlockSize)
            return std::string(block.prefix) + std::to_string(n - block.firstPort);
    return std::nullopt;
}

std::optional<int> fixedPortNumber(std::string_view ttyName)
{
    for (const auto& block : kFixedBlocks) {
        if (ttyName.substr(0, block.prefix.size()) != block.prefix)
            continue;
        auto index = parseNumber(ttyName.substr(block.prefix.size()));
        // An index of 100 or more would run into the next block: ttyUSB100 would become 201, which
        // is ttyACM0.
        if (index && *index < kBlockSize)
            return block.firstPort + *index;
    }
    return std::nullopt;
}

std::optional<std::string> devicePathForPort(int n)
{
    if (n < 1)
        return std::nullopt;
    std::string link = linkPath(n);
    if (exists(link))
        return link;
    if (auto name = fixedDeviceName(n))
        return "/dev/" + *name;
    return std::nullopt;
}

std::optional<int> portNumberForTty(std::string_view ttyName)
{
    std::optional<int> best;
    const std::string folder = comLinkFolder();
    if (DIR* dir = ::opendir(folder.c_str())) {
        while (dirent* entry = ::readdir(dir)) {
            auto n = parseComName(entry->d_name);
            // Folder entries come in no particular order, so the lowest match is kept, and numbers
            // that cannot beat it are skipped before their links are resolved.
            if (!n || (best && *best <= *n))
                continue;
            auto target = linkTargetName(folder + "/" + entry->d_name);
            if (target && *target == ttyName)
                best = n;
        }
        ::closedir(dir);
    }
    if (best)
        return best;
    auto fixed = fixedPortNumber(ttyName);
    // No link led to this tty, so an existing link under its fixed number belongs to something
    // else. With COM101 linked to ttyACM0, an unlinked ttyUSB0 gets no number.
    if (fixed && !exists(linkPath(*fixed)))
        return fixed;
    return std::nullopt;
}

}  // namespace serialjni
