// Port naming and the port list over a sysfs tree and a COM link folder built
// from the input, one entry a line:
//   d <path>             a folder
//   f <path> <text>      a file holding text
//   l <path> <target>    a symbolic link
//   c <n> <target>       the link COM<n> of the COM link folder
// Paths are relative to the fake /sys and never leave it. Every port listed has
// the name of its number, in order, and a valid description; every COM name of
// the input parses back to itself, and the fixed rule maps both ways.
#include "comname.h"
#include "portlist.h"
#include "utf8text.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const fs::path& wurzel() {
    static const fs::path w = [] {
        char vorlage[] = "/tmp/portsfuzz-XXXXXX";
        const fs::path p = ::mkdtemp(vorlage);
        ::setenv("KIVO_COM_DIR", (p / "com").c_str(), 1);
        static const fs::path weg = p;
        std::atexit([] {
            std::error_code ec;
            fs::remove_all(weg, ec);
        });
        return p;
    }();
    return w;
}

// A relative path of at most 8 plain components.
bool sicher(const std::string& p) {
    if (p.empty() || p.front() == '/') return false;
    int tiefe = 0;
    for (const auto& teil : fs::path(p)) {
        if (teil == ".." || teil == "." || teil.empty()) return false;
        ++tiefe;
    }
    return tiefe <= 8;
}

void namePruefen(const std::string& text) {
    if (const auto n = serialjni::parseComName(text)) {
        if ("COM" + std::to_string(*n) != text) std::abort();
        if (const auto geraet = serialjni::fixedDeviceName(*n)) {
            const std::string tty = fs::path(*geraet).filename();
            if (serialjni::fixedPortNumber(tty) != *n) std::abort();
        }
    }
    if (const auto n = serialjni::fixedPortNumber(text))
        if (fs::path(serialjni::fixedDeviceName(*n).value_or("")).filename() != text) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path& w = wurzel();
    std::error_code ec;
    fs::remove_all(w / "sys", ec);
    fs::remove_all(w / "com", ec);
    fs::create_directories(w / "sys/class/tty");
    fs::create_directories(w / "com");
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::string zeile;
    for (int i = 0; i < 64 && std::getline(in, zeile); ++i) {
        std::istringstream z(zeile);
        std::string art, pfad, rest;
        z >> art >> pfad;
        std::getline(z >> std::ws, rest);
        namePruefen(pfad);
        namePruefen(rest);
        if (art == "c") {
            if (pfad.empty() || pfad.size() > 4 || pfad.find_first_not_of("0123456789") != std::string::npos) continue;
            fs::create_symlink(rest, w / "com" / ("COM" + pfad), ec);
            continue;
        }
        if (!sicher(pfad)) continue;
        const fs::path ziel = w / "sys" / pfad;
        fs::create_directories(ziel.parent_path(), ec);
        if (art == "d") fs::create_directories(ziel, ec);
        else if (art == "f") std::ofstream(ziel) << rest;
        else if (art == "l") fs::create_symlink(rest, ziel, ec);
    }
    const auto ports = serialjni::listPorts((w / "sys").string());
    if (!ports) return 0;
    int vorher = -1;
    for (const auto& p : *ports) {
        if (p.number < vorher || p.name != "COM" + std::to_string(p.number) || p.name.size() > 127) std::abort();
        if (serialjni::parseComName(p.name) != p.number) std::abort();
        if (p.description && (p.description->size() > 255 || serialjni::validUtf8(*p.description, 255) != *p.description))
            std::abort();
        vorher = p.number;
    }
    return 0;
}
