#include "paths.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

std::string programPath() {
    if (const char* test = std::getenv("KIVO_TEST_PROGRAMMPFAD"); test && *test) return test;
    char buf[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return {};
    return std::string(buf, static_cast<std::size_t>(n));
}

std::string programDir() { return dirNameOf(programPath()); }

namespace {

// Empty when the user has none.
std::string homeDir() {
    if (const char* h = std::getenv("HOME"); h && *h) return h;
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir && *pw->pw_dir) return pw->pw_dir;
    return {};
}

// $<variable> when it is an absolute path, else the home folder joined with
// beneath (its folders made below the home, mode 0700); empty without either.
std::string xdgDir(const char* variable, std::string_view beneath) {
    if (const char* x = std::getenv(variable); x && *x == '/') {
        ::mkdir(x, 0700);
        return x;
    }
    std::string dir = homeDir();
    if (dir.empty()) return {};
    for (std::size_t von = 0; von < beneath.size();) {
        const std::size_t bis = std::min(beneath.find('/', von), beneath.size());
        dir = joinPath(dir, beneath.substr(von, bis - von));
        ::mkdir(dir.c_str(), 0700);
        von = bis + 1;
    }
    return dir;
}

} // namespace

std::string userConfigDir() { return xdgDir("XDG_CONFIG_HOME", ".config"); }

std::string userDataDir() { return xdgDir("XDG_DATA_HOME", ".local/share"); }

std::string tempDir() {
    if (const char* t = std::getenv("TMPDIR"); t && *t) return t;
    return "/tmp";
}

bool ensurePrivateDir(const std::string& dir) {
    if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) return false;
    struct stat st{};
    if (::lstat(dir.c_str(), &st) != 0) return false;
    return S_ISDIR(st.st_mode) && st.st_uid == ::getuid() && (st.st_mode & 077) == 0;
}

std::string runtimeDir() {
    if (const char* r = std::getenv("XDG_RUNTIME_DIR"); r && *r == '/') return r;
    const std::string uid = std::to_string(::getuid());
    const std::string dir = joinPath(tempDir(), "kivopara-" + uid);
    if (ensurePrivateDir(dir)) return dir;
    // That name is taken by a folder that is not this user's alone (another
    // user may have made it): use one below the home folder instead.
    std::string eigen;
    if (const std::string home = homeDir(); !home.empty()) {
        const std::string cache = joinPath(home, ".cache");
        ::mkdir(cache.c_str(), 0700);
        eigen = joinPath(cache, "kivopara-" + uid);
        if (ensurePrivateDir(eigen)) return eigen;
    }
    // Last resort: a new private folder of this process.
    std::string neu = joinPath(tempDir(), "kivopara-" + uid + "-XXXXXX");
    if (::mkdtemp(neu.data())) return neu;
    return eigen;
}

std::string joinPath(std::string_view dir, std::string_view name) {
    if (dir.empty()) return std::string(name);
    std::string out(dir);
    while (!name.empty() && name.front() == '/') name.remove_prefix(1);
    if (out.back() != '/') out += '/';
    out.append(name);
    return out;
}

std::string fileNameOf(std::string_view path) {
    const auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string dirNameOf(std::string_view path) {
    const auto slash = path.rfind('/');
    return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash + 1));
}

bool isSingleLevelName(std::string_view name) {
    return name != "." && name != ".." && name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

} // namespace platform
