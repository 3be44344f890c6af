#include "dynlib.h"

#include <algorithm>
#include <dlfcn.h>
#include <link.h>
#include <utility>

namespace platform {

namespace {

// The paths of the libraries mapped now.
// Taken in one go: the loader's list must not change while it is walked.
std::vector<std::string> MappedNames() {
    std::vector<std::string> namen;
    ::dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* daten) {
            if (info->dlpi_name && info->dlpi_name[0] == '/')
                static_cast<std::vector<std::string>*>(daten)->emplace_back(info->dlpi_name);
            return 0;
        },
        &namen);
    return namen;
}

} // namespace

DynLib::DynLib(DynLib&& other) noexcept
    : handle_(std::exchange(other.handle_, nullptr)), path_(std::move(other.path_)),
      error_(std::move(other.error_)) {}

DynLib& DynLib::operator=(DynLib&& other) noexcept {
    if (this != &other) {
        close();
        handle_ = std::exchange(other.handle_, nullptr);
        path_ = std::move(other.path_);
        error_ = std::move(other.error_);
    }
    return *this;
}

bool DynLib::open(const std::string& path) {
    close();
    path_ = path;
    error_.clear();
    std::vector<std::string> vorher = MappedNames();
    handle_ = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
        const char* e = ::dlerror();
        error_ = e ? e : ("cannot load " + path);
        return false;
    }
    // What the library brought along stays loaded for the process: only the library
    // itself unloads at close(). Libraries such as a toolkit are not made to be
    // unloaded and loaded again (the OpenMP runtime below Qt leaves its start-up
    // allocation behind each time), and a reload would map them all anew.
    std::sort(vorher.begin(), vorher.end());
    for (const std::string& n : MappedNames()) {
        if (std::binary_search(vorher.begin(), vorher.end(), n)) continue;
        // A handle of its own, never closed, keeps each mapped.
        void* h = ::dlopen(n.c_str(), RTLD_LAZY | RTLD_LOCAL | RTLD_NOLOAD);
        if (h == handle_) ::dlclose(h);
    }
    return true;
}

void DynLib::close() {
    if (handle_) {
        ::dlclose(handle_);
        handle_ = nullptr;
    }
}

void* DynLib::symbol(const char* name) const {
    if (!handle_) return nullptr;
    return ::dlsym(handle_, name);
}

bool DynLib::isMapped(const std::string& path) {
    void* h = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD);
    if (!h) return false;
    ::dlclose(h);
    return true;
}

LoadedLibrariesHold::LoadedLibrariesHold(const std::vector<const DynLib*>& except) {
    for (const std::string& n : MappedNames()) {
        void* h = ::dlopen(n.c_str(), RTLD_LAZY | RTLD_LOCAL | RTLD_NOLOAD);
        if (!h) continue;
        const bool ausgenommen =
            std::any_of(except.begin(), except.end(), [h](const DynLib* l) { return l && l->handle_ == h; });
        if (ausgenommen) ::dlclose(h);
        else handles_.push_back(h);
    }
}

LoadedLibrariesHold::~LoadedLibrariesHold() {
    for (auto it = handles_.rbegin(); it != handles_.rend(); ++it) ::dlclose(*it);
}

} // namespace platform
